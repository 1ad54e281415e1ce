/*
 * Chooses what a reward button shows: a ticket if there is one, or else whether a video is ready.
 * While enabled it follows clicks, failed videos and currency changes, and all of them end in
 * ChangeState, which switches the contents.
 */
#include "game/services/ads/ads_button.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/services/ads/ads_service.h"

namespace game {
namespace {

RuntimeData& LiveData() {
    return Service<GameDataProvider>::Get().RuntimeData();
}

AdsButtonState VideoState() {
    return Service<AdsService>::Get().IsAdsEnable() ? AdsButtonState::NotAds : AdsButtonState::WatchAds;
}

}  // namespace

REGISTER_COMPONENT(AdsButton);

void AdsButton::OnEnable() {
    // A screen that is authored active wakes with the boot scene, before there are any services.
    if (!Service<AdsService>::Has()) return;

    Refresh();
    listeners += button->Clicked.Connect([this] { OnClick(); });
    listeners += Service<AdsService>::Get().OnRewardedVideoFailed.Connect([this] { Refresh(); });
    listeners += LiveData().OnCurrencyUpdate.Connect([this](CurrencyType currency) {
        // Other currencies matter only while a ticket is on show, so earning cash does not refresh
        // a button that offers a video.
        if (currency == CurrencyType::Tickets || stateType == StateType::FreeTickets) Refresh();
    });
}

void AdsButton::OnDisable() {
    // Without this, enabling it again in the same state would count as no change.
    ChangeState(StateType::None);
    listeners.Clear();
}

void AdsButton::ChangeState(StateType state) {
    const StateType previous = std::exchange(stateType, state);
    if (previous == state) return;

    const bool keepsFlag = state == StateType::None || state == StateType::Free;
    // Going to None or Free leaves the button's flag as its screen set it, unless WatchAds had
    // disabled it. NotAds to Free touches nothing, while WatchAds to Free enables it again.
    if (previous == StateType::WatchAds || !keepsFlag) button->SetInteractable(state != StateType::WatchAds);
    for (const ContentData& content : contents) content.Context->SetActive(content.StateType == state);
}

void AdsButton::Refresh() {
    ChangeState(LiveData().TicketsCurrency() != 0 ? StateType::FreeTickets : VideoState());
}

void AdsButton::OnClick() {
    if (stateType == StateType::FreeTickets) {
        // The click may have spent the last ticket, so the tickets are counted again. Free is left
        // alone, as a screen has set it.
        Refresh();
    } else if (stateType != StateType::Free) {
        ChangeState(VideoState());
    }
}

}  // namespace game
