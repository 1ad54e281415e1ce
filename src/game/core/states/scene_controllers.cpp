/*
 * Loads and unloads the scenes behind the gameplay and hub states, and drives the title screen's
 * progress during the first load.
 */
#include "game/core/states/scene_controllers.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/data/config/game_flow_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/screens/title/title_screen.h"

namespace game {
namespace {

constexpr auto LevelsHubScene = "Game/Scenes/LevelsHub";

// A null operation counts as finished.
Routine Finish(SceneOperation operation) {
    while (operation && !operation->IsDone) co_await NextFrame();
}

void Dismiss(TitleScreen& title) {
    title.UpdateProgress(1);
    // The extra tenth lets the hiding end first: a hide of 0.5 seconds destroys the title after
    // 0.55.
    DelayedCall(title, title.Hide() * 1.1f, [&title] { title.Object().Destroy(); });
}

}  // namespace

Routine GameplayController::OnEnter() {
    GameDataProvider& data = Service<GameDataProvider>::Get();
    const Ref<TitleScreen> title = Scenes::FindComponent<TitleScreen>();
    const SceneOperation load =
        Scenes::Load(data.SaveData().LevelIndex + data.StaticData().GameFlow().FirstLevelSceneIndex);

    while (!load->IsDone) {
        // Loading fills the bar from 0.25 to 1, so half a load shows 0.625. On later loads the
        // title is already destroyed.
        if (title) title->UpdateProgress(0.25f + 0.75f * load->Progress);
        co_await WaitForSeconds(0.02f);
    }
    if (title) Dismiss(*title);
}

Routine GameplayController::OnLeave() {
    // The scene is looked up by name because LevelIndex may already point to the next level.
    int buildIndex = -1;
    for (const auto& scene : Scenes::Loaded()) {
        if (scene->Name().starts_with("Lev")) buildIndex = scene->BuildIndex();
    }
    return Finish(Scenes::Unload(buildIndex));
}

Routine LevelsHubController::OnEnter() {
    return Finish(Scenes::Load(LevelsHubScene));
}

Routine LevelsHubController::OnLeave() {
    return Finish(Scenes::Unload(LevelsHubScene));
}

}  // namespace game
