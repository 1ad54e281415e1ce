/*
 * Plays the equipment feature from the save through the panels to the hats on the mobs and the
 * money they bring. Tests start the game with a chosen inventory and slots, then act either by
 * tapping as a player would or by calling the service directly. Results are read in three places
 * that must agree: the summed characteristics, the objects attached to the mobs, and the preview
 * mob in the panel. Starting the game again without a save setup checks that the state was kept.
 */
#include "engine/assets/localization.h"
#include "game/bridge/entity_scene_object.h"
#include "game/data/config/rewards_data.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/game_test.h"
#include "game/gameplay/visuals/visual_equipment.h"
#include "game/screens/effects/ui_preview_mob.h"
#include "game/ui/equipment/characteristic_texts.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;
using enum EquipmentCharacteristicType;

class EquipmentTest : public GameTest {
protected:
    static constexpr int MobsCount = 20;

    // Inventory and slots go into the save unchecked, so a test can also pass combinations that
    // contradict each other, such as a slot naming an item that does not exist.
    void BootWith(const std::vector<EquipmentSaveContent>& inventory,
                  const std::vector<EquipmentSlotSaveContent>& slots = {}) {
        Boot([&](SaveData& save) {
            SkipStory(save);
            save.Upgrades = {{UpgradeType::MobsCount, MobsCount}};
            save.InventoryItems = inventory;
            save.EquippedItems = slots;
        });
    }

    /// Waits for it to come to rest first.
    void Tap(std::string_view path) {
        play->Wait(path);
        // The half second lets a panel that is still sliding stop, since a tap is aimed at where
        // the object is at that moment.
        play->Run(0.5);
        play->Tap(path);
        play->Run(0.5);
    }

    /// Drags the open panel's list up until the object can be tapped.
    void ScrollAndTap(std::string_view path) {
        // The drags are short, 8% of the screen height, so that the object is not carried past the
        // reachable area. After 20 of them the tap is tried regardless, and a missing object fails
        // there.
        for (int drag = 0; drag < 20 && !play->CanTap(path); ++drag) {
            play->Swipe({0.5f, 0.85f}, {0.5f, 0.77f}, 1);
            play->Run(1);
        }
        Tap(path);
    }

    void OpenChest() {
        Tap("RewardChestScreen/OpenButton");
        Tap("RewardChestScreen/ContinueButton");
    }

    /// The least that the balance rises by while mobs drop in, which leaves critical kills out.
    double PayOfAKill() {
        // Infinity is returned when nothing was earned within the 20 seconds, which makes the
        // comparisons of pay fail instead of passing on a zero.
        double least = std::numeric_limits<double>::infinity();
        for (int frame = 0; frame < 20 * playtest::Playtest::FrameRate; ++frame) {
            // Balances are compared frame by frame, so kills in different frames count separately.
            // Several in one frame give a larger rise, which the minimum discards as well.
            const LargeNumber before = Runtime().SoftCurrency();
            play->RunFrames();
            if (const double rise = (Runtime().SoftCurrency() - before).ToDouble(); rise > 0) {
                least = std::min(least, rise);
            }
        }
        return least;
    }

    // Gives the id of the first owned hat that raises one of the two sums entering the pay of a
    // mob, or NoItem. Other hats are passed over because their effect would not show in
    // PayOfAKill.
    static int FindHatThatPays() {
        for (const EquipmentSaveContent& owned : Progress().InventoryItems) {
            const EquipmentCharacteristicsValue& item = *Equipment().FindItem(owned.Id);
            for (const auto& [type, value] : item.CharacteristicValues) {
                if (item.Type == EquipmentType::Hat && (type == ProfitPerMob || type == AllProfit)) return owned.Id;
            }
        }
        return EquipmentService::NoItem;
    }

    static EquipmentService& Equipment() { return Service<EquipmentService>::Get(); }
    // The sums are factors, so 1 stands for no effect.
    static float Sum(EquipmentCharacteristicType type) { return Equipment().AppliedEquipmentCharacteristics.at(type); }

    /// For each mob, the names of what is on its head.
    static std::vector<std::string> Hats() {
        std::vector<std::string> hats;
        for (auto [entity, mob] : All<VisualEquipment>()) {
            // Names are joined without a separator: a bare mob gives an empty text, and two hats
            // at once give a text that equals neither name.
            std::string& names = hats.emplace_back();
            for (const GameObject* hat : mob.Slots->at(EquipmentType::Hat)->Children()) names += hat->Name();
        }
        // Each() accepts an empty list, so without this check a scene without mobs would satisfy
        // the expectations on hats.
        EXPECT_THAT(hats, Not(testing::IsEmpty()));
        return hats;
    }

    static auto PreviewHats() { return Scenes::FindComponent<UiPreviewMob>()->Object().Find("Mob/Hat")->Children(); }

