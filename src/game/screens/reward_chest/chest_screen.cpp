/*
 * Takes a chest from its arrival to the flight of its cards and its closing. Derived screens fill
 * it with AddCard and start the flight with Open; giftCards tracks the cards for both the flight
 * and the clean-up. Closing by the continue button selects a different hide animation through
 * isOverrideHide, which Show resets.
 */
#include "game/screens/reward_chest/chest_screen.h"

#include "engine/ui/button.h"
#include "game/screens/reward_chest/reward_card.h"

namespace game {
namespace {

constexpr int32_t OpenHash = NameHash("Open");
constexpr int32_t HideOpenHash = NameHash("HideOpen");

// The names must match the animation events exactly; an event that is not listed plays no sound.
constexpr std::array<std::pair<std::string_view, SoundId>, 4> EventSounds{{
    {"OnChestIntro", SoundId::UiChestIntro},
    {"OnChestTouchGround", SoundId::UiChestTouchGround},
    {"OnChestStartOpen", SoundId::UiChestOpen},
    {"OnChestAfterOpen", SoundId::UiChestAfterOpen},
}};

}  // namespace

void ChestScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    overrideHideDuration = Animator->ClipLength("OpenHide");
    OnClick(getRewardButton, [this] { GetRewardButton_OnClick(); });
    OnClick(continueButton, [this] { ContinueButton_OnClick(); });
}

float ChestScreen::Show() {
    const float duration = UiScreenWithAnimation::Show();
    isOverrideHide = false;
    // A screen that is shown again while it closes was never disabled, and still has the last chest's cards.
    ClearCards();
    // Open switches the layout off, so it has to be on again to line up the next chest's cards.
    giftCardSpawnLayoutGroup->SetEnabled(true);
    return duration;
}

float ChestScreen::Hide() {
    if (!isOverrideHide) return UiScreenWithAnimation::Hide();
    Animator->CrossFade(HideOpenHash, 0);
    return overrideHideDuration + HideMargin;
}

RewardCard& ChestScreen::AddCard(const Sprite& picture, std::string_view text) {
    auto& card = rewardCardTemplate.Instantiate<RewardCard>(giftCardSpawnLayoutGroup->Object());
    card.Image().SetSprite(picture);
    card.Label().SetText(text);
    return *giftCards.emplace_back(card);
}

void ChestScreen::ClearCards() {
    // The flight goes first, since its tweens move the cards destroyed below. The exchange leaves
    // the list empty, so calling this again is harmless.
    flight.Kill();
    for (const auto& card : std::exchange(giftCards, {})) card->Object().Destroy();
}

Sequence ChestScreen::Open() {
    Animator->CrossFade(OpenHash, 0);
    // An active layout would keep placing the cards in its row, against the positions set by the
    // flight.
    giftCardSpawnLayoutGroup->SetEnabled(false);
    flight = FlyRewardCards(giftCards, *giftCardFlyTransform, *World);
    return flight;
}

void ChestScreen::ContinueButton_OnClick() {
    // Set before Close, so that Hide finds it and picks the other animation and duration.
    isOverrideHide = true;
    Close();
}

void ChestScreen::OnAnimationEvent(std::string_view method, const std::string&) {
    for (const auto& [event, sound] : EventSounds) {
        if (event == method) PlaySound(sound);
    }
}

}  // namespace game
