/*
 * Runs a counter in one of two modes. With no senders held, each Update copies the balance to the
 * label; with at least one, only ManualUpdate moves it, stepping a separate fake amount. Both
 * modes write through Show, which skips an unchanged amount.
 */
#include "game/ui/currency/currency_hud_element.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

constexpr float BounceScale = 1.3f;
constexpr float BounceHalfTime = 0.5f;

}  // namespace

template <class T>
void CurrencyBaseHudElement<T>::Init(const LevelContext& level) {
    HudElement::Init(level);
    if (bankButton) OnClick(bankButton, [this] { BankButton_OnClick(); });
}

template <class T>
void CurrencyBaseHudElement<T>::EnableFakeCounter(const void* sender) {
    // Seeded before the sender is added, and only for the first one. A later sender joins the
    // running amount, so steps already made are kept.
    if (IsAutoUpdate()) FakeCurrency = Currency();
    FakesSenders.push_back(sender);
}

template <class T>
void CurrencyBaseHudElement<T>::DisableFakeCounter(const void* sender) {
    // Removes one entry, not all of this sender's, so that each enable needs its own disable.
    if (const auto held = std::ranges::find(FakesSenders, sender); held != FakesSenders.end()) FakesSenders.erase(held);
    if (!IsAutoUpdate()) return;

    // Taking over the balance here keeps the next Update from bouncing again for a gain that was
    // already stepped by hand.
    previousCurrency = Currency();
    Show(previousCurrency);
}

template <class T>
void CurrencyBaseHudElement<T>::ManualUpdate(const CurrencyAmount& additionalValue) {
    if (const T* amount = std::get_if<T>(&additionalValue)) FakeCurrency += *amount;
    Show(FakeCurrency);
    PlayAnimation();
}

template <class T>
void CurrencyBaseHudElement<T>::Update() {
    if (!IsAutoUpdate()) return;

    const T currency = Currency();
    Show(currency);
    // A rise from 5 to 8 bounces, a drop from 8 to 6 does not.
    if (previousCurrency < currency) PlayAnimation();
    previousCurrency = currency;
}

template <class T>
void CurrencyBaseHudElement<T>::Show(const T& amount) {
    if (std::exchange(shownCurrency, amount) == amount) return;
    Format(amount, shownText);
    textLabel->SetText(shownText);
}

template <class T>
void CurrencyBaseHudElement<T>::PlayAnimation() {
    if (!HasIncrementAnimation()) return;

    Transform& text = textLabel->GetTransform();
    // Completed rather than just killed, so a bounce cut short ends at scale 1 and not somewhere
    // in between.
    textBounceSequence.CompleteAndKill();
    textBounceSequence = NewSequence(this)
                             .Append(TweenScale(text, BounceScale, BounceHalfTime).SetEase(Ease::OutElastic))
                             .Append(TweenScale(text, 1, BounceHalfTime).SetEase(Ease::OutExpo));
}

template <class T>
void CurrencyBaseHudElement<T>::BankButton_OnClick() {
    PlaySound(SoundId::UiBrightClick);
    ControlPanelHudElement::Of(*HudService).ShowHudElement(HudElementType::Bank);
}

// The member definitions live in this source file, so every T in use must be instantiated here or
// linking fails.
template class CurrencyBaseHudElement<LargeNumber>;
template class CurrencyBaseHudElement<int>;

}  // namespace game
