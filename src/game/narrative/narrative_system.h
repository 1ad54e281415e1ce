/*
 * Declares the system that drives a level's story. Init prepares the saved progress and the
 * lookups, after which Run advances the current period through the context that Story builds
 * afresh for each call. The injected data and services are shared with the rest of the game.
 */
#pragma once

#include <optional>

#include "engine/ecs/system.h"
#include "game/economy/offline/offline_reward.h"
#include "game/narrative/story_context.h"

namespace game {

/// Runs the level's story: its sequences, its quests and its tutorials.
class NarrativeSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;
    void Destroy() override;

    /// Empty when the level has no story for the current period.
    std::optional<StoryContext> Story() const;

private:
    void CollectTutorialButtons();
    void ResetWorkingState() const;
    void EnterFirstPeriod() const;
    void IndexQuests(const NarrativePeriod& period) const;
    void CheckAndIndexSequences(const NarrativePeriod& period) const;
    void ReopenPrerequisites(const NarrativePeriod& period) const;
    static void ApplyObjectSwitches(const NarrativePeriod& period);

    ecs::Inject<UiService> uiService;
    ecs::Inject<HudService> hudService;
    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const GameplaySceneData> sceneData;
    ecs::Inject<ecs::World> world;
    ecs::Filter<With<OfflineReward>> offlineRewards;

    // Holds the Narrative marker from Init to Destroy, and the data of the action that is being
    // waited for.
    ecs::Entity narrativeEntity;
    std::map<TutorialButtonId, Ref<TutorialButton>> tutorialButtons;
    // Taken in Init; the context's LevelTime counts from it.
    double levelStartTime = 0;
};

}  // namespace game
