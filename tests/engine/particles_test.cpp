/*
 * Checks particle emitters by building them from a JSON definition, putting them on a test
 * engine's stage, stepping the clock and then reading the live count or the images that a drawing
 * recorded. The tests start from one smoke definition and change just the keys they need. Emission
 * is random but seeded, so a run can be repeated. The needsDraw checks depend on order: a drawing
 * settles the request, and the frames after it show whether an emitter asks again.
 */
#include "engine/particles.hpp"
#include "fakes.hpp"

#include <gtest/gtest.h>

using namespace vesk::engine;
using nlohmann::json;
using vesk::testing::RecordingCanvas;
using vesk::testing::TestEngine;

namespace {

// Smoke rising from a chimney: 30 particles that live about a second and a half.
json smoke()
{
    // The duration of -1 sets no end: the stream is still near its maximum after 3000 ms. The
    // angle of 270 and the negative gravityy both point up, because y grows downwards.
    return {{"emitterType", 0},
            {"maxParticles", 30},
            {"particleLifespan", 1.5},
            {"particleLifespanVariance", 0.3},
            {"angle", 270},
            {"angleVariance", 15},
            {"speed", 20},
            {"speedVariance", 5},
            {"sourcePositionVariancex", 4},
            {"gravityx", 5},
            {"gravityy", -3},
            {"startParticleSize", 12},
            {"finishParticleSize", 30},
            {"startColorRed", 1},
            {"startColorGreen", 0.9},
            {"startColorBlue", 0.8},
            {"startColorAlpha", 0.6},
            {"finishColorRed", 1},
            {"finishColorGreen", 0.5},
            {"finishColorBlue", 0.8},
            {"finishColorAlpha", 0},
            {"duration", -1},
            {"blendFuncDestination", 771},
            {"textureFileName", "particle/chimneySmoke.png"},
            {"absolutePosition", false}};
}

// Gives null for a definition that is rejected, otherwise an emitter already on the stage and
// running. The stage shares ownership, so a caller may drop the result, as the seed test does, and
// the particles still run.
std::shared_ptr<Emitter> addEmitter(TestEngine& t, const json& definition, std::uint64_t seed, Point at)
{
    auto e = Emitter::fromDefinition(definition, seed);
    if (!e)
        return nullptr;
    t.engine.stage().insert(e);
    e->setPosition(at.x, at.y);
    e->start();
    return e;
}

std::vector<Point> centres(const std::vector<RecordingCanvas::Drawn>& drawn)
{
    std::vector<Point> out;
    for (const auto& d : drawn)
        out.push_back(d.centre());
    return out;
}

} // namespace

// Each bad definition is the good one with a single change, or no object at all. The checks
// further down show that the unchanged smoke is accepted, so a null comes from the change.
TEST(Particles, DefinitionsThatAreNoEmitterGiveNone)
{
    json wrongKind = smoke();
    wrongKind["speed"] = "fast";
    json badType = smoke();
    badType["emitterType"] = 2;
    json noCount = smoke();
    noCount.erase("maxParticles");
    for (const json& j : {json::array(), json("particle"), noCount, wrongKind, badType})
        EXPECT_EQ(Emitter::fromDefinition(j, 1), nullptr) << j.dump();

    const auto d = EmitterDefinition::fromJson(smoke());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->maxParticles, 30);
    EXPECT_DOUBLE_EQ(d->startColor.g, 0.9);
    EXPECT_DOUBLE_EQ(d->finishColor.a, 0);
    EXPECT_EQ(d->blend, BlendMode::Normal);
    json fire = smoke();
    fire["blendFuncDestination"] = 1;
    fire["emitterType"] = 1;
    const auto additive = EmitterDefinition::fromJson(fire);
    ASSERT_TRUE(additive);
    EXPECT_EQ(additive->blend, BlendMode::Additive);
    EXPECT_EQ(additive->type, EmitterDefinition::Type::Radial);
}

