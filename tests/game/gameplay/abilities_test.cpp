/*
 * Checks the abilities in the running game: how they are bought, when they fire, whom they kill
 * and what is left of them afterwards. The parameterised tests put each ability through the same
 * steps, and the others cover turns, upgrades, the cooldown display and the pools. An ability's
 * record is the common thread, as its CurrentCooldown is set to 0 to make it fire and is above 0
 * again once it has. AbilityInProgress tells whose turn it is among those that take turns.
 */
#include "game/gameplay/abilities_test.h"
#include "engine/physics/collider.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/mobs_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/economy/profit/profit_point.h"
#include "game/game_test.h"
#include "game/gameplay/abilities/ability.h"
#include "game/gameplay/big_mobs/big_mob.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movement.h"
#include "game/gameplay/tornado/tornado.h"

namespace game {
namespace {

// Ties an ability to the upgrade that brings it and to the cause that its kills must carry.
struct AbilityCase {
    AbilityType Type;
    UpgradeType OpenedBy;
    DeathCause Cause;
};

// The order matters to the test of turns, which buys in this order and expects the four timed
// abilities to follow each other in it.
constexpr AbilityCase Cases[] = {
    {AbilityType::Tentacle, UpgradeType::TentaclesCount, DeathCause::HitByTentacle},
    {AbilityType::MeteorRain, UpgradeType::MeteorRainsCount, DeathCause::HitByMeteor},
    {AbilityType::Tornado, UpgradeType::TornadoCount, DeathCause::SuckedByTornado},
    {AbilityType::HoleWidening, UpgradeType::HoleSize, DeathCause::SuckedByHole},
    {AbilityType::BigMob, UpgradeType::BigMobsCount, DeathCause::Jump},
};

class AbilitiesTest : public CrowdAtTheRimTest {
protected:
    // Levels count from 0, so the last one is the number of levels less one.
    static void BuyAll(UpgradeType type) { Buy(type, Config().Upgrades().Item(type).GetLevelsCount() - 1); }
    static Ability& Record(AbilityType type) { return AbilityOf(Runtime(), type); }

    /// Leaves the panel open.
    void BuyInThePanel(UpgradeType type) {
        // Pays out exactly the price of the first level, in its own currency.
        const UpgradePrice price = Config().Upgrades().Item(type).GetPrice(1);
        Runtime().ChangeCurrencyValue(price.CurrencyType, price.Amount);
        play->Tap("AbilitiesToggle");
        play->Run(0.5);

        const std::string button = NameOf(type) + "/Buy";
        // Scrolls until the button can be tapped. After 20 swipes the loop gives up, and the tap
        // below has to deal with a button that is out of reach.
        for (int swipes = 0; swipes < 20 && !play->CanTap(button); ++swipes) {
            play->Swipe({0.4f, 0.85f}, {0.4f, 0.7f}, 0.5);
            play->Run(1);
        }
        play->Tap(button);
    }

