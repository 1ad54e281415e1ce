#pragma once

#include "game/ui/framework/hud_element.h"

namespace game {

/// The number of the level.
class LevelNumberHudElement final : public HudElement {
public:
    void UpdateView() override;

    FIELDS(levelNumberText)

private:
    Ref<Label> levelNumberText;
};

/// A line for whoever tunes the game: the money spent on upgrades, and the level's index.
class StatsHudElement final : public HudElement {
public:
    FIELDS(statsText)

private:
    void Update() override;

    Ref<Label> statsText;
};

}  // namespace game