    // The cap raises ProfitPerMob and the top hat does not, so swapping them shows whether the old
    // bonus was removed. The ids 0 and 1 are also the object names Item0 and Item1 in the panel.
    const EquipmentSaveContent cap{0, EquipmentId::BlueCap, RarityType::Common};
    const EquipmentSaveContent topHat{1, EquipmentId::Gentlemen, RarityType::Epic};
};

TEST_F(EquipmentTest, AHatFromAChestShowsOnEveryMobAndPaysAlsoAfterARestart) {
    Boot([](SaveData& save) {
        SkipStory(save);
        save.LevelIndex = 1;
        save.Upgrades = {{UpgradeType::MobsCount, MobsCount}};
    });
    // Has to be measured before any item is worn, as the later expectation multiplies this figure
    // by the sums.
    const double barePay = PayOfAKill();
    play->Wait("RewardChestWidget", Config().Rewards().FirstFreeChestTime);
    Tap("RewardChestWidget");
    OpenChest();
    EXPECT_THAT(Progress().InventoryItems, Not(testing::IsEmpty()));
    play->ExpectHidden("RewardChestWidget");

    Runtime().SetHardCurrency(1e6);
    Tap("BankToggle");
    // What a chest holds is not fixed, so chests are bought until a hat turns up whose effect can
    // be measured. The large gem balance set above pays for the repeats.
    do {
        ScrollAndTap("RewardChestGold/Buy");
        OpenChest();
    } while (FindHatThatPays() == EquipmentService::NoItem);

    Tap("EquipmentToggle");
    ScrollAndTap(fmt::format("Content/Item{}", FindHatThatPays()));
    Tap("EquipButton");
    ASSERT_THAT(PreviewHats(), SizeIs(1));
    const std::string hat = PreviewHats().front()->Name();
    // Both factors multiply: a bare pay of 10 with sums of 1.2 and 1.5 would give 18. The check
    // below makes sure that the hat changes the pay at all.
    const double pay = barePay * Sum(ProfitPerMob) * Sum(AllProfit);
    EXPECT_GT(pay, barePay);
    EXPECT_NEAR(PayOfAKill(), pay, pay * 1e-3);
    EXPECT_THAT(Hats(), Each(hat));

    const size_t itemsCount = Progress().InventoryItems.size();
    // Starting without a setup function continues from the stored progress, so items, hats and pay
    // must come back from there.
    Boot();
    EXPECT_THAT(Progress().InventoryItems, SizeIs(itemsCount));
    EXPECT_THAT(Hats(), Each(hat));
    EXPECT_NEAR(PayOfAKill(), pay, pay * 1e-3);
}

TEST_F(EquipmentTest, AHatIsWornSwappedKeptAndTakenOff) {
    BootWith({cap, topHat});
    Tap("EquipmentToggle");
    Tap("Content/Item0");
    Tap("EquipButton");
    EXPECT_GT(Sum(ProfitPerMob), 1);
    EXPECT_THAT(Hats(), Each("BlueCap"));
    play->ExpectVisible("Content/Item0/Worn");

    Tap("Content/Item1");
    Tap("EquipButton");
    // Putting on the second hat must take the first one's bonus away, not add to it.
    EXPECT_EQ(Sum(ProfitPerMob), 1);
    EXPECT_THAT(Hats(), Each("Gentlemen"));
    play->ExpectHidden("Content/Item0/Worn");
    EXPECT_THAT(PreviewHats(), ElementsAre(testing::Property(&GameObject::Name, "Gentlemen")));

    const float allProfit = Sum(AllProfit);
    Boot();
    EXPECT_THAT(Hats(), Each("Gentlemen"));
    Tap("EquipmentToggle");
    // The level changes while the panel is open, so the panel has to be opened again afterwards
    // and must still dress its preview mob just once.
    GoToLevel(0);
    EXPECT_EQ(Sum(AllProfit), allProfit);

    Tap("EquipmentToggle");
    EXPECT_THAT(PreviewHats(), SizeIs(1));
    // A worn item sits in its slot, hence the other path. The same button that puts an item on
    // takes a worn one off.
    Tap("HatSlot/Holder/Item1");
    Tap("EquipButton");
    EXPECT_EQ(Sum(AllProfit), 1);
    EXPECT_THAT(Hats(), Each(""));
    EXPECT_THAT(PreviewHats(), SizeIs(0));
    Tap("EquipmentPanel/CloseButton");
    play->ExpectHidden("EquipmentPanel");
}

TEST_F(EquipmentTest, NewMobsNeverCostANewHatWhileThePoolHasDressedOnes) {
    BootWith({cap}, {{0, cap.Id, EquipmentType::Hat}});
    // This is a copy, so the transform and the hat entity can still be followed after the mob's
    // own entity is gone.
    const VisualEquipment first = All<VisualEquipment>().First().Get<VisualEquipment>();
    const ecs::Entity hat = first.Equipment->at(EquipmentType::Hat);

    All<VisualEquipment>().First().Ensure<DestroyRequest>();
    // First the mob's object must go inactive, then active again, which means that the pool has
    // handed it to a new mob. Waiting for the second state alone would succeed at once.
    ASSERT_TRUE(play->RunUntil([&] { return !first.Transform->Object().IsActiveSelf(); }));
    ASSERT_TRUE(play->RunUntil([&] { return first.Transform->Object().IsActiveSelf(); }));
    play->RunFrames(2);

    // The hat entity from before is still alive, so the new mob took over the dressed object with
    // its hat.
    EXPECT_TRUE(hat.IsAlive());
    EXPECT_THAT(Hats(), Each("BlueCap"));
}

