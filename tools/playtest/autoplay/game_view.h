#pragma once

#include "engine/ecs/filter.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"

namespace game {
class HudService;
class UiService;
struct LevelEconomicsData;
}  // namespace game

namespace playtest {

/// What the simulated player knows of a running level. It is good until that level is left.
struct GameView {
    /// Nothing while the game starts or changes levels.
    static std::optional<GameView> Look();

    const game::NarrativeProgress& Story() const { return Progress.NarrativeProgress; }
    int LevelOf(game::UpgradeType type) const { return Live.UpgradeLevels.at(type); }
    /// Null on the last level.
    const game::LevelEconomicsData* NextLevel() const;
    /// None while no panel is open.
    game::HudElementType OpenPanel() const;
    /// The control panel is there, and that toggle is not locked.
    bool CanOpen(game::HudElementType panel) const;
    /// A completed quest whose reward waits, or None.
    game::QuestId QuestToClaim() const;

    template <class... Components>
    auto All() const {
        return engine::ecs::Filter<engine::With<Components...>>(World);
    }

    const game::StaticData& Config;
    const game::RuntimeData& Live;
    const game::SaveData& Progress;
    const game::UiService& Ui;
    const game::HudService& Hud;
    engine::ecs::World& World;
};

}  // namespace playtest
