/*
 * Turns a JSON definition into a stream of particles, then moves and draws them on the game clock.
 * advance() is the driver: it ages the emitter, drops the particles while the emitter can't be
 * seen, rebuilds them when it can, and otherwise steps simulate(), which moves the old particles
 * and has emit() make new ones. Positions are in emitter space or content space depending on
 * absolutePosition, and emit(), anyOnScreen() and drawSelf() must agree on which. Random values
 * come from the emitter's one seeded generator, so the order and number of draws shape the run.
 */
#include "particles.hpp"

#include "engine.hpp"

#include <algorithm>
#include <cmath>

namespace vesk::engine {

namespace {

// The warm-up of an emitter that comes into sight runs in steps this long.
constexpr double warmUpStep = 0.1;
// A definition can't ask for more than this; more would only cost time.
constexpr int particleCap = 10000;

// Reads the fields of a definition; a field of the wrong kind spoils the whole definition.
class Reader
{
  public:
    explicit Reader(const nlohmann::json& j) : json_(j) {}
    bool ok() const { return ok_; }

    // An absent key leaves `out` at the default it came with and is no error. A wrong kind leaves
    // it alone too, but ok() then stays false whatever is read later.
    void number(const char* key, double& out)
    {
        const auto it = json_.find(key);
        if (it == json_.end())
            return;
        if (it->is_number())
            out = it->get<double>();
        else
            ok_ = false;
    }
    void colour(const char* prefix, Color& out)
    {
        const std::string p = prefix;
        number((p + "Red").c_str(), out.r);
        number((p + "Green").c_str(), out.g);
        number((p + "Blue").c_str(), out.b);
        number((p + "Alpha").c_str(), out.a);
    }
    void text(const char* key, std::string& out)
    {
        const auto it = json_.find(key);
        if (it == json_.end())
            return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            ok_ = false;
    }
    void flag(const char* key, bool& out)
    {
        const auto it = json_.find(key);
        if (it == json_.end())
            return;
        if (it->is_boolean())
            out = it->get<bool>();
        else if (it->is_number())
            out = it->get<double>() != 0;
        else
            ok_ = false;
    }

  private:
    const nlohmann::json& json_;
    bool ok_ = true;
};

Color operator+(Color a, Color b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Color operator*(Color a, double k)
{
    return {a.r * k, a.g * k, a.b * k, a.a * k};
}
Color clamped(Color c)
{
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0),
            std::clamp(c.a, 0.0, 1.0)};
}
// Leaves out the translation, because velocities and forces have a direction but no place.
Point linear(const Affine& m, Point v)
{
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y};
}

} // namespace