TEST(Particles, TheSameSeedGivesTheSameRunAndAnotherSeedAnother)
{
    TestEngine a, b, c;
    addEmitter(a, smoke(), 7, {240, 200});
    addEmitter(b, smoke(), 7, {240, 200});
    addEmitter(c, smoke(), 8, {240, 200});
    for (int i = 0; i < 40; ++i) {
        a.engine.frame();
        b.engine.frame();
        c.engine.frame();
    }
    const auto pa = centres(a.draw()), pb = centres(b.draw()), pc = centres(c.draw());
    ASSERT_FALSE(pa.empty());
    ASSERT_EQ(pa.size(), pb.size());
    // Seed 8 may give another number of particles, which already counts as a difference; the loop
    // then compares only the indices both runs have.
    bool differs = pa.size() != pc.size();
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].x, pb[i].x);
        EXPECT_EQ(pa[i].y, pb[i].y);
        if (i < pc.size() && (pa[i].x != pc[i].x || pa[i].y != pc[i].y))
            differs = true;
    }
    EXPECT_TRUE(differs);
}

TEST(Particles, StreamFillsToItsRateRisesAndFades)
{
    TestEngine t;
    auto e = addEmitter(t, smoke(), 1, {240, 200});
    t.waitMs(3000);
    // 30 over a lifespan of 1.5 s: about 20 a second, so it stays near its maximum.
    EXPECT_GE(e->liveParticles(), 25u);
    EXPECT_LE(e->liveParticles(), 30u);
    const auto drawn = t.draw();
    ASSERT_EQ(drawn.size(), e->liveParticles());
    // Both start above what the loop can find and are lowered to the smallest value. Despite its
    // name, greenest ends as the least green tint: below 0.7 means past the middle between 0.9 at
    // birth and 0.5 at the end.
    double lowest = 1e9, greenest = 1;
    for (const auto& d : drawn) {
        lowest = std::min(lowest, d.centre().y);
        EXPECT_EQ(d.path, "particle/chimneySmoke.png");
        EXPECT_LE(d.alpha, 0.6 + 1e-9);
        EXPECT_GE(d.tint.g, 0.5 - 1e-9);
        EXPECT_LE(d.tint.g, 0.9 + 1e-9);
        greenest = std::min(greenest, d.tint.g);
    }
    EXPECT_LT(greenest, 0.7); // the colour moves towards the finish colour with age
    EXPECT_LT(lowest, 180);   // angle 270 is up the screen
}

TEST(Particles, OutOfSightCostsNothingAndComesBackInItsSteadyState)
{
    TestEngine t;
    auto seen = addEmitter(t, smoke(), 3, {240, 200});
    auto faded = addEmitter(t, smoke(), 3, {240, 200});
    auto parked = addEmitter(t, smoke(), 3, {700, -100}); // where the roof's smoke waits
    auto group = t.engine.stage().add<Group>();
    auto inHidden = addEmitter(t, smoke(), 3, {240, 200});
    // addEmitter put it on the stage, so this moves it into the group, whose alpha of 0 then hides
    // it although its own alpha is untouched.
    group->insert(inHidden);
    faded->setAlpha(0);
    group->setAlpha(0);
    t.waitMs(3000);
    EXPECT_EQ(faded->liveParticles(), 0u);
    EXPECT_EQ(parked->liveParticles(), 0u);
    EXPECT_EQ(inHidden->liveParticles(), 0u);

    // Nothing that can't be seen keeps the frame dirty.
    seen->removeSelf();
    t.draw();
    t.frames(3);
    EXPECT_FALSE(t.engine.needsDraw());

    t.engine.stage().insert(seen);
    faded->setAlpha(1);
    parked->setPosition(240, 200);
    // At about 20 particles a second, one frame of a 30th of a second would emit one at most.
    // Finding 20 or more shows that the missed time is made up at once when an emitter comes into
    // sight.
    t.engine.frame();
    for (const auto& e : {faded, parked}) {
        EXPECT_GE(e->liveParticles(), 20u);
        // A stream, not a burst at the source: some particles have risen well away from it.
        double highest = 200;
        // Draws this emitter alone on a canvas of its own, so the others at the same spot don't
        // mix in.
        const auto drawn = [&] {
            RecordingCanvas canvas;
            e->draw(canvas, {}, 1);
            return canvas.images;
        }();
        for (const auto& d : drawn)
            highest = std::min(highest, d.centre().y);
        EXPECT_LT(highest, 180);
    }
}

