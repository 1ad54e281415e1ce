#pragma once

#include "engine/base/large_number.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

/// What one prestige stage multiplies profit by, and what reaching it pays.
class PrestigeInfoView final : public Component {
public:
    void Init(float multiplayer, const LargeNumber& reward, int stage);

    FIELDS(stageLabel, mobImage, infoLabel)

private:
    Ref<Label> stageLabel;
    Ref<Image> mobImage;
    Ref<Label> infoLabel;
};

/// Sets this prestige stage beside the next, and trades the run's money and upgrades for it.
class PrestigeScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::Prestige; }
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, closeButton, buyPrestigeButton, buyPrestigeLabel, lockPrestige, lockPrestigeLabel,
                     currentPrestigeInfoViews, nextPrestigeInfoViews)

private:
    void ShowStage(PrestigeInfoView& view, int stage) const;
    void ShowPrice();

    void BuyPrestigeButton_OnClick();
    void ResetRun();

    Ref<Button> closeButton;
    Ref<Button> buyPrestigeButton;
    Ref<Label> buyPrestigeLabel;
    Ref<GameObject> lockPrestige;
    Ref<Label> lockPrestigeLabel;
    Ref<PrestigeInfoView> currentPrestigeInfoViews;
    Ref<PrestigeInfoView> nextPrestigeInfoViews;
};

}  // namespace game
