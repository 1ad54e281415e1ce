#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

class PlayerSettingsService;

/// Offers a day without adverts, and some money, for watching videos. It does not wait for an answer.
class NoAds24HoursScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::NoAds24Hours; }
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreenWithAnimation, closeButton, watchAdsButton, noAds24TimeLeftLabel, watchedAdsCountLabel,
                     bonusLabel)

private:
    void OnEnable() override;
    void OnDisable() override { listeners.Clear(); }

    void RequestVideo() const;

    Ref<Button> closeButton;
    Ref<Button> watchAdsButton;
    Ref<Label> noAds24TimeLeftLabel;
    Ref<Label> watchedAdsCountLabel;
    Ref<Label> bonusLabel;
    Ref<PlayerSettingsService> playerSettingsService;
    bool isShow = false;
};

}  // namespace game