TEST(Particles, AStreamBesideTheScreenDrawsNoFrame)
{
    TestEngine t;
    // Rising from above the top edge: near enough to be simulated, never drawn on the screen.
    auto beside = addEmitter(t, smoke(), 3, {240, -60});
    t.waitMs(3000);
    EXPECT_GT(beside->liveParticles(), 0u);
    t.draw();
    t.frames(3);
    EXPECT_FALSE(t.engine.needsDraw());

    // On the screen every frame is drawn, and one more once it has gone, to clear it.
    beside->setPosition(240, 200);
    for (int i = 0; i < 3; ++i) {
        t.draw();
        t.engine.frame();
        EXPECT_TRUE(t.engine.needsDraw());
    }
    // The definition is relative, so the live particles leave the screen together with the emitter
    // instead of lingering where they were born.
    beside->setPosition(240, -60);
    t.draw();
    t.engine.frame();
    EXPECT_TRUE(t.engine.needsDraw());
    t.draw();
    t.frames(2);
    EXPECT_FALSE(t.engine.needsDraw());
}

TEST(Particles, RelativeParticlesMoveWithTheEmitterAndAbsoluteOnesStay)
{
    for (const bool absolute : {false, true}) {
        TestEngine t;
        json rain = smoke();
        // With no speed, gravity or spread the particles stay where they are born, so only the
        // emitter's move can shift them.
        rain["speed"] = 0;
        rain["speedVariance"] = 0;
        rain["gravityx"] = 0;
        rain["gravityy"] = 0;
        rain["sourcePositionVariancex"] = 0;
        rain["absolutePosition"] = absolute;
        auto e = addEmitter(t, rain, 5, {100, 100});
        t.waitMs(500);
        const auto before = centres(t.draw());
        ASSERT_FALSE(before.empty());
        e->setPosition(300, 150);
        // No frame passes between the two drawings, so index 0 is the same particle in both. A
        // relative one born at (100, 100) is now drawn at (300, 150).
        const auto after = centres(t.draw());
        ASSERT_EQ(after.size(), before.size());
        const Point expected = absolute ? before[0] : Point{before[0].x + 200, before[0].y + 50};
        EXPECT_NEAR(after[0].x, expected.x, 1e-9) << absolute;
        EXPECT_NEAR(after[0].y, expected.y, 1e-9) << absolute;
    }
}

TEST(Particles, DurationAndStopEndTheEmissionAndTheParticlesLiveOut)
{
    TestEngine t;
    json burst = smoke();
    burst["duration"] = 0.5;
    burst["blendFuncDestination"] = 1;
    auto timed = addEmitter(t, burst, 1, {240, 200});
    auto stopped = addEmitter(t, smoke(), 1, {240, 200});
    // At 300 ms the 0.5 s burst is still emitting. By 600 ms it has ended, but its particles,
    // which live 1.2 s or more, have not.
    t.waitMs(300);
    EXPECT_TRUE(timed->running());
    stopped->stop();
    EXPECT_FALSE(stopped->running());
    const auto drawn = t.draw();
    ASSERT_FALSE(drawn.empty());
    // The burst was put on the stage first and is drawn first, so the front image is its own and
    // not one with blend 771.
    EXPECT_EQ(drawn.front().blend, BlendMode::Additive);
    t.waitMs(300);
    EXPECT_FALSE(timed->running());
    EXPECT_GT(timed->liveParticles(), 0u);
    t.waitMs(2000);
    EXPECT_EQ(timed->liveParticles(), 0u);
    EXPECT_EQ(stopped->liveParticles(), 0u);

    // Started again, the duration counts anew.
    timed->start();
    t.waitMs(200);
    EXPECT_TRUE(timed->running());
    EXPECT_GT(timed->liveParticles(), 0u);
}
