#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "game/bridge/entity_scene_object.h"
#include "game/game_test.h"
#include "game/gameplay/abilities_test.h"
#include "game/gameplay/animation/animatable.h"
#include "game/gameplay/dying/dying.h"
#include "game/gameplay/meteors/meteor_rain.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movement.h"
#include "game/gameplay/tentacles/tentacles.h"
#include "game/gameplay/tornado/tornado.h"

namespace game {
namespace {

constexpr double OneFrame = 1.0 / playtest::Playtest::FrameRate;

MATCHER_P2(IsWithin, expected, tolerance, "") {
    *result_listener << fmt::format("({:.3f}, {:.3f}, {:.3f})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

/// Where a point lies round the vertical axis through `centre`, in degrees, as a turn of +yaw would move it.
float BearingAround(Vector3 centre, Vector3 point) {
    return glm::degrees(std::atan2(point.x - centre.x, point.z - centre.z));
}

/// A turn from one bearing to the next, the short way round.
float TurnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// The direction of a ring's point from the origin, with 0 degrees along +x and 90 along +z.
Vector3 OnRing(float degrees) {
    return {std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
}

struct Placement {
    Vector3 Position;
    Vector3 Forward;
};

class TimedAbilitiesTest : public CrowdAtTheRimTest {
protected:
    void SetUp() override {
        CrowdAtTheRimTest::SetUp();
        // A filter made later would list what is there already in the order of their records.
        All<Tentacle>();
        All<EcsEntitySceneObjectRef>();
    }

    /// An ability that has never fired is ready once bought: plays until it takes the turn.
    void BuyAndAwaitTurn(UpgradeType type, AbilityType ability) {
        Buy(type, std::max(Runtime().UpgradeLevels[type], 1));
        ASSERT_TRUE(play->RunUntil([ability] { return Runtime().AbilityInProgress == ability; }, 1));
    }

    /// The entities with `T` that have come since the last call, in the order in which they came.
    template <class T>
    std::vector<ecs::Entity> Newcomers(const std::function<bool(ecs::Entity)>& isWanted = {}) {
        std::vector<ecs::Entity> found;
        for (const ecs::Entity entity : All<T>().Entities()) {
            if ((!isWanted || isWanted(entity)) && std::ranges::find(seen, entity) == seen.end()) {
                found.push_back(entity);
            }
        }
        seen.insert(seen.end(), found.begin(), found.end());
        return found;
    }

    /// Where the effects of one kind that have come since the last call stand. Their objects are soon used again.
    std::vector<Placement> NewEffects(TemplateId effect) {
        std::vector<Placement> found;
        const auto isEffect = [effect](ecs::Entity entity) {
            return entity.Get<EcsEntitySceneObjectRef>().Value->TemplateId == effect;
        };
        for (const ecs::Entity entity : Newcomers<EcsEntitySceneObjectRef>(isEffect)) {
            const Transform& transform = entity.Get<EcsEntitySceneObjectRef>().Value->GetTransform();
            found.push_back({transform.Position(), transform.Forward()});
        }
        return found;
    }

    std::vector<ecs::Entity> seen;
};

// Meteor rain: SpawnCenterPosition (-6, 12, 0), base radius 4.5 and 0.018 more for each mob, flying along (0.5, -1, 0);
// rates of 4 meteors a second and 0.4 more a level, for 3 s and 0.2 s more a level.

struct RainCase {
    int RateLevel;
    int DurationLevel;
    float TimeScale;
    double FramesApart;
    int Frames;
};

// 4 and 4.4 a second for 3 s, 12 a second for 6 s, and 12 a second at ten times the speed, when two are due in every
// frame.
constexpr RainCase Rains[] = {{0, 0, 1, 15, 180}, {1, 0, 1, 60 / 4.4, 180}, {20, 15, 1, 5, 360}, {20, 0, 10, 1, 18}};

class MeteorRainCadenceTest : public TimedAbilitiesTest, public testing::WithParamInterface<RainCase> {};

TEST_P(MeteorRainCadenceTest, MeteorsFallOneAtATimeAtTheRateUntilTheDurationIsUpAndThoseInTheAirFallOn) {
    const RainCase rain = GetParam();
    Buy(UpgradeType::MeteorRainRate, rain.RateLevel);
    Buy(UpgradeType::MeteorRainDuration, rain.DurationLevel);
    BuyAndAwaitTurn(UpgradeType::MeteorRainsCount, AbilityType::MeteorRain);
    Time::SetScale(rain.TimeScale);

    std::vector<int> falls;
    int frame = 0;
    while (Runtime().AbilityInProgress == AbilityType::MeteorRain && frame < rain.Frames * 2) {
        play->RunFrames();
        ++frame;
        const size_t count = Newcomers<Meteor>().size();
        ASSERT_LE(count, 1) << "in frame " << frame;
        if (count == 1) falls.push_back(frame);
    }
    // The frame times add up in floats, which may take one frame more.
    EXPECT_NEAR(frame, rain.Frames, 1) << "The rain ends in the first frame that its time is up";
    ASSERT_GE(falls.size(), 10);
    EXPECT_NEAR(falls.front(), rain.FramesApart, 1);
    for (size_t i = 1; i < falls.size(); ++i) EXPECT_NEAR(falls[i] - falls[i - 1], rain.FramesApart, 1) << i;
    // What is left over from one interval counts towards the next.
    EXPECT_NEAR(static_cast<double>(falls.back() - falls.front()) / static_cast<double>(falls.size() - 1),
                rain.FramesApart, 0.1);
    EXPECT_LT(falls.back(), frame);
    EXPECT_LE(frame - falls.back(), rain.FramesApart + 1);

    EXPECT_FALSE(All<Meteor>().IsEmpty());
    play->RunFrames(rain.FramesApart * 3);
    EXPECT_TRUE(Newcomers<Meteor>().empty());
}

INSTANTIATE_TEST_SUITE_P(Abilities, MeteorRainCadenceTest, testing::ValuesIn(Rains), [](const auto& test) {
    return fmt::format("Level{}For{}FramesAt{}x", test.param.RateLevel, test.param.Frames, test.param.TimeScale);
});

class MeteorRainAreaTest : public TimedAbilitiesTest, public testing::WithParamInterface<int> {};

TEST_P(MeteorRainAreaTest, MeteorsSetOutFromAllRoundARingThatGrowsWithTheCrowdAndEachBlowsUpWhereItLands) {
    const int mobs = GetParam();
    Buy(UpgradeType::MobsCount, mobs);
    Buy(UpgradeType::MeteorRainRate, 20);
    Buy(UpgradeType::MeteorRainDuration, 15);
    BuyAndAwaitTurn(UpgradeType::MeteorRainsCount, AbilityType::MeteorRain);

    // Only the hole's nearer part is spared.
    const float inner = 0.85f * 2.2f;
    const float outer = 4.5f + 0.018f * static_cast<float>(mobs);
    const Vector3 heading = glm::normalize(Vector3(0.5f, -1, 0));
    std::vector<float> radii;
    std::set<std::pair<bool, bool>> sides;
    int blows = 0;
    while (Runtime().AbilityInProgress == AbilityType::MeteorRain || !All<Meteor>().IsEmpty()) {
        ASSERT_LT(play->Elapsed(), 60);
        play->RunFrames();
        blows += static_cast<int>(NewEffects(TemplateId::VfxMeteorBlow).size());
        for (const ecs::Entity meteor : Newcomers<Meteor>()) {
            ASSERT_THAT(meteor.Get<TransformMovement>().Direction, IsWithin(heading, 1e-4f));
            // It has flown for one frame already: back along its way to where it set out.
            const Vector3 now = meteor.Get<Meteor>().Transform->Position();
            ASSERT_GT(now.y, 11.5f);
            ASSERT_LE(now.y, 12);
            const Vector3 start = now - heading * ((12 - now.y) / -heading.y);
            const Vector2 offset(start.x + 6, start.z);
            radii.push_back(glm::length(offset));
            sides.emplace(offset.x > 0, offset.y > 0);
        }
    }
    ASSERT_GE(radii.size(), 60);
    const auto [nearest, farthest] = std::ranges::minmax(radii);
    EXPECT_GE(nearest, inner - 1e-3f);
    EXPECT_LE(farthest, outer + 1e-3f);
    // A fifth of the ring's width at either edge holds some of the seventy.
    EXPECT_LT(nearest, inner + (outer - inner) / 5);
    EXPECT_GT(farthest, outer - (outer - inner) / 5);
    EXPECT_EQ(sides.size(), 4);
    EXPECT_EQ(blows, radii.size());
}

INSTANTIATE_TEST_SUITE_P(Abilities, MeteorRainAreaTest, testing::Values(60, 200),
                         [](const auto& test) { return fmt::format("{}Mobs", test.param); });

// Tentacles: the first at 60 degrees, 0.7 inside the rim of a hole of radius 2.2 and 0.1 more a level, for 5.8 s;
// each smashes 3 ahead of its root.

/// Tentacle i of n stands at this angle round the hole, and faces away from it.
float TentacleAngle(int i, int count) {
    return 60 + 90 + static_cast<float>(i) * 360 / static_cast<float>(count);
}

struct RingCase {
    int CountLevel;
    int HoleSizeLevel;
    int Count;
    float Radius;
};

constexpr RingCase Rings[] = {{3, 0, 4, 1.5f}, {8, 0, 9, 1.5f}, {1, 10, 2, 2.5f}};

class TentacleRingTest : public TimedAbilitiesTest, public testing::WithParamInterface<RingCase> {};

TEST_P(TentacleRingTest, TentaclesRiseEvenlyInsideTheRimFacingOutwardAndLiveForTheirLifetime) {
    const RingCase ring = GetParam();
    Buy(UpgradeType::HoleSize, ring.HoleSizeLevel);
    Buy(UpgradeType::TentaclesCount, ring.CountLevel);
    BuyAndAwaitTurn(UpgradeType::TentaclesCount, AbilityType::Tentacle);

    const std::vector<ecs::Entity> tentacles = Newcomers<Tentacle>();
    ASSERT_EQ(tentacles.size(), ring.Count);
    for (int i = 0; i < ring.Count; ++i) {
        const Transform& tentacle = *tentacles[i].Get<Tentacle>().Transform;
        const Vector3 outward = OnRing(TentacleAngle(i, ring.Count));
        EXPECT_THAT(tentacle.Position(), IsWithin(outward * ring.Radius, 1e-4f)) << i;
        EXPECT_THAT(tentacle.Forward(), IsWithin(outward, 1e-4f)) << i;
        EXPECT_THAT(tentacle.Rotation() * axis::Up, IsWithin(axis::Up, 1e-4f)) << i;
    }

    play->Run(5.8 - 2 * OneFrame);
    EXPECT_TRUE(std::ranges::all_of(tentacles, &ecs::Entity::IsAlive));
    play->RunFrames(2);
    EXPECT_TRUE(All<Tentacle>().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Abilities, TentacleRingTest, testing::ValuesIn(Rings), [](const auto& test) {
    return fmt::format("{}RoundHole{}", test.param.Count, test.param.HoleSizeLevel);
});

struct TentacleClockCase {
    float TimeScale;
    int CountLevel;
    int Hits;
};

// At three times the speed the tentacles' lifetime is over in under two seconds, before the fifth is due to strike.
constexpr TentacleClockCase TentacleClocks[] = {{1, 3, 4}, {0, 3, 4}, {0.25f, 8, 9}, {3, 8, 4}};

class TentacleClockTest : public TimedAbilitiesTest, public testing::WithParamInterface<TentacleClockCase> {};

TEST_P(TentacleClockTest, TheStrikesAndTheTurnKeepRealTimeWhateverTheTimeScale) {
    const TentacleClockCase clock = GetParam();
    Buy(UpgradeType::TentaclesCount, clock.CountLevel);
    BuyAndAwaitTurn(UpgradeType::TentaclesCount, AbilityType::Tentacle);
    Time::SetScale(clock.TimeScale);
    const double raised = play->Elapsed() - OneFrame;
    const std::vector<ecs::Entity> tentacles = Newcomers<Tentacle>();

    const int32_t hit = NameHash("Hit");
    std::vector<double> strikes;
    double turnEnded = 0;
    // Long enough for the ninth to strike.
    while (play->Elapsed() - raised < 4.5) {
        for (const ecs::Entity tentacle : tentacles) {
            const auto* request = tentacle.TryGet<ChangeAnimationRequest>();
            if (request && request->AnimationHash == hit) strikes.push_back(play->Elapsed() - raised);
        }
        if (turnEnded == 0 && Runtime().AbilityInProgress == AbilityType::None) turnEnded = play->Elapsed() - raised;
        play->RunFrames();
    }

    ASSERT_EQ(strikes.size(), clock.Hits);
    for (int i = 0; i < clock.Hits; ++i) EXPECT_NEAR(strikes[i], i * 0.5, OneFrame + 1e-6) << i;
    EXPECT_NEAR(turnEnded, 5.8 * 0.65, OneFrame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Abilities, TentacleClockTest, testing::ValuesIn(TentacleClocks), [](const auto& test) {
    return fmt::format("{}TentaclesAt{}Percent", test.param.CountLevel + 1,
                       static_cast<int>(test.param.TimeScale * 100));
});

TEST_F(TimedAbilitiesTest, EachTentacleSmashesTheGroundAheadOfItWhereverItsRootIs) {
    Buy(UpgradeType::TentaclesCount, 3);
    BuyAndAwaitTurn(UpgradeType::TentaclesCount, AbilityType::Tentacle);
    const std::vector<ecs::Entity> tentacles = Newcomers<Tentacle>();
    // Lifted: the smash still lands on the ground.
    for (const ecs::Entity tentacle : tentacles) {
        Transform& root = *tentacle.Get<Tentacle>().Transform;
        root.SetPosition(root.Position() + Vector3(0, 2, 0));
    }

    std::vector<Placement> smashes;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        play->RunFrames();
        for (const Placement& smash : NewEffects(TemplateId::VfxTentacleSmash)) smashes.push_back(smash);
        if (smashes.size() == tentacles.size()) break;
    }
    ASSERT_EQ(smashes.size(), tentacles.size());
    for (int i = 0; i < 4; ++i) {
        const Vector3 outward = OnRing(TentacleAngle(i, 4));
        EXPECT_THAT(smashes[i].Position, IsWithin(outward * (1.5f + 3), 1e-3f)) << i;
        EXPECT_THAT(smashes[i].Forward, IsWithin(outward, 1e-4f)) << i;
    }
}

// Tornado: from (-10, 0, 0) along (1.4, 0, 0) a unit of movement time, round an ellipse of 5.4 by 3.7 at 1.1 radians a
// unit, with 0.9 units a second from 2.86; it finishes at x 11. Caught mobs are drawn to 1.9 above its foot at 1.1 a
// second, whirling round it at 620 × 0.6 degrees a second and a little more for their weight.

struct PathPoint {
    double Seconds;
    Vector3 Position;
};

// Worked out from those values for some whole seconds: it comes in from the left, goes round the hole and leaves.
constexpr PathPoint TornadoPath[] = {
    {0, {-11.396f, 0, -0.016f}}, {1, {-7.679f, 0, -3.102f}}, {2, {-1.306f, 0, -3.388f}}, {3, {3.109f, 0, -0.616f}},
    {4, {2.717f, 0, 2.712f}},    {5, {-0.990f, 0, 3.592f}},  {6, {-3.529f, 0, 1.230f}},  {8, {4.464f, 0, -3.691f}},
};
constexpr int TornadoFinishFrame = 559;

TEST_F(TimedAbilitiesTest, TheTornadoLoopsRoundTheHoleAndFinishesInTheFirstFrameThatItReachesTheLine) {
    BuyAndAwaitTurn(UpgradeType::TornadoCount, AbilityType::Tornado);
    const ecs::Entity tornado = All<Tornado>().First();
    const Transform& figure = *tornado.Get<Tornado>().Transform;
    const double fired = play->Elapsed();

    for (const PathPoint& point : TornadoPath) {
        play->Run(fired + point.Seconds - play->Elapsed());
        EXPECT_THAT(figure.Position(), IsWithin(point.Position, 2e-3f)) << point.Seconds;
    }

    play->RunFrames(TornadoFinishFrame - 1 - std::lround((play->Elapsed() - fired) * 60));
    EXPECT_LT(figure.Position().x, 11);
    EXPECT_EQ(Runtime().AbilityInProgress, AbilityType::Tornado);
    play->RunFrames();
    EXPECT_FALSE(tornado);
    EXPECT_EQ(Runtime().AbilityInProgress, AbilityType::None);
}

TEST_F(TimedAbilitiesTest, ACaughtMobWhirlsRoundTheTornadoAsItIsDrawnUpIntoTheCoreAndIsGoneThere) {
    BuyAndAwaitTurn(UpgradeType::TornadoCount, AbilityType::Tornado);
    ASSERT_TRUE(play->RunUntil([] { return !All<SuckingByTornado>().IsEmpty(); }));
    const ecs::Entity mob = All<SuckingByTornado>().First();
    EXPECT_EQ(mob.Get<Dying>().DeathCause, DeathCause::SuckedByTornado);
    const Transform& tornado = *All<Tornado>().First().Get<Tornado>().Transform;
    const Transform& body = *mob.Get<Mob>().Transform;
    const float degreesAFrame = (620 * 0.6f + mob.Get<Mob>().Rigidbody->Mass() / 50 * 0.4f) / 60;
    const float stepAFrame = 1.1f / 60;

    int frames = 0;
    float left = 0;
    for (; mob; ++frames) {
        ASSERT_LT(frames, 5 * 60);
        const Vector3 foot = tornado.Position();
        const Vector3 core = foot + Vector3(0, 1.9f, 0);
        const Vector3 before = body.Position();
        left = glm::distance(before, core);
        play->RunFrames();
        if (!mob) break;

        const float now = glm::distance(body.Position(), core);
        EXPECT_NEAR(now, left - stepAFrame, 1.5e-4f) << frames;
        ASSERT_GT(now, 0.5f) << frames;
        // Near the axis the inward step, taken before the turn, adds to the turn a little.
        if (glm::length(Vector2(before.x - foot.x, before.z - foot.z)) < 0.4f) continue;
        EXPECT_NEAR(TurnBetween(BearingAround(foot, before), BearingAround(foot, body.Position())), degreesAFrame, 0.3f)
            << frames;
    }
    EXPECT_GT(frames, 10);
    EXPECT_LE(left - stepAFrame, 0.5f) << "It is gone only within 0.5 of the core";
}

}  // namespace
}  // namespace game
