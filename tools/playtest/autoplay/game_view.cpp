/*
 * Gathers the game's services and data into one bundle of references and answers the simulated
 * player's questions from it. Look refuses until a level is fully up, so the other methods can
 * rely on the services being there. The references show live values, so a view kept across frames
 * changes with the game.
 */
#include "playtest/autoplay/game_view.h"

#include "engine/scene/scenes.h"
#include "game/bridge/helpers/collections.h"
#include "game/core/game_controller.h"
#include "game/core/level/gameplay_ecs_controller.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/control_panel/control_panel_item.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/framework/ui_service.h"

namespace playtest {

using namespace game;

std::optional<GameView> GameView::Look() {
    // Has must come before Get, and both before the world is touched.
    if (!Service<GameController>::Has() || Service<GameController>::Get().State() != GameState::Gameplay) return {};
    auto* host = Scenes::FindComponent<GameplayEcsController>();
    if (!host || !host->IsInitied()) return {};

    GameDataProvider& data = Service<GameDataProvider>::Get();
    return GameView{data.StaticData(),         data.RuntimeData(),         data.SaveData(),
                    Service<UiService>::Get(), Service<HudService>::Get(), host->World()};
}

const LevelEconomicsData* GameView::NextLevel() const {
    // On a map of 10 cells, level index 8 gives entry 9, and index 9 gives null. The economics
    // table needs an entry for each cell of the map, as `at` throws otherwise.
    const int next = Progress.LevelIndex + 1;
    return next < std::ssize(Config.LevelsMap().MapCells) ? &Config.LevelsEconomics().Levels.at(next) : nullptr;
}

HudElementType GameView::OpenPanel() const {
    const ControlPanelItem* item = ControlPanelHudElement::Of(Hud).CurrentControlPanelItem();
    return item ? item->ShowHudElement() : HudElementType::None;
}

bool GameView::CanOpen(HudElementType panel) const {
    // The mobs panel needs no entry among the opened items.
    return Hud.IsHudElementVisible(HudElementType::ControlPanel) &&
           (panel == HudElementType::UpgradesMobs || Contains(Progress.OpenedControlItems, panel));
}

QuestId GameView::QuestToClaim() const {
    // The earliest unclaimed quest in the completed list wins.
    for (const QuestId id : Story().CompletedQuestsIds) {
        if (!Contains(Story().ClaimedQuestsIds, id)) return id;
    }
    return QuestId::None;
}

}  // namespace playtest
