#pragma once

#include "display.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vesk::engine {

// What an emitter makes, read from its JSON definition (docs/particles.md gives the fields).
// Times are in seconds, lengths in points, angles in degrees clockwise from the x axis of the
// stage (y points down, so 90 is down).
struct EmitterDefinition
{
    enum class Type
    {
        Gravity, // particles fly off and are pulled by gravity and by radial forces
        Radial   // particles circle the source, from the maximum radius towards the minimum
    };
    Type type = Type::Gravity;
    int maxParticles = 100;
    double lifespan = 1, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    double speed = 0, speedVariance = 0;
    Point sourcePositionVariance;
    Point gravity;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    double startSize = 8, startSizeVariance = 0, finishSize = 8, finishSizeVariance = 0;
    Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    double duration = -1; // -1 emits until stopped
    BlendMode blend = BlendMode::Normal;
    std::string textureFileName;
    bool absolutePosition = false;

    // Nothing when the JSON is not an emitter definition.
    static std::optional<EmitterDefinition> fromJson(const nlohmann::json& json);
    // The longest a particle lives.
    double maxLifespan() const { return lifespan + std::abs(lifespanVariance); }
};

// Particles on the game clock, made from a JSON definition and a texture, drawn from a seeded
// generator so that the same input gives the same run. An emitter that can't be seen costs
// next to nothing, and one that becomes visible already shows its stream.
class Emitter : public DisplayObject
{
  public:
    Emitter(EmitterDefinition definition, std::uint64_t seed);

    // Null when the JSON is not an emitter definition. `textureFileName` and
    // `absolutePosition` in the definition may be overridden afterwards.
    static std::shared_ptr<Emitter> fromDefinition(const nlohmann::json& definition, std::uint64_t seed);

    // Starts emitting; the definition's duration counts from here. Particles already out live on.
    void start();
    // Stops emitting; the particles out live their lives.
    void stop();
    bool running() const;
    void setTexture(std::string path);
    // Absolute: particles stay where they were born while the emitter moves. Relative: they
    // move with the emitter.
    void setAbsolutePosition(bool absolute);
    std::size_t liveParticles() const { return particles_.size(); }
    const EmitterDefinition& definition() const { return def_; }

    void advance(double nowMs) override;
    const std::string* picturePath() const override { return &def_.textureFileName; }

  protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;

  private:
    struct Particle
    {
        Point pos;    // emitter space (relative) or content space (absolute)
        Point origin; // the source it was born at, for radial forces and circling
        Point velocity;
        Point gravity;
        double radialAccel = 0, tangentialAccel = 0;
        double radius = 0, radiusDelta = 0, circleAngle = 0, degreesPerSecond = 0;
        double size = 0, sizeDelta = 0;
        double rotation = 0, rotationDelta = 0;
        Color color, colorDelta;
        double timeToLive = 0;
    };
    double random(); // from -1 to 1
    bool canBeSeen() const;
    // Whether a particle out now reaches into the content area.
    bool anyOnScreen() const;
    double emitEnd() const;
    void simulate(double from, double seconds);
    void emit(double age);
    void move(Particle& p, double seconds) const;

    EmitterDefinition def_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    bool started_ = false;
    double age_ = 0;                                             // seconds since start
    double stoppedAt_ = std::numeric_limits<double>::infinity(); // age at the last stop
    double emitCounter_ = 0;
    double lastNow_ = 0;
    bool clocked_ = false;
    bool shown_ = false;    // simulated last frame
    bool onScreen_ = false; // a particle reached the content area last frame
};

} // namespace vesk::engine
