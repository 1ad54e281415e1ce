#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

/// Says that there is no video to watch. Other notices that only need closing derive from it.
class NoVideoRewardAvailableScreen : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::NoVideoRewardAvailable; }

    FIELDS_WITH_BASE(UiScreenWithAnimation, closeButton)

private:
    void OnEnable() final { OnClick(closeButton, Close); }
    void OnDisable() final { listeners.Clear(); }

    Ref<Button> closeButton;
};

class PurchaseCompleteScreen final : public NoVideoRewardAvailableScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::PurchaseComplete; }
};

class PurchaseFailedScreen final : public NoVideoRewardAvailableScreen {
public:
    UiScreenType ScreenType() const override { return UiScreenType::PurchaseFailed; }
};

/// Announces an advert break and what it pays. Whoever opens it closes it.
class InterstitialShowScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::InterstitialShow; }
    float Show() override;

    FIELDS_WITH_BASE(UiScreenWithAnimation, rewardLabel)

private:
    Ref<Label> rewardLabel;
};

}  // namespace game
