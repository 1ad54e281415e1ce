/*
 * Runs the mobs in the booted game: spawning, queueing, being pushed, falling, dying and being
 * reused, along with the touches, abilities and profit that depend on them. Most tests boot with
 * chosen upgrades, and those that need quiet call Settle, which switches the gameplay state and
 * waits for the crowd to stand. They then post requests or touch the screen, run frames and count
 * the living mobs or read their components. A long test at the end keeps a full crowd flowing for
 * ten minutes.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/level_requests.h"
#include "game/economy/profit/profit_point.h"
#include "game/game_test.h"
#include "game/gameplay/abilities/ability.h"
#include "game/gameplay/animation/baked_animatable.h"
#include "game/gameplay/animation/mob_clip.h"
#include "game/gameplay/dying/fallable.h"
#include "game/gameplay/floating_text/mini_announcer.h"
#include "game/gameplay/hole/hole.h"
#include "game/gameplay/hole/spawn_ring.h"
#include "game/gameplay/input/highlightable.h"
#include "game/gameplay/input/player_input.h"
#include "game/gameplay/mobs/mob.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CrowdTest : public GameTest {
protected:
    void BootWith(const std::vector<UpgradeSaveContent>& upgrades) {
        Boot([&](SaveData& saveData) {
            SkipStory(saveData);
            saveData.Upgrades = upgrades;
        });
    }

    /// A crowd that has come to rest, with neither spawns nor timed drops to disturb it.
    void BootStillCrowd(int count) {
        BootWith({{UpgradeType::MobsCount, count}});
        Settle();
    }

    void Settle() {
        // Outside main gameplay no mob is spawned or dropped by the timers, so the crowd can come
        // to rest. Mobs can still be pushed by request or touch in this state.
        World().Post(ChangeGameplayStateRequest{GameplayState::NarrativeSequence});
        play->Run(8);
    }

    static Hole& TheHole() { return Runtime().MainHoleEntity.Get<Hole>(); }
    static Vector3 PositionOf(ecs::Entity mob) { return mob.Get<Mob>().Transform->Position(); }
    static ecs::Filter<With<Mob>, Without<Dying>> Living() { return ecs::Filter<With<Mob>, Without<Dying>>(World()); }

    /// In fractions of the window from the top left, as a playtest takes it.
    static Vector2 OnScreen(Vector3 point) {
        const Vector3 seen = Runtime().MainCamera->WorldToViewportPoint(point);
        return {seen.x, 1 - seen.y};
    }

    /// There and back counts twice.
    float LongestWayInASecond() {
        struct Track {
            ecs::Entity Mob;
            Vector3 Last;
            float Way = 0;
        };
        std::vector<Track> tracks;
        for (const ecs::Entity mob : Living().Entities()) tracks.push_back({mob, PositionOf(mob)});
        for (int frame = 0; frame < playtest::Playtest::FrameRate; ++frame) {
            play->RunFrames();
            for (Track& track : tracks) {
                const Vector3 now = PositionOf(track.Mob);
                // The exchange hands back the position of the last frame while storing the new
                // one, so the way is summed frame by frame. A mob that trembles round one spot
                // would seem still if only its start and end were compared.
                track.Way += glm::distance(std::exchange(track.Last, now), now);
            }
        }
        // There must be at least one living mob at the start, as an empty list has no maximum.
        return std::ranges::max(tracks, {}, &Track::Way).Way;
    }

    static int ClipOf(ecs::Entity mob) { return mob.Get<BakedAnimatable>().Animator->GetCurrentAnimationIndex(); }

    // Needs at least one living mob, because the search starts from the first one.
    static ecs::Entity Outermost() {
        ecs::Entity found = Living().First();
        for (const ecs::Entity mob : Living().Entities()) {
            if (glm::length(PositionOf(mob)) > glm::length(PositionOf(found))) found = mob;
        }
        return found;
    }
};

TEST_F(CrowdTest, TheFirstCrowdIsCountedDownAcrossARestartAndNotReplaced) {
    Boot();
    const int whole = Config().Upgrades().MobsInitialCount;
    EXPECT_EQ(Living().Count(), whole);
    play->Run(2);
    World().Post<PushMobRequest>();
    World().Post<PushMobRequest>();
    play->Run(10);
    // This count includes dying mobs, so both pushed ones must be gone altogether and not merely
    // on their way down.
    EXPECT_EQ(All<Mob>().Count(), whole - 2);

    Boot();
    // A crowd filled up again on loading would be back at its full number here.
    EXPECT_EQ(Living().Count(), whole - 2);
}

TEST_F(CrowdTest, AShoveTravelsThroughTheQueueAndWearsOff) {
    BootStillCrowd(80);
    const int before = Living().Count();
    const ecs::Entity last = Outermost();
    // Only the mob farthest from the hole is set to push, yet the one that drops must be another:
    // the shove is passed on through those in front.
    last.Get<Mob>().State = MobState::Pushing;
    ASSERT_TRUE(play->RunUntil([&] { return Living().Count() < before; }, 2));
    EXPECT_FALSE(last.Has<Dying>());

    play->Run(5);
    // Without this the shove could go round the crowd for ever and keep dropping mobs.
    for (auto [entity, mob] : Living()) EXPECT_EQ(mob.State, MobState::Normal);
}

TEST_F(CrowdTest, ADyingMobIsNeverDropped) {
    BootStillCrowd(8);
    const ecs::Entity survivor = Outermost();
    for (const ecs::Entity mob : Living().Entities()) {
        if (mob != survivor) StartDying(mob, DeathCause::HitByMeteor);
    }
    // The first request can take only the survivor. The second finds nobody alive, and must
    // neither fail nor give a mob that is already dying a new cause of death.
    for (int frame = 0; frame < 2; ++frame) {
        World().Post<PushMobRequest>();
        play->RunFrames();
        for (auto [entity, dying] : All<Dying>()) {
            EXPECT_EQ(dying.DeathCause, entity == survivor ? DeathCause::Fall : DeathCause::HitByMeteor);
        }
        EXPECT_TRUE(survivor.Has<Dying>());
    }
}

TEST_F(CrowdTest, AMobRecycledInMidFallAndMidFlashComesBackAsNew) {
    BootStillCrowd(2);
    const ecs::Entity first = Living().First();
    // A copy is taken because the component goes with its entity, while the scene object it points
    // to is kept for the next mob.
    const Mob parts = first.Get<Mob>();
    const Color ownColor = parts.MeshRenderer->GetColor();
    first.Set(StartFall{FallType::Fall});
    // The second touch comes while the first flash is still on. If the flash took the current
    // colour as the one to return to, the mob would keep a tint.
    for (int touch = 0; touch < 2; ++touch) {
        first.Ensure<Highlighted>();
        play->Run(0.15);
    }
    EXPECT_NE(parts.MeshRenderer->GetColor(), ownColor);

    first.Ensure<DestroyRequest>();
    play->RunFrames();
    // The colour must be back as soon as the mob is recycled, not when the flash would have run
    // out.
    EXPECT_EQ(parts.MeshRenderer->GetColor().ToHexRgb(), ownColor.ToHexRgb());
    World().Post<CreateMobRequest>();
    play->Run(1.5);

    // The old object has a living entity again, so the new mob really uses it and the checks below
    // look at a reused body.
    ASSERT_TRUE(parts.Transform->Object().RequireComponent<EcsEntitySceneObject>().Entity.IsAlive());
    // The fall was cut short, so whatever it changed on the body, the height and the tilt has to
    // be undone on reuse.
    EXPECT_FALSE(parts.Rigidbody->IsKinematic());
    EXPECT_NEAR(parts.Transform->Position().y, 0, 0.01f);
    EXPECT_GT(parts.Transform->Up().y, 0.999f);
    // More than one unit inside the spawn circle means that the reused mob walks and does not just
    // stand where it appeared.
    EXPECT_LT(glm::length(parts.Transform->Position()), TheHole().SpawnRadius - 1);
}

TEST_F(CrowdTest, AMobRunsToTheRimBetweenItsTransitionsAndFloatsOnlyWhenSuckedUp) {
    using namespace MobClip;
    BootStillCrowd(0);
    World().Post<CreateMobRequest>();
    play->RunFrames();
    const ecs::Entity mob = Living().First();
    std::vector clips{ClipOf(mob)};
    for (int frame = 0; frame < 10 * playtest::Playtest::FrameRate; ++frame) {
        play->RunFrames();
        // Only changes are kept, so the list shows the order of the clips however long each one
        // lasts.
        if (ClipOf(mob) != clips.back()) clips.push_back(ClipOf(mob));
    }
    EXPECT_THAT(clips, ElementsAre(Idle, StartRunning, Running, StopRunning, Idle));

    // The causes alternate between floating and idle, so each one has to change the clip that the
    // one before it left.
    for (const auto& [cause, clip] : {std::pair{DeathCause::SuckedByTornado, Floating},
                                      {DeathCause::HitByMeteor, Idle},
                                      {DeathCause::SuckedByHole, Floating},
                                      {DeathCause::Fall, Idle}}) {
        StartDying(mob, cause);
        play->RunFrames();
        EXPECT_EQ(ClipOf(mob), clip) << NameOf(cause);
    }
}

TEST_F(CrowdTest, OnlyInTapModeDoesATouchOnBareGroundDropAMob) {
    for (const bool isSwipe : {true, false}) {
        // The value is set in the device before the boot, so that the game starts with it; each
        // round boots again for its own mode.
        options.PrepareDevice = [isSwipe](platform::HeadlessDevice& device) {
            device.RemoteValues().Server["enable_swipe"] = isSwipe;
        };
        BootStillCrowd(8);
        const int before = Living().Count();
        const Vector2 bareGround = OnScreen({0, 0, -5.5f});
        play->Swipe(bareGround, bareGround + Vector2(0.1f, 0), 0.5);
        play->RunFrames(2);
        // The same gesture is made in both modes. In tap mode its first touch drops one mob
        // although it hits none, while in swipe mode a stroke over empty ground drops nobody.
        EXPECT_EQ(Living().Count(), isSwipe ? before : before - 1);
        EXPECT_TRUE(All<SwipeEffect>().IsEmpty());
    }
}

TEST_F(CrowdTest, ATouchPushesTheMobUnderItUnlessInputIsBlocked) {
    BootStillCrowd(8);
    const ecs::Entity mob = Living().First();
    // The point is 1.3 above the feet, so the touch has to find the body of the mob and not the
    // ground it stands on.
    const Vector2 head = OnScreen(PositionOf(mob) + Vector3(0, 1.3f, 0));
    Ui().DisableInput(this);
    play->Touch(head);
    EXPECT_EQ(mob.Get<Mob>().State, MobState::Normal);

    // The block is lifted with the same key that set it.
    Ui().EnableInput(this);
    play->Touch(head);
    // Exactly the touched mob may be pushing at this point; its neighbours are still normal.
    for (auto [entity, other] : Living()) EXPECT_EQ(other.State == MobState::Pushing, entity == mob);
    EXPECT_TRUE(play->RunUntil([&] { return mob.Has<Dying>(); }, 1));
}

TEST_F(CrowdTest, TheHoleWidensOnItsCooldownAndShrinksToASizeBoughtMeanwhile) {
    BootWith({{UpgradeType::MobsCount, 30}, {UpgradeType::HoleSize, 1}});
    const auto isWidening = [] { return Runtime().AbilityInProgress == AbilityType::HoleWidening; };
    const float cooldown = AbilityOf(Runtime(), AbilityType::HoleWidening).Cooldown;
    ASSERT_TRUE(play->RunUntil(isWidening, cooldown));
    const double firstStart = play->Elapsed();
    // Losing more than ten of the thirty mobs within two seconds shows that the wider hole
    // swallows those standing at the rim.
    ASSERT_TRUE(play->RunUntil([] { return Living().Count() < 20; }, 2));
    EXPECT_EQ(All<ProfitPoint>().First().Get<ProfitPoint>().RelatedAbilityType, AbilityType::HoleWidening);

    // The size is bought while the hole is wide. It has to shrink to the size of level 4 and not
    // to the one it had when the widening began.
    Runtime().UpgradeLevels[UpgradeType::HoleSize] = 4;
    ASSERT_TRUE(play->RunUntil([&] { return !isWidening(); }));
    const float size = Config().Upgrades().HoleSize.Item(4).HoleSize;
    EXPECT_FLOAT_EQ(TheHole().Radius, size);
    EXPECT_FLOAT_EQ(TheHole().Transform->LocalScale().x, size * Config().Abilities().Hole.HoleSizeFactor);

    ASSERT_TRUE(play->RunUntil(isWidening, cooldown));
    // The cooldown runs from one start to the next; if it ran from the end, the gap would be
    // longer by the time the hole stays wide.
    EXPECT_NEAR(play->Elapsed() - firstStart, cooldown, 0.2);
}

TEST_F(CrowdTest, DoubleProfitReachesTheBalanceButNotTheLongTermAverage) {
    BootWith({{UpgradeType::MobProfit, 3}});
    play->Run(1);
    const double price = Config().Upgrades().MobProfit.Item(3).ToDouble();
    const double before = Runtime().SoftCurrency().ToDouble();
    World().Post(ProfitPoint{.SourceUpgradeType = UpgradeType::MobProfit, .DeathCause = DeathCause::Fall});
    ASSERT_TRUE(play->RunUntil([] {
        // The multiplier is set again at each check until the announcer appears, so that it is in
        // force in the frame that pays out.
        Runtime().X2ProfitMultiplayer = 2;
        return !All<MiniAnnouncer>().IsEmpty();
    }));
    EXPECT_NEAR(Runtime().SoftCurrency().ToDouble() - before, 2 * price, 1e-3);

    // The averages take in a second's profit only after that second is over, hence a little more
    // than one.
    play->Run(1.1);
    const ProfitData& windows = Config().Economics().Profit;
    // An average times the number of its periods gives back the sum in its window. The long-term
    // sum holds the plain price, while the short-term one holds the doubled price.
    EXPECT_NEAR(Progress().LongTermAverageProfitPerSecond.ToDouble() * windows.LongTermProfitPerSecondTimePeriodsCount,
                price, 1e-3);
    EXPECT_NEAR(
        Progress().ShortTermAverageProfitPerSecond.ToDouble() * windows.ShortTermProfitPerSecondTimePeriodsCount,
        2 * price, 1e-3);
    EXPECT_TRUE(All<MiniAnnouncer>().IsEmpty());
}

TEST_F(CrowdTest, BackgroundProfitComesInWholeCoinsAndOnlyCoinsCountAsSpent) {
    BootWith({{UpgradeType::MobsCount, 3}, {UpgradeType::BackgroundProfitPerMob, 1}});
    // At rest no mob drops, so the balance grows by background profit alone.
    Settle();
    const UpgradesData& upgrades = Config().Upgrades();
    const double before = Runtime().SoftCurrency().ToDouble();
    play->Run(20);
    const double earned = Runtime().SoftCurrency().ToDouble() - before;
    // Twenty seconds with three mobs should earn 60 times the rate. The tolerance is one coin,
    // because a fraction is held back until it has grown into a whole coin.
    EXPECT_NEAR(earned, 20 * 3 * upgrades.BackgroundProfitPerMob.Item(1), 1);
    EXPECT_NEAR(earned, std::round(earned), 1e-3);

    LargeNumber spent;
    // The saved level 3 stands for the prices of levels 0 to 3. The level of
    // BackgroundProfitPerMob is left out here, so its price must not turn up among the coins
    // spent.
    for (int level = 0; level <= 3; ++level) spent += upgrades.MobsCount.GetPrice(level).Amount;
    EXPECT_EQ(Runtime().SoftCurrencySpentOnUpgrades, spent);
}

TEST_F(CrowdTest, ACountingTextShowsItsTipsBeforeItGoes) {
    BootStillCrowd(0);
    World().Post(CashMiniAnnouncerCreateRequest{.StartValue = 40, .TipsValue = 2});
    play->RunFrames();
    play->ExpectText("MiniAnnouncer", "+40");
    play->Run(0.8);
    // The text has counted on from the start value by the tips: 40 + 2.
    play->ExpectText("MiniAnnouncer", "+42");
    EXPECT_TRUE(play->RunUntil([] { return All<CashMiniAnnouncer>().IsEmpty(); }));
}

TEST_F(CrowdTest, MobsSpawnWhenASavedSlotNamesAnItemThatIsGone) {
    Boot([](SaveData& saveData) {
        SkipStory(saveData);
        saveData.Upgrades = {{UpgradeType::MobsCount, 5}};
        saveData.EquippedItems = {{.SlotId = 0, .EquipmentId = 77, .EquipmentType = EquipmentType::Hat}};
    });
    // An unknown item must leave the slot without effect and not stop the spawning, so the whole
    // crowd has to be there.
    EXPECT_EQ(All<Mob>().Count(), 5);
}

TEST_F(CrowdTest, TheCameraFramesEveryCrowd) {
    for (const int count : {10, 60, 200}) {
        BootStillCrowd(count);
        for (const ecs::Entity mob : Living().Entities()) {
            // Heights are measured from the top here, so no mob may stand in the uppermost 15
            // percent of the window.
            EXPECT_TRUE((Rect{{0, 0.15f}, {1, 0.85f}}.Contains(OnScreen(PositionOf(mob))))) << count;
        }
    }
}

using LongCrowdTest = CrowdTest;

TEST_F(LongCrowdTest, TwoHundredMobsFlowForTenMinutes) {
    BootWith({{UpgradeType::MobsCount, 200},
              {UpgradeType::MobSpeed, 40},
              {UpgradeType::MobSpawnCooldown, 60},
              {UpgradeType::MobFallCooldown, 40}});

    for (int minute = 0; minute < 10; ++minute) {
        SCOPED_TRACE(fmt::format("minute {}", minute));
        std::vector<ecs::Entity> starters;
        for (const ecs::Entity mob : Living().Entities()) starters.push_back(mob);

        // Every other minute the player keeps swiping across the crowd.
        for (int second = 0; second < 60; ++second) {
            const Vector3 from = PointOnCircle(play->Dice().Range(0.0f, 360.0f), 6);
            // The stroke goes from a random point of a circle round the hole to the opposite one,
            // so it always crosses the centre.
            minute % 2 == 0 ? play->Run(1) : play->Swipe(OnScreen(from), OnScreen(-from), 1);
            for (const ecs::Entity mob : Living().Entities()) {
                // A mob pushed out of the crowd may go at most 2 beyond the spawn circle, and none
                // of the living may sink or be lifted off the ground.
                ASSERT_LT(glm::length(PositionOf(mob)), TheHole().SpawnRadius + 2);
                ASSERT_NEAR(PositionOf(mob).y, 0, 0.01f);
            }
        }
        // A crowd that is stuck could keep its number for ever. Fewer than 20 of those present at
        // the start of the minute may be left, so the mobs have really been replaced.
        EXPECT_LT(std::ranges::count_if(starters, &ecs::Entity::IsAlive), 20);
    }
    EXPECT_THAT(play->Log().Lines(LogLevel::Warning), Each(Not(HasSubstr("Template id"))));

    play->Run(30);
    // Half a minute without swipes must be enough to fill the crowd up again to nearly its 200.
    EXPECT_GT(Living().Count(), 170);
    Settle();
    EXPECT_LT(LongestWayInASecond(), 0.1f) << "A crowd at rest jitters";
}

}  // namespace
}  // namespace game
