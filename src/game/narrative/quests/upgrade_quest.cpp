/*
 * Counts the levels bought within a range, both ends included: from 3 to 5, level 4 gives 2 of 3.
 */
#include "game/narrative/quests/upgrade_quest.h"

#include "engine/scene/component_type.h"
#include "game/data/runtime_data.h"
#include "game/narrative/story_context.h"

namespace game {

REGISTER_COMPONENT(UpgradeQuest);

QuestProgressData UpgradeQuest::CountProgress(const StoryContext& story) const {
    return {story.RuntimeData.UpgradeLevels.at(UpgradeType) - LevelFrom + 1, LevelTo - LevelFrom + 1};
}

}  // namespace game