std::optional<EmitterDefinition> EmitterDefinition::fromJson(const nlohmann::json& json)
{
    if (!json.is_object() || !json.contains("maxParticles"))
        return std::nullopt;
    EmitterDefinition d;
    Reader r(json);
    double type = 0, maxParticles = 0, blendDestination = 771;
    r.number("emitterType", type);
    r.number("maxParticles", maxParticles);
    r.number("particleLifespan", d.lifespan);
    r.number("particleLifespanVariance", d.lifespanVariance);
    r.number("angle", d.angle);
    r.number("angleVariance", d.angleVariance);
    r.number("speed", d.speed);
    r.number("speedVariance", d.speedVariance);
    r.number("sourcePositionVariancex", d.sourcePositionVariance.x);
    r.number("sourcePositionVariancey", d.sourcePositionVariance.y);
    r.number("gravityx", d.gravity.x);
    r.number("gravityy", d.gravity.y);
    r.number("radialAcceleration", d.radialAcceleration);
    r.number("radialAccelVariance", d.radialAccelVariance);
    r.number("tangentialAcceleration", d.tangentialAcceleration);
    r.number("tangentialAccelVariance", d.tangentialAccelVariance);
    r.number("maxRadius", d.maxRadius);
    r.number("maxRadiusVariance", d.maxRadiusVariance);
    r.number("minRadius", d.minRadius);
    r.number("minRadiusVariance", d.minRadiusVariance);
    r.number("rotatePerSecond", d.rotatePerSecond);
    r.number("rotatePerSecondVariance", d.rotatePerSecondVariance);
    r.number("startParticleSize", d.startSize);
    r.number("startParticleSizeVariance", d.startSizeVariance);
    r.number("finishParticleSize", d.finishSize);
    r.number("finishParticleSizeVariance", d.finishSizeVariance);
    r.colour("startColor", d.startColor);
    r.colour("startColorVariance", d.startColorVariance);
    r.colour("finishColor", d.finishColor);
    r.colour("finishColorVariance", d.finishColorVariance);
    r.number("rotationStart", d.rotationStart);
    r.number("rotationStartVariance", d.rotationStartVariance);
    r.number("rotationEnd", d.rotationEnd);
    r.number("rotationEndVariance", d.rotationEndVariance);
    r.number("duration", d.duration);
    r.number("blendFuncDestination", blendDestination);
    r.text("textureFileName", d.textureFileName);
    r.flag("absolutePosition", d.absolutePosition);
    // An absent emitterType stays 0 and means Gravity. The type is compared as a double, so 0.5 is
    // refused and not rounded.
    if (!r.ok() || (type != 0 && type != 1) || maxParticles < 0)
        return std::nullopt;
    d.type = type == 1 ? Type::Radial : Type::Gravity;
    // The cap is applied before the cast, since converting a double too big for an int is
    // undefined; 50000 becomes 10000.
    d.maxParticles = static_cast<int>(std::min<double>(maxParticles, particleCap));
    d.blend = blendDestination == 1 ? BlendMode::Additive : BlendMode::Normal;
    return d;
}

Emitter::Emitter(EmitterDefinition definition, std::uint64_t seed) : def_(std::move(definition))
{
    // The 64-bit seed goes in as two words because seed_seq keeps 32 bits of each value.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    random_.seed(seq);
}

std::shared_ptr<Emitter> Emitter::fromDefinition(const nlohmann::json& definition, std::uint64_t seed)
{
    auto d = EmitterDefinition::fromJson(definition);
    return d ? std::make_shared<Emitter>(std::move(*d), seed) : nullptr;
}

void Emitter::start()
{
    started_ = true;
    age_ = 0;
    stoppedAt_ = std::numeric_limits<double>::infinity();
    emitCounter_ = 0;
}

void Emitter::stop()
{
    // Before start() there is nothing to stop. A repeated stop() keeps the earlier age, so it
    // can't prolong the emission.
    if (started_)
        stoppedAt_ = std::min(stoppedAt_, age_);
}

double Emitter::emitEnd() const
{
    if (!started_)
        return 0;
    // A negative duration sets no limit of its own. With a duration of 3 and a stop at 2, emission
    // ends at 2.
    return def_.duration >= 0 ? std::min(def_.duration, stoppedAt_) : stoppedAt_;
}

bool Emitter::running() const
{
    return started_ && age_ < emitEnd();
}

void Emitter::setTexture(std::string path)
{
    if (path != def_.textureFileName) {
        def_.textureFileName = std::move(path);
        changed();
    }
}

void Emitter::setAbsolutePosition(bool absolute)
{
    // With shown_ cleared, the next advance() rebuilds the stream in the new space.
    if (absolute != def_.absolutePosition) {
        def_.absolutePosition = absolute;
        particles_.clear(); // their coordinates meant the other space
        shown_ = false;
    }
}

double Emitter::random()
{
    // mt19937's output is the same everywhere, unlike the standard distributions.
    return static_cast<double>(random_()) / 4294967295.0 * 2 - 1;
}

