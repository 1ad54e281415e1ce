#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

/// Celebrates a prestige. Closing it takes the player back to the first level.
class PrestigeUpScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::PrestigeUp; }
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, closeButton, rewardLabel)

private:
    void CloseButton_OnClick();

    Ref<Button> closeButton;
    Ref<Label> rewardLabel;
};

}  // namespace game
