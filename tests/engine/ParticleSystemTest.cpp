/*
 * Checks particle systems in two ways: by counting and locating particles without drawing, and by
 * scanning the rendered picture of the stock fire and sparkle. Ticks stand for frames at 60 per
 * second, so rates, lives and speeds given per second turn into expected counts and distances. The
 * emission tests go through a small emitter subclass that copies out the particles' positions. The
 * seeded tests depend on the order of seeding, emitting and drawing numbers, since the random
 * generators are shared.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "RenderCanvas.h"
#include "support/HeadlessFixture.h"

using engine::ParticleFire;
using engine::ParticleSparkle;
using engine::ParticleSystem;

namespace {

// Exposes the living particles' positions.
class ProbeEmitter : public ParticleSystem {
public:
    // Returns an autoreleased emitter, so it has to be added to the scene before the next tick
    // lets go of it.
    static ProbeEmitter* make(int total)
    {
        auto* emitter = new ProbeEmitter();
        emitter->initWithTotalParticles(total);
        return engine::autoreleased(emitter);
    }
    // Returns copies, so a snapshot stays valid after further ticks or after the emitter is
    // removed.
    std::vector<engine::Vec2> positions() const
    {
        std::vector<engine::Vec2> out;
        for (const Particle& p : m_particles) out.push_back(p.position);
        return out;
    }
};

class ParticleEmission : public HeadlessFixture {
protected:
    ParticleEmission()
    {
        scene = engine::Scene::create();
        runScene(scene);
    }
    // The scene owns the emitter, and the returned pointer is valid as long as it stays there.
    // Rate is in particles per second and life in seconds.
    ProbeEmitter* emitter(int total, float rate, float life)
    {
        ProbeEmitter* e = ProbeEmitter::make(total);
        e->setEmissionRate(rate);
        e->setLife(life);
        scene->addChild(e);
        return e;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(ParticleEmission, EmitsAtItsRateUpToItsTotal)
{
    ProbeEmitter* steady = emitter(100, 10, 5);
    ProbeEmitter* capped = emitter(20, 1000, 5);
    tick(60);
    // One second at 10 per second gives 10, or 9 when rounding in the summed frame times delays
    // the last one. With a life of 5 seconds none has died yet.
    EXPECT_GE(steady->getParticleCount(), 9);
    EXPECT_LE(steady->getParticleCount(), 10);
    // The rate alone would have produced about 1000; the total caps it at 20.
    EXPECT_EQ(capped->getParticleCount(), 20);
}

TEST_F(ParticleEmission, ParticlesMoveByAngleSpeedAndGravity)
{
    // A total of 1 with a high rate emits the single particle on the first tick, and its 10 second
    // life keeps it from being replaced during the test.
    ProbeEmitter* up = emitter(1, 1000, 10);
    // Particle angles turn counter-clockwise from the x axis, so 90 points up. Node rotation, by
    // contrast, is clockwise.
    up->setAngle(90);
    up->setSpeed(60);
    ProbeEmitter* falling = emitter(1, 1000, 10);
    falling->setAngle(0);
    falling->setSpeed(30);
    falling->setGravity({0, -20});
    tick(1);    // emitted
    tick(60);   // one second later
    ASSERT_EQ(up->positions().size(), 1u);
    EXPECT_NEAR(up->positions()[0].x, 0, 0.01f);
    // The tolerance covers a frame more or less of movement, which is 60 / 60 = 1 unit.
    EXPECT_NEAR(up->positions()[0].y, 60, 1.5f);
    ASSERT_EQ(falling->positions().size(), 1u);
    EXPECT_NEAR(falling->positions()[0].x, 30, 1.0f);
    // 20 * 1 * 1 / 2 = 10 units down. Stepping frame by frame differs slightly from the formula,
    // hence the wide tolerance.
    EXPECT_NEAR(falling->positions()[0].y, -10, 1.0f);   // g t^2 / 2
}

TEST_F(ParticleEmission, StoppedSystemLetsItsParticlesBurnOut)
{
    ProbeEmitter* e = emitter(100, 30, 1);
    tick(30);
    const int alive = e->getParticleCount();
    ASSERT_GT(alive, 0);
    // Ends emission and leaves the living particles alone, so the count may fall from here on but
    // not rise.
    e->stopSystem();
    EXPECT_FALSE(e->isActive());
    tick(1);
    EXPECT_LE(e->getParticleCount(), alive);
    EXPECT_GT(e->getParticleCount(), 0);
    // Together with the tick above this makes 62 frames, just over the 1 second life of the
    // youngest particle.
    tick(61);
    EXPECT_EQ(e->getParticleCount(), 0);

    e->startSystem();
    tick(30);
    EXPECT_GT(e->getParticleCount(), 0);
}

TEST_F(ParticleEmission, DurationEndsEmission)
{
    ProbeEmitter* e = emitter(100, 60, 5);
    e->setDuration(0.5f);
    tick(45);
    EXPECT_FALSE(e->isActive());
    const int emitted = e->getParticleCount();
    // 0.5 seconds at 60 per second give 30, with a margin for the frames at either end.
    EXPECT_NEAR(emitted, 30, 2);
    tick(60);
    // Only 1.75 seconds have passed and particles live for 5, so none has died. An unchanged count
    // therefore means that nothing new was emitted.
    EXPECT_EQ(e->getParticleCount(), emitted);
}

TEST_F(ParticleEmission, PausedDirectorFreezesParticles)
{
    ProbeEmitter* e = emitter(100, 30, 5);
    e->setSpeed(50);
    tick(20);
    const std::vector<engine::Vec2> before = e->positions();
    engine::Director::shared()->pause();
    tick(20);
    EXPECT_EQ(e->positions(), before);
    // The director is shared, so a pause left on would carry over into whatever uses it next.
    engine::Director::shared()->resume();
}

TEST_F(ParticleEmission, SameSeedSameFire)
{
    auto run = [this] {
        engine::Random::shared().setSeed(42);
        ProbeEmitter* e = emitter(50, 50, 2);
        e->setPosVar({120, 20});
        e->setAngle(90, 30);
        e->setSpeed(40, 20);
        tick(40);
        std::vector<engine::Vec2> positions = e->positions();
        // Takes the emitter out before the next run. Left in the scene, it would keep drawing from
        // the same random stream and shift the second result.
        e->removeFromParent();
        return positions;
    };
    const std::vector<engine::Vec2> first = run();
    EXPECT_EQ(run(), first);
    ASSERT_FALSE(first.empty());
    for (engine::Vec2 p : first) {
        // The particle starts at most 120 from the centre and moves at up to 40 + 20 = 60 per
        // second for 40 frames, so the bound is 120 + 40 = 160.
        EXPECT_LE(std::abs(p.x), 120 + 60 * 40 / 60.0f);
    }
}

// Particles draw from the cosmetic stream: a fire on screen never shifts the gameplay draws, and
// seeding the game's random source reseeds the particles with it.
TEST_F(ParticleEmission, ParticlesLeaveTheGameplayStreamAlone)
{
    engine::Random::shared().setSeed(42);
    // A separate generator with the same seed tells what the first gameplay draw must be without
    // using up a draw of the shared one.
    const uint32_t expected = engine::Random(42).next();
    ProbeEmitter* e = emitter(50, 50, 2);
    e->setPosVar({120, 20});
    tick(40);
    // Guards against passing for the wrong reason: with no particles emitted, the gameplay stream
    // would be untouched anyway.
    ASSERT_FALSE(e->positions().empty());
    EXPECT_EQ(engine::Random::shared().next(), expected);

    engine::Random::shared().setSeed(42);
    // Seeding goes through the gameplay generator both times, while the draw comes from the
    // cosmetic one. Equal values show that the seed reaches it.
    const uint32_t cosmeticFirst = engine::Random::cosmetic().next();
    engine::Random::shared().setSeed(42);
    EXPECT_EQ(engine::Random::cosmetic().next(), cosmeticFirst);
}

class ParticleFireDrawing : public RenderCanvasFixture {};

TEST_F(ParticleFireDrawing, StockFireBurnsWarmAboveItsBase)
{
    ParticleFire* fire = ParticleFire::create();
    ASSERT_NE(fire, nullptr);
    fire->setPosVar({120, 20});
    fire->setPosition(400, 63);
    scene->addChild(fire);
    tick(120);
    EXPECT_TRUE(fire->isActive());
    EXPECT_TRUE(fire->isBlendAdditive());
    EXPECT_GT(fire->getParticleCount(), 30);
    capture();

    long warm = 0, cool = 0, lit = 0, litFarAway = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 800; ++x) {
            const engine::Color4B c = at(float(x), float(y));
            // Skips near-black pixels, which count as background.
            if (c.r + c.g + c.b < 30) continue;
            ++lit;
            c.r >= c.b ? ++warm : ++cool;
            // The emitter spreads 120 to either side of x 400, so these limits leave 80 more for
            // sideways drift.
            if (x < 200 || x > 600 || y > 300) ++litFarAway;
        }
    }
    EXPECT_GT(lit, 5000);
    EXPECT_EQ(cool, 0);
    EXPECT_EQ(litFarAway, 0);

    fire->stopSystem();
    // Five seconds, meant to outlast the longest-lived particle of the stock fire.
    tick(300);
    EXPECT_EQ(fire->getParticleCount(), 0);
}

// The sparkle stays flat: hard-edged stars in ordinary alpha, gold, around the button it marks.
TEST_F(ParticleFireDrawing, StockSparklesTwinkleGoldAroundTheirSquareWithHardEdges)
{
    ParticleSparkle* sparkle = ParticleSparkle::create();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isBlendAdditive());
    sparkle->setPosition(400, 240);
    scene->addChild(sparkle);
    tick(90);
    EXPECT_GT(sparkle->getParticleCount(), 10);
    capture();

    long lit = 0, litFarAway = 0, blue = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 800; ++x) {
            const engine::Color4B c = at(float(x), float(y));
            if (c.r + c.g + c.b < 30) continue;
            ++lit;
            // White has equal red and blue and does not count, so gold fading to white passes.
            if (c.b > c.r) ++blue;
            // The permitted square runs from 336 to 464 across and from 176 to 304 up.
            if (x < 400 - 64 || x > 400 + 64 || y < 240 - 64 || y > 240 + 64) ++litFarAway;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(blue, 0) << "gold to white, never cool";
    EXPECT_EQ(litFarAway, 0);

    // Compares the texture pointers, so the star picture has to be one shared object and not built
    // anew per call.
    EXPECT_EQ(sparkle->getTexture(), ParticleSystem::starTexture()) << "stars, not the fire's soft dots";

    sparkle->stopSystem();
    tick(120);
    EXPECT_EQ(sparkle->getParticleCount(), 0);
}

}   // namespace
