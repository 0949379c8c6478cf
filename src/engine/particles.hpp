#pragma once

#include "display.hpp"

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace vesk::engine {

// Particles on the game clock, made from a JSON definition and a texture, drawn from a seeded
// generator so that the same input gives the same run. An emitter that can't be seen costs
// next to nothing, and one that becomes visible already shows its stream.
class Emitter : public DisplayObject
{
public:
    // Null when the JSON is not an emitter definition. `textureFileName` and
    // `absolutePosition` in the definition may be overridden afterwards.
    static std::shared_ptr<Emitter> fromDefinition(const nlohmann::json& definition, std::uint64_t seed);

    void start();
    void stop();
    bool running() const;
    void setTexture(std::string path);
    // Absolute: particles stay where they were born while the emitter moves. Relative: they
    // move with the emitter.
    void setAbsolutePosition(bool absolute);
    std::size_t liveParticles() const;

    void advance(double nowMs) override;
    const std::string* picturePath() const override;

protected:
    void drawSelf(Canvas& canvas, const Affine& t, double alpha) const override;
};

} // namespace vesk::engine