    /// Skips the wait, and says whether the ability then fires and starts its cooldown again.
    bool Fire(AbilityType type) {
        // At 0 the ability is due at once. A value above 0 within the next 0.2 seconds can only
        // come from a new cooldown, so an ability that is not bought or is held back gives false.
        Record(type).CurrentCooldown = 0;
        return play->RunUntil([type] { return Record(type).CurrentCooldown > 0; }, 0.2);
    }
};

class EachAbilityTest : public AbilitiesTest, public testing::WithParamInterface<AbilityCase> {};

TEST_P(EachAbilityTest, IsBoughtAndKillsWithItsOwnCauseAndComesAgainOnItsCooldown) {
    const AbilityCase ability = GetParam();
    // Some kills are paid at once, and would leave nothing to look at.
    const_cast<float&>(Config().Mobs().DyingProfitDelays[ability.Cause]) = 0.1f;
    EXPECT_FALSE(Fire(ability.Type));

    BuyInThePanel(ability.OpenedBy);
    EXPECT_FALSE(Fire(ability.Type)) << "Its first showing waits for the panel to close";
    play->Tap("AbilitiesToggle");
    ASSERT_TRUE(play->RunUntil([&] { return Record(ability.Type).CurrentCooldown > 0; }, 0.2));
    // Taken right when the cooldown starts, before the time spent waiting for a kill, so that the
    // check of the whole cooldown below is not shifted by it.
    const double due = play->Elapsed() + Record(ability.Type).Cooldown;
    EXPECT_TRUE(play->RunUntil([&] {
        // Each kill to be paid leaves such a point, with the cause and the ability that the price
        // depends on.
        for (auto [entity, point] : All<ProfitPoint>()) {
            if (point.DeathCause == ability.Cause && point.RelatedAbilityType == ability.Type) return true;
        }
        return false;
    }));

    ASSERT_TRUE(play->RunUntil([&] { return Record(ability.Type).IsReady; }, Record(ability.Type).Cooldown));
    EXPECT_NEAR(play->Elapsed(), due, 0.1);
    // Nothing else was bought, so nothing else may have fired.
    EXPECT_THAT(Progress().AppliedEverAbilities, testing::ElementsAre(ability.Type));
}

TEST_P(EachAbilityTest, ALevelChangeInTheMiddleLeavesNothingBehind) {
    const AbilityCase ability = GetParam();
    BuyAll(ability.OpenedBy);
    ASSERT_TRUE(Fire(ability.Type));
    play->Run(1);
    // Leaves the level with a mob in the tornado's grip, the case with the most to clean up.
    if (ability.Type == AbilityType::Tornado) {
        ASSERT_TRUE(play->RunUntil([] { return !All<SuckingByTornado>().IsEmpty(); }));
    }

    GoToLevel(1);
    EXPECT_EQ(Runtime().AbilityInProgress, AbilityType::None);

    // Whatever the last level had pending would end this turn.
    Runtime().AbilityInProgress = AbilityType::BigMob;
    // BigMob takes no turns itself, so it serves as a mark here: a leftover of the old level that
    // ends its turn would reset it to None.
    play->Run(Config().Abilities().Tentacle.Lifetime);
    EXPECT_EQ(Runtime().AbilityInProgress, AbilityType::BigMob);

    Runtime().AbilityInProgress = AbilityType::None;
    // The new level must be able to fire it again once the turn is free.
    EXPECT_TRUE(Fire(ability.Type));
    play->Run(3);
}

INSTANTIATE_TEST_SUITE_P(Abilities, EachAbilityTest, testing::ValuesIn(Cases),
                         [](const auto& test) { return NameOf(test.param.Type); });

TEST_F(AbilitiesTest, TimedAbilitiesTakeTurnsAndBigMobsDoNotWait) {
    for (const AbilityCase& ability : Cases) Buy(ability.OpenedBy);
    play->RunFrames();
    // The tentacles have the first turn and the other timed abilities wait, while the big mob
    // comes along at the same time.
    EXPECT_THAT(Progress().AppliedEverAbilities, testing::ElementsAre(AbilityType::Tentacle, AbilityType::BigMob));

    std::vector<AbilityType> turns{Runtime().AbilityInProgress};
    // Back to level 0, so that the tentacles do not come round again and add a second turn to the
    // list.
    Buy(UpgradeType::TentaclesCount, 0);
    const auto areAllOver = [&] {
        // Notes each change of turn, including the None between two turns, which is erased before
        // the comparison.
        if (Runtime().AbilityInProgress != turns.back()) turns.push_back(Runtime().AbilityInProgress);
        return turns.back() == AbilityType::None;
    };
    ASSERT_TRUE(
        play->RunUntil([&] { return areAllOver() && HasEverFired(Progress(), AbilityType::HoleWidening); }, 40));
    std::erase(turns, AbilityType::None);
    EXPECT_THAT(turns, testing::ElementsAre(AbilityType::Tentacle, AbilityType::MeteorRain, AbilityType::Tornado,
                                            AbilityType::HoleWidening));
}

TEST_F(AbilitiesTest, AnUpgradeOfOneThatHasFiredCutsTheWaitToTheNewCooldown) {
    Buy(UpgradeType::MeteorRainsCount);
    ASSERT_TRUE(Fire(AbilityType::MeteorRain));

    Buy(UpgradeType::MeteorRainsCount, 3);
    play->RunFrames();
    // Level 3 divides the default cooldown by 3, and the wait already begun is cut to that instead
    // of running out at the old length.
    EXPECT_NEAR(Record(AbilityType::MeteorRain).CurrentCooldown, Config().Upgrades().MeteorRainDefaultSpawnCooldown / 3,
                0.1);
}

TEST_F(AbilitiesTest, AnAbilityThatFiresAsTheStoryTakesOverFiresOnceAndItsCooldownStandsStill) {
    Buy(UpgradeType::BigMobsCount, 3);
    ASSERT_TRUE(play->RunUntil([] { return Record(AbilityType::BigMob).IsReady; }));
    Runtime().GameplayState = GameplayState::None;
    EXPECT_EQ(All<BigMob>().Count(), 1);

    // Time for three of the short gaps between big mobs. The rest of the group still arrives
    // although the gameplay state is None.
    play->Run(Config().Upgrades().BigMobSpawnShortCooldownTo * 3 + 0.1);
    EXPECT_EQ(All<BigMob>().Count(), Runtime().BigMobsCount);
    // Exactly equal, as not even one frame may be taken off it.
    EXPECT_EQ(Record(AbilityType::BigMob).CurrentCooldown, Record(AbilityType::BigMob).Cooldown);
}

TEST_F(AbilitiesTest, ABigMobShovesTheMobsInItsWayAndHurriesWhenTouched) {
    Buy(UpgradeType::BigMobsCount);
    EXPECT_TRUE(play->RunUntil([] {
        for (auto [entity, mob] : All<Mob>()) {
            if (mob.State == MobState::Pushing) return true;
        }
        return false;
    }));

    play->Tap("Figure/Body");
    EXPECT_EQ(All<BigMob>().First().Get<TransformMovement>().AdditionalSpeed, Config().Mobs().BigMobsAdditionalSpeed);
}

TEST_F(AbilitiesTest, TheTornadoWidensAtOnceAndTakesItsCatchWithItWhenItFinishes) {
    Buy(UpgradeType::TornadoCount);
    ASSERT_TRUE(play->RunUntil([] { return !All<SuckingByTornado>().IsEmpty(); }));
    Tornado& tornado = All<Tornado>().First().Get<Tornado>();
    const ecs::Entity caught = All<SuckingByTornado>().First();

    // Kept as a number, since the upgrade changes the collider of the tornado already on its way.
    const float radius = tornado.CapsuleCollider->Radius();
    BuyAll(UpgradeType::TornadoRadius);
    play->RunFrames();
    EXPECT_GT(tornado.CapsuleCollider->Radius(), radius);

    // Far beyond the length of its path, so the tornado finishes in the next frames.
    tornado.MovementTime = 1000;
    play->RunFrames();
    // An entity converts to false once it is gone.
    EXPECT_FALSE(caught);
    EXPECT_TRUE(All<Tornado>().IsEmpty());
    EXPECT_EQ(Runtime().AbilityInProgress, AbilityType::None);
}

TEST_F(AbilitiesTest, TheRowShowsWhatHasBeenBoughtWithItsWholeSecondsLeft) {
    Buy(UpgradeType::BigMobsCount);
    play->Run(0.5);
    Record(AbilityType::BigMob).CurrentCooldown = 12.9f;
    play->RunFrames(2);
    // The fraction is cut off, not rounded: 12.9 seconds show as 12.
    play->ExpectText("BigMobCooldown", "12");
    play->ExpectHidden("TornadoCooldown");

    play->Run(12.2);
    play->ExpectVisible("BigMobCooldown");
    // About 0.7 seconds are left, for which the text must not be 0 while the display is still
    // visible. ExpectText throws when the text differs, and that is what is wanted here.
    EXPECT_ANY_THROW(play->ExpectText("BigMobCooldown", "0"));
}

TEST_F(AbilitiesTest, NoPoolRunsOutAtTheHighestLevelsWithEveryCooldownHalved) {
    for (const UpgradeData* upgrade : Config().Upgrades().AllUpgrades()) BuyAll(upgrade->UpgradeType());
    // The slowest big mobs are the most at a time.
    Buy(UpgradeType::BigMobSpeed, 0);
    // Starts a level with everything bought, so that it is set up for the full number of mobs.
    GoToLevel(0);
    ASSERT_GE(Runtime().MobsCount, 200);

    // Capturing begins after the level has loaded, so the warnings counted come from the 45
    // seconds of play.
    const LogCapture log;
    for (int second = 0; second < 45; ++second) {
        for (const AbilityCase& each : Cases) {
            Ability& ability = Record(each.Type);
            // Caps the wait at half the cooldown once a second and leaves shorter waits as they
            // are.
            ability.CurrentCooldown = std::min(ability.CurrentCooldown, ability.Cooldown / 2);
        }
        play->Run(1);
    }
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace game
