#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/large_number.h"
#include "game/ui/framework/hud_element.h"

namespace game {

/// Money is counted in large numbers, gems and tickets in integers.
using CurrencyAmount = std::variant<LargeNumber, int>;

/// A counter as the flying icons see it. While anybody holds its fake counter, it stops following the balance and is
/// stepped by hand.
class ICurrencyHudElement {
public:
    /// Where the icons fly to.
    virtual Transform& CurrencyTransform() const = 0;
    /// A sender that enables it several times disables it as often.
    virtual void EnableFakeCounter(const void* sender) = 0;
    virtual void DisableFakeCounter(const void* sender) = 0;
    /// An amount of another type than the counter's only refreshes the label.
    virtual void ManualUpdate(const CurrencyAmount& additionalValue) = 0;

protected:
    ~ICurrencyHudElement() = default;
};

/// A counter at the top of the HUD that shows a balance as a T, and may have a button that opens the bank.
template <class T>
class CurrencyBaseHudElement : public HudElement, public ICurrencyHudElement {
public:
    void Init(const LevelContext& level) override;

    Transform& CurrencyTransform() const override { return GetTransform(); }
    void EnableFakeCounter(const void* sender) override;
    void DisableFakeCounter(const void* sender) override;
    void ManualUpdate(const CurrencyAmount& additionalValue) override;

    FIELDS(textLabel, moneySplashEffect, bankButton)

protected:
    virtual T Currency() const = 0;
    /// Writes over `text`, whose memory is kept: the money changes in every frame, even when its text does not.
    virtual void Format(const T& amount, std::string& text) const = 0;
    virtual bool HasIncrementAnimation() const = 0;

    void Update() override;
    /// Has the next amount formatted anew, even if it is the one that is shown.
    void ForgetText() { shownCurrency.reset(); }

private:
    bool IsAutoUpdate() const { return FakesSenders.empty(); }
    void Show(const T& amount);
    void PlayAnimation();
    void BankButton_OnClick();

    Ref<Label> textLabel;
    Ref<GameObject> moneySplashEffect;
    Ref<Button> bankButton;

    std::vector<const void*> FakesSenders;
    T FakeCurrency{};
    T previousCurrency{};
    std::optional<T> shownCurrency;
    std::string shownText;
    engine::Sequence textBounceSequence;
};

}  // namespace game