bool Emitter::canBeSeen() const
{
    if (!stage() || effectiveAlpha() <= 0)
        return false;
    // How far from the source a particle can get, as a bound rather than an estimate.
    const double life = def_.maxLifespan();
    const double size = std::max(def_.startSize + std::abs(def_.startSizeVariance),
                                 def_.finishSize + std::abs(def_.finishSizeVariance));
    double reach = std::hypot(def_.sourcePositionVariance.x, def_.sourcePositionVariance.y) + size / 2;
    if (def_.type == EmitterDefinition::Type::Radial) {
        reach += std::max(std::abs(def_.maxRadius) + std::abs(def_.maxRadiusVariance),
                          std::abs(def_.minRadius) + std::abs(def_.minRadiusVariance));
    } else {
        const double accel = std::hypot(def_.gravity.x, def_.gravity.y) + std::abs(def_.radialAcceleration) +
                             std::abs(def_.radialAccelVariance) + std::abs(def_.tangentialAcceleration) +
                             std::abs(def_.tangentialAccelVariance);
        reach += (std::abs(def_.speed) + std::abs(def_.speedVariance)) * life + accel * life * life / 2;
    }
    const Affine m = contentTransform();
    // Emitter lengths become content lengths by the more stretched axis: under scale(1, 3) a reach
    // of 20 becomes 60.
    reach *= std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const Point c = m.apply({0, 0});
    return c.x + reach >= 0 && c.x - reach <= Engine::contentSize.x && c.y + reach >= 0 &&
           c.y - reach <= Engine::contentSize.y;
}

void Emitter::advance(double nowMs)
{
    // The first call has no earlier time to measure from and counts as 0 seconds; so does a clock
    // that went back.
    const double dt = clocked_ ? std::max(0.0, nowMs - lastNow_) / 1000 : 0;
    lastNow_ = nowMs;
    clocked_ = true;
    // Age runs on out of sight too, so that the rebuild below knows how far the stream has come.
    if (started_)
        age_ += dt;

    if (!canBeSeen()) {
        // Nothing is simulated out of sight; the stream is rebuilt when it comes back.
        particles_.clear();
        shown_ = false;
        // One last change wipes the particles that were on screen; later hidden frames report
        // none.
        if (onScreen_)
            changed();
        onScreen_ = false;
        return;
    }
    if (!shown_) {
        // Into sight: show the stream as it would be now, in a few large steps.
        shown_ = true;
        particles_.clear();
        emitCounter_ = 0;
        // Particles born more than one longest life ago are dead by now, so the run starts there:
        // at age 10 with a longest life of 2.5 it starts at 7.5 and takes about 25 steps. min()
        // trims the last step to end at age_.
        for (double from = std::max(0.0, age_ - def_.maxLifespan()); from < age_; from += warmUpStep)
            simulate(from, std::min(warmUpStep, age_ - from));
    } else {
        simulate(age_ - dt, dt);
    }
    // A stream that passes beside the screen, as the chimneys' smoke does until the roof is
    // seen, changes nothing that is drawn.
    const bool onScreen = anyOnScreen();
    // The frame after the last particle leaves counts as well, or its picture would stay.
    if (onScreen || onScreen_)
        changed();
    onScreen_ = onScreen;
}

bool Emitter::anyOnScreen() const
{
    // Absolute particles are stored in content space with their size already scaled by emit(), so
    // no map is applied.
    const Affine space = def_.absolutePosition ? Affine{} : contentTransform();
    const double scale = std::max(std::hypot(space.a, space.b), std::hypot(space.c, space.d));
    for (const Particle& p : particles_) {
        if (p.size <= 0)
            continue;
        // Half the diagonal: the particle's square, however it is turned.
        const double reach = p.size * scale * M_SQRT1_2;
        const Point c = space.apply(p.pos);
        if (c.x + reach >= 0 && c.x - reach <= Engine::contentSize.x && c.y + reach >= 0 &&
            c.y - reach <= Engine::contentSize.y)
            return true;
    }
    return false;
}

