/*
 * Keeps a pop-up open until a retry finds the device online, then requests the main gameplay state
 * and closes. A retry leaves at once if the network is reachable; otherwise a routine checks it
 * frame by frame for a limited time. If that runs out, the screen stays and the player can try
 * again.
 */
#include "game/screens/popups/no_internet_screen.h"

#include "engine/base/time.h"
#include "engine/device/application.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/level_requests.h"
#include "game/data/service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {

REGISTER_COMPONENT(NoInternetScreen);

void NoInternetScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    uiService = Service<UiService>::Get();
}

float NoInternetScreen::Show() {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::NoInternetShow);
    return UiScreenWithAnimation::Show();
}

void NoInternetScreen::OnEnable() {
    // The last wait may have been cut short.
    loadingWheel->SetActive(false);
    OnClickWithSound(retryButton, [this] { RetryButton_OnClick(); });
}

void NoInternetScreen::RetryButton_OnClick() {
    if (Application::IsInternetReachable()) return ReturnToGameplay();
    StartRoutine(WaitForConnection());
}

Routine NoInternetScreen::WaitForConnection() {
    // Input is off during the wait so that another tap cannot start a second routine on the same
    // currentWaitingTime. EnableInput below must follow on either outcome.
    uiService->DisableInput(this);
    loadingWheel->SetActive(true);
    for (currentWaitingTime = 0; !Application::IsInternetReachable() && currentWaitingTime < MaxWaitingTime;
         currentWaitingTime += Time::Delta()) {
        co_await NextFrame();
    }
    loadingWheel->SetActive(false);
    uiService->EnableInput(this);
    // The loop also ends on the time limit, so the connection is checked again. World is tested
    // because frames have passed since the tap.
    if (World && Application::IsInternetReachable()) ReturnToGameplay();
}

void NoInternetScreen::ReturnToGameplay() {
    World->Post(ChangeGameplayStateRequest{GameplayState::MainGameplay});
    Close();
}

}  // namespace game
