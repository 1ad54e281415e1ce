/*
 * Runs the gift choice through a Gift entity in the level's world. Taking the reward posts one,
 * and Update waits until it is marked as claimed before opening the chest. Declining posts a Gift
 * of its own and closes the screen. A pending Gift blocks further clicks on the reward button, so
 * each way out has to clear it.
 */
#include "game/screens/day/day_completed_screen.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/save/save_data.h"
#include "game/services/ads/ad_placement.h"
#include "game/services/ads/ads_button.h"
#include "game/services/ads/ads_components.h"

namespace game {
namespace {

constexpr float IconMargin = 80;
constexpr float MinLabelWidth = 200;
constexpr float MaxLabelWidth = 700;

constexpr float SkipDelay = 3;
constexpr float SkipAlpha = 0.7f;
constexpr float SkipFadeInTime = 0.25f;
constexpr float SkipFadeOutTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(DayCompletedScreen);

void DayCompletedScreen::Init(const LevelContext& level) {
    ChestScreen::Init(level);
    giftsFilter = ecs::Filter<With<Gift>>(level.World);
    OnClick(noTnxButton, [this] { NoTnxButton_OnClick(); });
}

float DayCompletedScreen::Show() {
    const float duration = ChestScreen::Show();
    const NarrativeGift* gift = SaveData->NarrativeProgress.ActiveGift.Get();
    // With no gift the chest is empty and free, so that there is still a way out.
    isFree = !gift || gift->IsFree;
    if (gift) {
        for (const auto& item : gift->GiftData.GiftItemDatas) AddCard(item->GiftItemSprite, item->GetLabel());
    }
    // Stops a fade left from an earlier showing before a new one is set up.
    WithdrawSkip();
    noTnxCanvasGroup->SetAlpha(0);
    ShowPrice();
    // If the chest's own animation takes 1 second, the fade starts at 4 seconds and the button
    // works from 4.25.
    if (!isFree) OfferSkip(duration + SkipDelay);
    isShow = true;
    return duration;
}

float DayCompletedScreen::Hide() {
    isShow = false;
    return ChestScreen::Hide();
}

void DayCompletedScreen::OnDisable() {
    ChestScreen::OnDisable();
    isShow = false;
    WithdrawSkip();
    noTnxCanvasGroup->SetAlpha(0);
    // A Gift still pending here would make the reward button ignore clicks at the next showing.
    if (const ecs::Entity choice = giftsFilter.First()) choice.Remove<Gift>();
}

void DayCompletedScreen::Update() {
    const ecs::Entity choice = giftsFilter.First();
    if (!isShow || !choice || !choice.Get<Gift>().IsClaim) return;
    // Removed before opening, so that the next Update does not open the chest again.
    choice.Remove<Gift>();
    OpenChest();
}

void DayCompletedScreen::ShowPrice() const {
    adsButton->SetEnabled(!isFree);
    if (isFree) adsButton->ChangeState(AdsButton::StateType::Free);
    adsIcon->Object().SetActive(!isFree);

    Insets margins;
    margins.Right = isFree ? 0 : IconMargin;
    getRewardLabel->SetMargins(margins);
    // A preferred width of 120 becomes 200, and one of 900 becomes 700.
    RectOf(*getRewardLabel).SetWidth(std::clamp(getRewardLabel->PreferredWidth(), MinLabelWidth, MaxLabelWidth));
}

void DayCompletedScreen::OfferSkip(float delay) {
    showNoTnxButtonTween = TweenFade(*noTnxCanvasGroup, SkipAlpha, SkipFadeInTime).SetDelay(delay).OnComplete([this] {
        noTnxButton->SetEnabled(true);
    });
}

void DayCompletedScreen::WithdrawSkip() {
    // The kill comes first, because the fade's completion would enable the button again. It leaves
    // the alpha as it is, so callers hide the button themselves.
    showNoTnxButtonTween.Kill();
    noTnxButton->SetEnabled(false);
}

void DayCompletedScreen::GetRewardButton_OnClick() {
    if (!giftsFilter.IsEmpty()) return;
    // A free gift is claimed from the start, and Update opens the chest when it next runs. A paid
    // one stays unclaimed until code outside this class sets IsClaim.
    const ecs::Entity choice = World->Post(Gift{.IsClaim = isFree});
    if (isFree) {
        choice.Ensure<ReceivedGiftClaimEvent>();
    } else {
        choice.Set(RequestRewardedAdsEvent{AdPlacement::Gift});
    }
}

void DayCompletedScreen::OpenChest() {
    WithdrawSkip();
    TweenFade(*noTnxCanvasGroup, 0, SkipFadeOutTime);
    Open();
}

void DayCompletedScreen::NoTnxButton_OnClick() {
    ClearCards();
    // A request for a video that nobody answered would block the next gift's button.
    for (const ecs::Entity unanswered : giftsFilter.Entities()) unanswered.Destroy();
    // Posted after the loop above, which would otherwise destroy this Gift along with the
    // unanswered ones.
    World->Post<Gift>().Ensure<ReceivedGiftClaimEvent>();
    Close();
}

}  // namespace game
