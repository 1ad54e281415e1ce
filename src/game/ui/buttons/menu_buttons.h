#pragma once

#include "game/ui/framework/hud_element.h"

namespace game {

class WarningPointer;

/// The button that opens the settings.
class SettingsHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;

    FIELDS(settingsButton)

private:
    Ref<Button> settingsButton;
};

/// The button that opens the map, marked while the next level can be paid for.
class LevelsMapHudElement final : public HudElement {
public:
    void Init(const LevelContext& level) override;

    FIELDS(mapButton, warningPointer)

private:
    void Update() override;

    Ref<Button> mapButton;
    Ref<WarningPointer> warningPointer;
};

}  // namespace game
