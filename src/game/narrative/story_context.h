#pragma once

#include <map>

#include "engine/ecs/filter.h"
#include "engine/ecs/world.h"
#include "game/data/fwd.h"
#include "game/save/save_data.h"
#include "game/ui/tutorial/tutorial_button.h"

namespace game {

class GameAnalyticsService;
class HudService;
class NarrativePeriod;
class UiService;

/// What the story can see and touch in one frame. Every action, trigger, quest and tutorial has its own rule over it.
struct StoryContext {
    NarrativeProgress& Progress() const { return SaveData.NarrativeProgress; }

    const NarrativePeriod& Period;
    const game::StaticData& StaticData;
    game::RuntimeData& RuntimeData;
    game::SaveData& SaveData;
    ecs::World& World;
    /// Carries whatever the current action waits for.
    ecs::Entity NarrativeEntity;
    UiService& Ui;
    HudService& Hud;
    GameAnalyticsService& Analytics;
    const std::map<TutorialButtonId, Ref<TutorialButton>>& TutorialButtons;
    /// Seconds since the level started.
    double LevelTime = 0;
};

}  // namespace game
