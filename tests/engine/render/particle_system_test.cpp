/*
 * Steps particle systems built from YAML fields and compares the living particles with counts and
 * places worked out by hand. The schedule test calls Simulate itself to choose the step, while the
 * others move the object and let RunFrames advance the engine.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::string& fields) {
        // A fresh name for each system lets ComponentOf find the new one and not an earlier one.
        const std::string name = fmt::format("Effect {}", ++made);
        LoadScene(fmt::format("- {{name: {}, ParticleSystem: {{{}}}}}", name, fields));
        return ComponentOf<ParticleSystem>(name);
    }

private:
    int made = 0;
};

// Each case covers 2.5 seconds, in steps of 1.25 s or 1/60 s. Without loop, emission ends after
// one second, so a rate of 10.5 gives 10; looped, 10.1 * 2.5 gives 25. The looped bursts fire at
// 0, 1 and 2 and at 0.75 and 1.75: 3 * 5 + 2 = 17.
TEST_F(ParticleSystemTest, EmitsOnScheduleWhateverTheFrameRate) {
    const std::pair<std::string, size_t> cases[] = {
        {"lifetime: 9, rate: 10.5", 10},
        {"lifetime: 9, rate: 10.1, loop: true", 25},
        {"lifetime: 9, rate: 10.1, loop: true, simulationSpeed: 2", 50},
        {"lifetime: 9, rate: 1000, loop: true, maxParticles: 30", 30},
        {"lifetime: 9, loop: true, bursts: [{count: 5}, {time: 0.75, count: 1}]", 17},
        {"lifetime: 1, bursts: [{count: 5}]", 0},
    };
    for (const auto& [fields, count] : cases) {
        for (const int frames : {2, 150}) {
            ParticleSystem& system = Make(fields);
            for (int i = 0; i < frames; ++i) system.Simulate(2.5f / frames);
            EXPECT_EQ(system.Particles().size(), count) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, ATrailFillsTheWayTravelledButNotAJumpWhileInactive) {
    ParticleSystem& trail = Make("rateOverDistance: 1, loop: true");
    // Running before the move gives the trail a place to measure from.
    RunFrames();
    trail.GetTransform().SetPosition({4, 0, 0});
    RunFrames();
    std::vector<float> places;
    for (const Particle& particle : trail.Particles()) places.push_back(particle.Position.x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3, 4));

    trail.Object().SetActive(false);
    trail.GetTransform().SetPosition({50, 0, 0});
    trail.Object().SetActive(true);
    RunFrames();
    EXPECT_TRUE(trail.Particles().empty());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject) {
    for (const auto& [space, x] : {std::pair{"Local", 5}, {"World", 0}}) {
        ParticleSystem& system = Make(fmt::format("bursts: [{{count: 1}}], space: {}", space));
        RunFrames();
        system.GetTransform().SetPosition({5, 0, 0});
        // Column 3 of the matrix is the translation. The particle was born at 0, so it stands at 5
        // only if it is carried along with the object.
        EXPECT_EQ(system.InstanceOf(system.Particles()[0], {}).LocalToWorld[3].x, x);
    }
}

}  // namespace
}  // namespace engine