TEST_F(EquipmentTest, WhatTheSaveNamesButTheGameLacksCountsForNothing) {
    // Without a rarity this item matches nothing in the configuration. The second slot is wrong in
    // another way: it names id 1, which no item in the inventory has.
    const EquipmentSaveContent unknown{0, EquipmentId::BlueCap, RarityType::None};
    BootWith({unknown, {2, EquipmentId::Gentlemen, RarityType::Epic}},
             {{0, unknown.Id, EquipmentType::Hat}, {1, 1, EquipmentType::Amulet}});
    Tap("EquipmentToggle");
    EXPECT_THAT(Hats(), Each(""));
    EXPECT_EQ(Sum(ProfitPerMob), 1);
    play->ExpectHidden("Item0");

    Tap("Content/Item2");
    Tap("EquipButton");
    EXPECT_THAT(Hats(), Each("Gentlemen"));

    // The new item takes the id that the amulet slot still names.
    Equipment().AddEquipment(Equipment().GetEquipmentReward(RarityType::Rare));
    EXPECT_EQ(Progress().InventoryItems.back().Id, 1);
    Boot();
    // The stale amulet entry must not make the new item count as worn merely because the ids now
    // match.
    EXPECT_FALSE(Equipment().IsItemEquip(1));
}

TEST_F(EquipmentTest, AHatThatTheSavePutsInASecondSlotCountsOnceAndComesOff) {
    BootWith({cap}, {{0, cap.Id, EquipmentType::Hat}, {1, cap.Id, EquipmentType::Amulet}});
    // One call has to clear both slots. Had the cap been counted twice, part of its bonus would
    // remain in the sum.
    Equipment().UnequipItem(cap.Id);
    EXPECT_EQ(Sum(ProfitPerMob), 1);
    EXPECT_THAT(Equipment().EquipmentSlotSaveContents(),
                Each(testing::Field(&EquipmentSlotSaveContent::EquipmentId, EquipmentService::NoItem)));
}

TEST_F(EquipmentTest, NewItemsArePointedAtUntilTappedOrSeen) {
    BootWith({cap});
    // The cap comes from the save and has no mark. The two items added here do: tapping clears the
    // mark of the first, and closing and reopening the panel clears that of the second.
    for (int i = 0; i < 2; ++i) Equipment().AddEquipment(Equipment().GetEquipmentReward(RarityType::Common));
    Tap("EquipmentToggle");
    play->ExpectHidden("Item0/Corner");
    play->ExpectVisible("Item1/Corner");

    Tap("Item1");
    Tap("EquipItemScreen/Window/CloseButton");
    play->ExpectHidden("Item1/Corner");
    play->ExpectVisible("Item2/Corner");

    Tap("EquipmentPanel/CloseButton");
    Tap("EquipmentToggle");
    play->ExpectHidden("Item2/Corner");
}

TEST_F(EquipmentTest, EveryItemCanBeWonAndWornAndLeavesNoTrace) {
    BootWith({});
    const auto bare = DescribeSums(Equipment().AppliedEquipmentCharacteristics);
    // No item carries the id None, so it is entered by hand to let the list be compared with all
    // values of the enum.
    std::vector<EquipmentId> seen{EquipmentId::None};
    for (const EquipmentCharacteristicsValue& item : Config().Equipment().Characteristics.Values) {
        SCOPED_TRACE(fmt::format("{}", item.Id));
        const EquipmentVisualValue& visual = Equipment().GetEquipmentVisual(item.Id);
        EXPECT_TRUE(visual.Icon && Localization::Has(visual.NameLocalizationKey));
        seen.push_back(item.Id);

        Equipment().AddEquipment({{}, item.Id, item.RarityType});
        // EquipItem takes no argument and acts on the selected item, so the selection must come
        // first. The id is read back from the inventory because none was given when adding.
        Equipment().SelectedEquipItem(Progress().InventoryItems.back().Id);
        Equipment().EquipItem();
        play->RunFrames(2);
        if (item.Type == EquipmentType::Hat) {
            EXPECT_THAT(Hats(), Not(Contains("")));
        }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(EnumValues<EquipmentId>()));

    // This also goes over items that a later one has already replaced, so taking off something
    // that is not worn must leave the sums alone.
    for (const EquipmentSaveContent& item : Progress().InventoryItems) Equipment().UnequipItem(item.Id);
    EXPECT_EQ(DescribeSums(Equipment().AppliedEquipmentCharacteristics), bare);
}

}  // namespace
}  // namespace game
