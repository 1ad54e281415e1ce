/*
 * Defines the quest kinds that content can place in a period. Each turns the game's state into a
 * current count and a total, and UpdateQuests completes the quest once the first reaches the
 * second. The counts are worked out anew from the save, the runtime data and the static data, so
 * the quests hold nothing but their authored goals.
 */
#include "engine/scene/component_type.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/progression/prestige_price.h"
#include "game/narrative/quests/quest.h"
#include "game/narrative/story_context.h"

namespace game {
namespace {

// Amounts can outgrow an int, so the conversion saturates instead of overflowing.
int ToCount(LargeNumber amount) {
    return SaturateTo<int>(amount.ToDouble());
}

// Counts the present balance, not all that was ever earned, so spending lowers it. Once the quest
// has completed, spending no longer matters.
QuestProgressData SavingUp(const StoryContext& story, LargeNumber price) {
    return {ToCount(story.RuntimeData.SoftCurrency()), ToCount(price)};
}

/// Never completes.
class DummyQuest final : public Quest {
public:
    // 0 never reaches 1, so the quest stays active once started.
    QuestProgressData CountProgress(const StoryContext&) const override { return {0, 1}; }
};
REGISTER_COMPONENT(DummyQuest);

/// Push the whole first crowd into the hole.
class PushMobsQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        const int total = story.StaticData.Upgrades().MobsInitialCount;
        // The save holds how many are still left: with 30 at first and 12 left, this gives 18 of
        // 30.
        return {total - story.SaveData.CurrentMobsInitialCount, total};
    }
};
REGISTER_COMPONENT(PushMobsQuest);

/// Have that many levels of these upgrades together.
class UpgradeFromListQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        int sum = 0;
        // Levels 3 and 4 give 7 towards LevelsSum. A type listed twice counts twice, and at()
        // throws for one that has no level entry.
        for (const UpgradeType type : UpgradeTypes) sum += story.RuntimeData.UpgradeLevels.at(type);
        return {sum, LevelsSum};
    }

    std::vector<UpgradeType> UpgradeTypes;
    int LevelsSum = 0;
    FIELDS_WITH_BASE(Quest, UpgradeTypes, LevelsSum)
};
REGISTER_COMPONENT(UpgradeFromListQuest);

/// Have that balance.
class CollectCurrencyQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        return {ToCount(story.RuntimeData.GetCurrencyValue(CurrencyType)), Value};
    }

    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    int Value = 0;
    FIELDS_WITH_BASE(Quest, CurrencyType, Value)
};
REGISTER_COMPONENT(CollectCurrencyQuest);

/// Save up for a level.
class CollectLevelCurrencyQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        const auto& levels = story.StaticData.LevelsEconomics().Levels;
        // The index is authored by hand, so it is checked before use: three levels allow 0 to 2.
        // std::ssize is signed, which keeps the comparison with an int sound.
        if (LevelIndex < 0 || LevelIndex >= std::ssize(levels)) {
            throw ContentError(Where(), fmt::format("expected the index of a priced level, found {}", LevelIndex));
        }
        return SavingUp(story, levels[LevelIndex].UnlockPrice);
    }

    int LevelIndex = 0;
    FIELDS_WITH_BASE(Quest, LevelIndex)
};
REGISTER_COMPONENT(CollectLevelCurrencyQuest);

/// Save up for the next prestige.
class CollectPrestigeCurrencyQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        // The price is asked for on each count, so the total follows it if it changes while the
        // quest is active.
        return SavingUp(story, NextPrestigePrice(story.StaticData, story.RuntimeData));
    }
};
REGISTER_COMPONENT(CollectPrestigeCurrencyQuest);

/// Reach a prestige level.
class PrestigeQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override {
        // The first is the level the player has reached, the second the authored goal.
        return {story.SaveData.PrestigeLevel, PrestigeLevel};
    }

    int PrestigeLevel = 0;
    FIELDS_WITH_BASE(Quest, PrestigeLevel)
};
REGISTER_COMPONENT(PrestigeQuest);

/// Has no rule, so it cannot be started.
class BuySkinQuest final : public Quest {};
REGISTER_COMPONENT(BuySkinQuest);

}  // namespace
}  // namespace game
