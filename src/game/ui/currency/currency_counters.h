/*
 * Declares the counters for the single currencies on top of a common base, which drives the
 * updates and calls back for the amount, its text and whether a rise is animated. Money uses large
 * numbers and adds an income line; the whole currencies share one integer class and differ only in
 * the type passed to its constructor.
 */
#pragma once

#include "game/data/ids/currency_type.h"
#include "game/ui/currency/currency_hud_element.h"

namespace game {

/// The money, with the income per second below it.
class SoftCurrencyHudElement final : public CurrencyBaseHudElement<LargeNumber> {
public:
    FIELDS_WITH_BASE(CurrencyBaseHudElement, profitPerSecondsLabel)

private:
    LargeNumber Currency() const override;
    void Format(const LargeNumber& amount, std::string& text) const override;
    bool HasIncrementAnimation() const override { return false; }

    void OnEnable() override;
    // The connected callback captures this, so it must not outlive the enabled state.
    void OnDisable() override { languageChanged.Disconnect(); }
    void Update() override;
    void OnLocalizationChanged();

    Ref<Label> profitPerSecondsLabel;
    // Kept between language changes, so that a moving profit needs no lookup in each frame.
    std::string cachedSec;
    // Empty means that the label has to be written at the next Update.
    std::optional<LargeNumber> shownProfit;
    Connection languageChanged;
};

/// A counter of whole things, which bounces when there are more of them.
class WholeCurrencyHudElement : public CurrencyBaseHudElement<int> {
protected:
    explicit WholeCurrencyHudElement(CurrencyType type) : currencyType(type) {}

private:
    int Currency() const override;
    void Format(const int& amount, std::string& text) const override { text = std::to_string(amount); }
    bool HasIncrementAnimation() const override { return true; }

    CurrencyType currencyType;
};

/// The gems.
class HardCurrencyLabel final : public WholeCurrencyHudElement {
public:
    HardCurrencyLabel() : WholeCurrencyHudElement(CurrencyType::Hard) {}
};

/// The tickets.
class TicketCurrencyHudElement final : public WholeCurrencyHudElement {
public:
    TicketCurrencyHudElement() : WholeCurrencyHudElement(CurrencyType::Tickets) {}
};

}  // namespace game
