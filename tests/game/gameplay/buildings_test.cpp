/*
 * Boots the whole game and checks the piggy bank, the base, interaction places and glows, then the
 * start money, the flag for the next level and the debug hot keys. The tests set up a situation
 * through the save data or by writing to the runtime state and components, run frames so that the
 * systems react, and read the result from the same state or from what is visible. Place supplies
 * bare entities for the systems that need no building.
 */
#include "engine/input/input.h"
#include "game/bridge/entity_scene_object.h"
#include "game/core/debug/debug_systems.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/level_requests.h"
#include "game/game_test.h"
#include "game/gameplay/buildings/piggy_bank.h"
#include "game/gameplay/interaction/glow.h"
#include "game/gameplay/interaction/interaction.h"

namespace game {
namespace {

class BuildingsTest : public GameTest {
protected:
    static PiggyBankBuilding& Bank() { return All<PiggyBankBuilding>().First().Get<PiggyBankBuilding>(); }

    /// An entity on a new object of the level.
    static ecs::Entity Place(Vector3 position) {
        auto& object = GameObject::Create("Thing", *Scenes::FindObject("Level")).AddComponent<EcsEntitySceneObject>();
        object.GetTransform().SetPosition(position);
        // The factory call has to come before the return, since it gives the object the entity
        // that is handed back.
        Host().Factory().CreateEntityForEntitySceneObject(object);
        return object.Entity;
    }
    static Transform& TransformOf(ecs::Entity entity) {
        return entity.Get<EcsEntitySceneObjectRef>().Value->GetTransform();
    }
};

TEST_F(BuildingsTest, ThePiggyBankStartsFullPaysOnATapAndKeepsWhatItHolds) {
    Boot(SkipStory);
    play->Run(1);
    play->ExpectHidden("PiggyBank/Pig");
    Runtime().UpgradeLevels[UpgradeType::ProfitGeneratorBuilding] = 1;
    play->Run(1.5);
    play->ExpectVisible("PiggyBank/Pig");
    play->ExpectVisible("PiggyBankCounter");

    const LargeNumber cap = Config().Upgrades().ProfitGeneratorBuilding.Item(1).MaxProfit;
    const LargeNumber before = Runtime().SoftCurrency();
    play->Tap("PiggyBank");
    // The bank was bought only a moment ago, so a payout of the whole cap shows that it starts
    // full and does not have to earn its first filling.
    EXPECT_EQ(Runtime().SoftCurrency(), before + cap);
    EXPECT_EQ(Bank().CurrentProfit, 0);

    Bank().CurrentProfit = 123;
    // The level change and the new boot rebuild the scene, so the 123 can come back only from what
    // was saved.
    GoToLevel(1);
    Boot();
    play->Run(1);
    EXPECT_EQ(Bank().CurrentProfit, 123);
    play->ExpectVisible("PiggyBank/Pig");
}

TEST_F(BuildingsTest, ThePiggyBankFillsWithTheLongTermIncomeUpToItsCap) {
    Boot(SkipStory);
    Runtime().UpgradeLevels[UpgradeType::ProfitGeneratorBuilding] = 1;
    play->RunFrames(3);
    const auto& upgrade = Config().Upgrades().ProfitGeneratorBuilding.Item(1);
    const auto earn = [&](LargeNumber perSecond) {
        for (int frame = 0; frame < 120; ++frame) {
            // The rate is written again before each frame, because the game keeps its own running
            // average in this field and would replace a value set only once.
            Progress().LongTermAverageProfitPerSecond = perSecond;
            play->RunFrames();
        }
    };

    Bank().CurrentProfit = 0;
    earn(100);
    // The 120 frames are two seconds, so 100 a second makes 200 before the multiplier. The
    // tolerance of 26 allows for about a quarter of a second of income more or less.
    EXPECT_NEAR(Bank().CurrentProfit.ToDouble(), 200 * upgrade.Multiplier, 26 * upgrade.Multiplier);
    earn(1e30);
    // At 1e30 a second the income goes far beyond the cap, and the bank must then hold the cap
    // exactly.
    EXPECT_EQ(Bank().CurrentProfit, upgrade.MaxProfit);
}

TEST_F(BuildingsTest, TheBaseKeepsItsLastLookAndOpensTheMobUpgrades) {
    Boot([](SaveData& saveData) {
        SkipStory(saveData);
        saveData.PrestigeLevel = 9;
    });
    play->Run(1);
    play->ExpectVisible("BaseBuilding/Castle");
    play->ExpectHidden("BaseBuilding/Tent");

    play->Tap("BaseBuilding");
    play->Run(1);
    play->ExpectVisible("MobsPanel");
    EXPECT_EQ(Scenes::FindObject("Castle")->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(BuildingsTest, APlaceNoticesAnAgentOnItsBorderOnceAndSwellsUntilItHasLeft) {
    Boot(SkipStory);
    const ecs::Entity place = Place({});
    place.Set(InteractionPlace{.ShapeType = InteractableShapeType::Rectangle, .InteractionQuad = {2, 4}});
    place.Set(InteractionPlaceAnimation{.ScaleTransform = TransformOf(place), .ScaleBounceFactor = 2});
    // The rectangle of 2 by 4 reaches 1 along x and 2 along z from its centre, so the agent stands
    // right on a corner. Its height of 5 shows that only the ground plane counts.
    const ecs::Entity agent = Place({1, 5, -2});
    agent.Set(InteractionAgent{.Transform = TransformOf(agent)});

    play->RunFrames();
    EXPECT_TRUE(agent.Has<InteractionStartedEvent>());
    play->RunFrames();
    // The event lasts for a single frame although the agent is still inside; the link to the place
    // is what stays.
    EXPECT_FALSE(agent.Has<InteractionStartedEvent>());
    EXPECT_THAT(agent.Get<InteractionAgent>().LinkedPlaceEntities, testing::ElementsAre(place));
    EXPECT_EQ(TransformOf(place).LocalScale(), Vector3(2, 1, 2));

    // This is 0.01 beyond the half width of 1. The place is still swollen to twice its size at
    // this moment, so its border does not grow with its look.
    TransformOf(agent).SetPosition({1.01f, 0, 0});
    play->RunFrames(2);
    EXPECT_EQ(agent.Get<InteractionAgent>().InteractionTime, 0);
    EXPECT_EQ(TransformOf(place).LocalScale(), Vector3(1));
}

TEST_F(BuildingsTest, AGlowComesAndGoesWithItsTag) {
    Boot(SkipStory);
    const ecs::Entity owner = Place({3, 0, 0});
    owner.Set(GlowEffectOwner{.Transform = TransformOf(owner), .GlowEffectId = TemplateId::VfxCoinSplash});
    owner.Ensure<GlowEffect>();
    play->RunFrames(2);
    // The handle is copied while the glow exists, so that it can still be asked whether it is
    // alive once the tag is gone.
    const ecs::Entity glow = owner.Get<GlowEffectOwner>().GlowEffectEntity;
    EXPECT_EQ(TransformOf(glow).Position(), Vector3(3, 0, 0));

    owner.Remove<GlowEffect>();
    play->RunFrames();
    EXPECT_FALSE(glow.IsAlive());
}

using ProgressionTest = GameTest;

TEST_F(ProgressionTest, TheStartMoneyIsGivenOnce) {
    Boot();
    const LargeNumber tickets = Runtime().TicketsCurrency();
    EXPECT_GT(tickets, 0);
    // The second boot finds the save of the first, so a grant that is not remembered would raise
    // the balance again.
    Boot();
    EXPECT_EQ(Runtime().TicketsCurrency(), tickets);
}

TEST_F(ProgressionTest, TheNextLevelIsFlaggedAtItsPriceButNeverBeyondTheMap) {
    Boot(SkipStory);
    const LargeNumber price = Config().LevelsEconomics().Levels[1].UnlockPrice;
    const auto isFlaggedWith = [&](LargeNumber balance) {
        Runtime().SetSoftCurrency(balance);
        play->RunFrames();
        return Runtime().CanUnlockNextLevel;
    };
    EXPECT_FALSE(isFlaggedWith(price - 1));
    // A balance equal to the price is enough; one coin less is not.
    EXPECT_TRUE(isFlaggedWith(price));
    GoToLevel(4);
    // Level 4 is the last one, so there is no next price to reach and no balance may raise the
    // flag.
    EXPECT_FALSE(isFlaggedWith(1e300));
}

TEST_F(ProgressionTest, OnceScheduledTheHotKeysGrantOnlyTheFirstCheatOfAFrame) {
    Boot(SkipStory);
    // These systems are in a list of their own, so the test has to inject, initialise and run them
    // itself.
    ecs::SystemList debug(World(), "Debug");
    Host().Inject(debug.Add<HotKeySystem>().Add<TargetFpsSystem>().Add<TimeScaleDebugSystem>());
    debug.Init();
    const auto press = [&](std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) Input::PressKey(key);
        play->RunFrames();
        // Running the list after the game's frame leaves the requests it posts in the world for
        // the checks, as no later frame has had a chance to consume them.
        debug.Run();
    };

    press({KeyCode::Z, KeyCode::M, KeyCode::Digit3, KeyCode::S});
    // Of the grants pressed together only the mob level comes through and the balance stays 0. The
    // time scale and the save are no grants and work in the same frame.
    EXPECT_EQ(Runtime().UpgradeLevels[UpgradeType::MobsCount], 1);
    EXPECT_EQ(Runtime().SoftCurrency(), 0);
    EXPECT_EQ(All<ChangeTimeScaleRequest>().First().Get<ChangeTimeScaleRequest>().Tier, TimeScaleTier::Tier3);
    EXPECT_EQ(All<SaveProgressRequest>().Count(), 1);
    press({KeyCode::Comma});
    EXPECT_EQ(Runtime().SoftCurrency(), 1e6);
}

}  // namespace
}  // namespace game
