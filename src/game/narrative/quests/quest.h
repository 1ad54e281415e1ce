#pragma once

#include <string>

#include "engine/base/large_number.h"
#include "game/data/ids/currency_type.h"
#include "game/narrative/triggers.h"
#include "game/save/narrative_progress.h"

namespace game {

/// A task with a reward. Each kind counts its own progress.
class Quest : public Component {
public:
    /// Throws for a kind that has no rule.
    virtual QuestProgressData CountProgress(const StoryContext& story) const;

    QuestId Id = QuestId::None;
    /// The first trigger below it, which starts it.
    Ref<NarrativeTrigger> Trigger;
    /// A localization key.
    std::string HudText;
    /// The number of a sprite that texts can show.
    int IconIndex = 0;
    CurrencyType RewardCurrencyType = CurrencyType::Soft;
    LargeNumber CurrencyReward;
    /// It takes its turn in the tracker. The others are only listed in the panel.
    bool IsLinear = false;

    FIELDS(Id, HudText, IconIndex, RewardCurrencyType, CurrencyReward, IsLinear)
    void OnLoaded(const Content& source);
};

/// Starts the quests that are due, counts their progress and completes them. The quests panel pays for them.
void UpdateQuests(const StoryContext& story);

}  // namespace game
