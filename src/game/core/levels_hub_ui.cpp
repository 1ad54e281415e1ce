/*
 * Builds the level buttons from the configured scene paths and turns a click into a stored level
 * index and a request for gameplay. The index is the only thing handed over, so a button's
 * position must match the level's position in the list.
 */
#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_controller.h"
#include "game/data/config/game_flow_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/data/static_data.h"

namespace game {
namespace {

/// The levels hub: a button for every level scene, which goes straight there.
class LevelsHubUi final : public Behaviour {
public:
    FIELDS(levelsContent, selectLevelButtonTemplate)

private:
    void Start() override {
        const auto& levels = Service<GameDataProvider>::Get().StaticData().GameFlow().LevelsScenesPaths;
        for (int index = 0; index < std::ssize(levels); ++index) {
            auto& button = selectLevelButtonTemplate.Instantiate<Button>(*levelsContent);
            button.Object().GetComponentInChildren<Label>()->SetText(levels[index]);
            // The index is captured by value, since the loop variable is gone by the time of a
            // click.
            listeners += button.Clicked.Connect([index] { GoToLevel(index); });
        }
    }

    static void GoToLevel(int index) {
        // Must come before the state change, because GameplayController::OnEnter reads LevelIndex
        // to choose the scene.
        Service<GameDataProvider>::Get().SaveData().LevelIndex = index;
        Service<GameController>::Get().ChangeGameState({GameState::Gameplay});
    }

    Ref<GameObject> levelsContent;
    Template selectLevelButtonTemplate;
    Connections listeners;
};
REGISTER_COMPONENT(LevelsHubUi);

}  // namespace
}  // namespace game
