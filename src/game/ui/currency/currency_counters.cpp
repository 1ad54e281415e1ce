/*
 * Supplies the balances and texts that the shared counter base displays. The base's Update asks
 * for the amount and formats it only when it has changed; the money counter then does the same for
 * its income line. A language change clears both remembered values, so the next Update writes the
 * texts again even if no number moved.
 */
#include "game/ui/currency/currency_counters.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/runtime_data.h"
#include "game/save/save_data.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"

namespace game {
namespace {

constexpr double MaxValueWithoutIdleGameFormat = 1'000'000;
constexpr double MaxShortTermAverageValueWithoutIdleGameFormat = 0.99f;

}  // namespace

REGISTER_COMPONENT(SoftCurrencyHudElement);
REGISTER_COMPONENT(HardCurrencyLabel);
REGISTER_COMPONENT(TicketCurrencyHudElement);

LargeNumber SoftCurrencyHudElement::Currency() const {
    return RuntimeData->SoftCurrency();
}

void SoftCurrencyHudElement::Format(const LargeNumber& amount, std::string& text) const {
    // 999,999 is written out in digits, while 1,000,000 already takes the idle format.
    const bool isShort = amount < MaxValueWithoutIdleGameFormat;
    text = "<sprite index=0> ";
    text += isShort ? amount.ToFixed(0) : ToIdleGameFormat(amount);
}

void SoftCurrencyHudElement::OnEnable() {
    // Run once by hand, since the language may have changed while the counter was disabled and not
    // listening.
    OnLocalizationChanged();
    languageChanged = Localization::LanguageChanged().Connect([this] { OnLocalizationChanged(); });
}

void SoftCurrencyHudElement::OnLocalizationChanged() {
    cachedSec = Localization::Localize(LocalizationKeys::SecKey);
    shownProfit.reset();
    ForgetText();
}

void SoftCurrencyHudElement::Update() {
    CurrencyBaseHudElement::Update();

    const LargeNumber profit = SaveData->ShortTermAverageProfitPerSecond;
    // An empty shownProfit equals no number, so the first pass after a reset always writes the
    // label.
    if (std::exchange(shownProfit, profit) == profit) return;
    const bool isSmall = profit < MaxShortTermAverageValueWithoutIdleGameFormat;
    profitPerSecondsLabel->SetText((isSmall ? profit.ToFixed(1) : ToIdleGameFormat(profit)) + "/" + cachedSec);
}

int WholeCurrencyHudElement::Currency() const {
    // Rounded before the conversion, which would otherwise cut the fraction off; values outside
    // the range of int stop at its limits.
    return SaturateTo<int>(RuntimeData->GetCurrencyValue(currencyType).Round().ToDouble());
}

}  // namespace game