void Emitter::simulate(double from, double seconds)
{
    // Old particles move first and new ones come after, because emit() moves each newborn by its
    // own age; the other order would move it twice.
    std::erase_if(particles_, [seconds](Particle& p) { return (p.timeToLive -= seconds) <= 0; });
    for (Particle& p : particles_)
        move(p, seconds);

    // Emission within [from, from + seconds] while the emitter runs, as steady as the clock allows.
    const double begin = std::max(from, 0.0), end = std::min(from + seconds, emitEnd());
    // The interval is empty before start() and after emission ends. A lifespan of zero or less
    // stops here too, as the rate divides by it.
    if (end <= begin || def_.lifespan <= 0 || def_.maxParticles <= 0)
        return;
    // The rate fills maxParticles within one lifespan. With 100 particles and 2 seconds it is 50 a
    // second; a frame of 1/30 second adds 1.67, so one is emitted and 0.67 is carried over.
    const double rate = def_.maxParticles / def_.lifespan;
    emitCounter_ += (end - begin) * rate;
    while (emitCounter_ >= 1) {
        if (particles_.size() >= static_cast<std::size_t>(def_.maxParticles)) {
            // With no room the debt is dropped; kept, it would burst out as soon as particles die.
            emitCounter_ = 0;
            break;
        }
        emitCounter_ -= 1;
        // At 50 a second, a remainder of 0.67 makes the newborn 0.0133 seconds old. The bracket
        // adds the time since emission ended, if that fell inside the interval.
        emit((from + seconds - end) + emitCounter_ / rate); // born that long before the interval's end
    }
}

// Makes one particle and brings it to `age` seconds after its birth. It draws 19 numbers for
// Gravity and 22 for Radial even when the life comes out as zero or less, so a dropped particle
// doesn't shift the numbers the next one gets.
void Emitter::emit(double age)
{
    // One statement a draw, so that the order of draws is fixed.
    Particle p;
    const double life = def_.lifespan + def_.lifespanVariance * random();
    Point offset;
    offset.x = def_.sourcePositionVariance.x * random();
    offset.y = def_.sourcePositionVariance.y * random();
    const double angle = (def_.angle + def_.angleVariance * random()) * M_PI / 180;
    const double speed = def_.speed + def_.speedVariance * random();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.gravity = def_.gravity;
    p.radialAccel = def_.radialAcceleration + def_.radialAccelVariance * random();
    p.tangentialAccel = def_.tangentialAcceleration + def_.tangentialAccelVariance * random();
    const double startSize = std::max(0.0, def_.startSize + def_.startSizeVariance * random());
    const double finishSize = std::max(0.0, def_.finishSize + def_.finishSizeVariance * random());
    const double rotationStart = def_.rotationStart + def_.rotationStartVariance * random();
    const double rotationEnd = def_.rotationEnd + def_.rotationEndVariance * random();
    Color start, finish;
    start.r = def_.startColor.r + def_.startColorVariance.r * random();
    start.g = def_.startColor.g + def_.startColorVariance.g * random();
    start.b = def_.startColor.b + def_.startColorVariance.b * random();
    start.a = def_.startColor.a + def_.startColorVariance.a * random();
    finish.r = def_.finishColor.r + def_.finishColorVariance.r * random();
    finish.g = def_.finishColor.g + def_.finishColorVariance.g * random();
    finish.b = def_.finishColor.b + def_.finishColorVariance.b * random();
    finish.a = def_.finishColor.a + def_.finishColorVariance.a * random();
    const bool radial = def_.type == EmitterDefinition::Type::Radial;
    double radius = 0, finishRadius = 0, degreesPerSecond = 0;
    if (radial) {
        radius = def_.maxRadius + def_.maxRadiusVariance * random();
        finishRadius = def_.minRadius + def_.minRadiusVariance * random();
        degreesPerSecond = def_.rotatePerSecond + def_.rotatePerSecondVariance * random();
    }
    if (life <= 0)
        return;

    double scale = 1, turn = 0;
    p.pos = offset;
    // Radial particles circle the spot where they were born; for Gravity the radial forces point
    // away from the emitter itself, not from the birth spot.
    p.origin = radial ? offset : Point{};
    if (def_.absolutePosition) {
        // Born in stage space, as the emitter's place, turn and scale make it now.
        const Affine m = contentTransform();
        // The root of the determinant gives one factor for sizes, radii and forces: scale(1, 4)
        // gives 2. The absolute value allows for mirroring.
        scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        turn = std::atan2(m.b, m.a) * 180 / M_PI;
        p.pos = m.apply(p.pos);
        p.origin = m.apply(p.origin);
        p.velocity = linear(m, p.velocity);
        p.gravity = linear(m, p.gravity);
        p.radialAccel *= scale;
        p.tangentialAccel *= scale;
    }
    p.size = startSize * scale;
    // Changes are per second and reach the finish value as life ends: from 8 to 0 over 2 seconds
    // is -4. The return above keeps life positive for these divisions.
    p.sizeDelta = (finishSize - startSize) * scale / life;
    p.rotation = rotationStart + turn;
    p.rotationDelta = (rotationEnd - rotationStart) / life;
    p.color = start;
    p.colorDelta = (finish + start * -1) * (1 / life);
    p.radius = radius * scale;
    p.radiusDelta = (finishRadius - radius) * scale / life;
    p.circleAngle = angle * 180 / M_PI + turn; // circling starts from the emission angle
    p.degreesPerSecond = degreesPerSecond;
    p.timeToLive = life;
    if (radial)
        move(p, 0);
    move(p, age);
    // A particle that dies before the interval ends is not kept, as happens with lives shorter
    // than a warm-up step.
    p.timeToLive -= age;
    if (p.timeToLive > 0)
        particles_.push_back(p);
}

