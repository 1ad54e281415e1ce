/*
 * Declares a pop-up whose listeners live from OnEnable to OnDisable, and whose retry may run on
 * over several frames as a routine.
 */
#pragma once

#include "game/ui/framework/ui_screen.h"

namespace game {

class UiService;

/// Holds the game up until the device is online again.
class NoInternetScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::NoInternet; }
    void Init(const LevelContext& level) override;
    float Show() override;

    FIELDS_WITH_BASE(UiScreenWithAnimation, retryButton, loadingWheel)

private:
    // Compared with a sum of frame times: at 0.5 a frame, the wait ends after six frames.
    static constexpr float MaxWaitingTime = 3;

    void OnEnable() override;
    void OnDisable() override { listeners.Clear(); }

    void RetryButton_OnClick();
    Routine WaitForConnection();
    void ReturnToGameplay();

    Ref<Button> retryButton;
    Ref<GameObject> loadingWheel;
    Ref<UiService> uiService;
    // Set back to zero at the start of each wait, so a retry gets the full time.
    float currentWaitingTime = 0;
};

}  // namespace game
