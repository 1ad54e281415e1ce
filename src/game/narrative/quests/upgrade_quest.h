#pragma once

#include "game/data/ids/upgrade_type.h"
#include "game/narrative/quests/quest.h"

namespace game {

/// Buy the levels from LevelFrom to LevelTo.
class UpgradeQuest final : public Quest {
public:
    QuestProgressData CountProgress(const StoryContext& story) const override;

    game::UpgradeType UpgradeType = game::UpgradeType::None;
    int LevelFrom = 0;
    int LevelTo = 0;
    FIELDS_WITH_BASE(Quest, UpgradeType, LevelFrom, LevelTo)
};

}  // namespace game