// Advances one particle in place and leaves timeToLive to the callers. Radial angle and radius
// change evenly, so one large step lands where many small ones do; Gravity is integrated step by
// step, so its path depends somewhat on the step.
void Emitter::move(Particle& p, double seconds) const
{
    if (def_.type == EmitterDefinition::Type::Radial) {
        p.circleAngle += p.degreesPerSecond * seconds;
        p.radius += p.radiusDelta * seconds;
        const double a = p.circleAngle * M_PI / 180;
        p.pos = {p.origin.x + std::cos(a) * p.radius, p.origin.y + std::sin(a) * p.radius};
    } else {
        const Point d{p.pos.x - p.origin.x, p.pos.y - p.origin.y};
        const double len = std::hypot(d.x, d.y);
        // At the source itself there is no outward direction; the zero vector drops both forces
        // and avoids 0/0.
        const Point out = len > 0 ? Point{d.x / len, d.y / len} : Point{};
        // Outward from the source, and a quarter turn clockwise from that.
        const Point accel{out.x * p.radialAccel - out.y * p.tangentialAccel + p.gravity.x,
                          out.y * p.radialAccel + out.x * p.tangentialAccel + p.gravity.y};
        p.velocity.x += accel.x * seconds;
        p.velocity.y += accel.y * seconds;
        p.pos.x += p.velocity.x * seconds;
        p.pos.y += p.velocity.y * seconds;
    }
    p.size = std::max(0.0, p.size + p.sizeDelta * seconds);
    p.rotation += p.rotationDelta * seconds;
    p.color = p.color + p.colorDelta * seconds;
}

void Emitter::drawSelf(Canvas& canvas, const Affine& t, double alpha) const
{
    if (def_.textureFileName.empty())
        return;
    // Absolute particles are in content space: undo the emitter's own place.
    const Affine space = def_.absolutePosition ? t * contentTransform().inverse() : t;
    // Nothing leaves the loop before endParticles(), so the two calls stay paired; keep it so when
    // adding an early exit.
    canvas.beginParticles();
    for (const Particle& p : particles_) {
        const Color c = clamped(p.color);
        const double a = alpha * c.a;
        if (a <= 0 || p.size <= 0)
            continue;
        // Read from the right: turn about the particle's centre, which the square starting at
        // -size / 2 puts at the origin, then move to its position, then apply the outer map.
        const Affine m = space * Affine::translate(p.pos.x, p.pos.y) * Affine::rotateDegrees(p.rotation);
        canvas.drawTintedImage(def_.textureFileName, m, {-p.size / 2, -p.size / 2, p.size, p.size}, a, c,
                               def_.blend);
    }
    canvas.endParticles();
}

} // namespace vesk::engine
