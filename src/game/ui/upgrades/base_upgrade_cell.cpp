/*
 * Shows one upgrade and passes on the wish to buy it. Init binds the data and button, then calls
 * ProgressUpdate and UpdateView for the first time. UpdateView rebuilds the texts only when their
 * inputs differ from those last shown, but checks on each call whether the price can be paid.
 * ProgressUpdate draws the way to the next reward and, when not immediate, pays the reward of the
 * current level, so it should be called that way once for a level reached. The purchase itself is
 * left to whoever listens to OnUpgradeBuy.
 */
#include "game/ui/upgrades/base_upgrade_cell.h"

#include <fmt/ranges.h>

#include "engine/assets/localization.h"
#include "engine/ui/label.h"
#include "game/data/config/abilities_data.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/ui_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/screens/effects/ui_collect_currency_service.h"
#include "game/services/localization/localized_text.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"
#include "game/ui/common/ui_progress_bar.h"
#include "game/ui/common/warning_pointer.h"

namespace game {
namespace {

bool IsMaximum(const UpgradePrice& price) {
    // A price of zero means that there is nothing left to buy: PriceText shows the maximum label,
    // InfoText leaves out the next values, and UpdateView keeps the button off.
    return price.Amount == 0;
}

/// What one mob brings in through that upgrade, before prestige. Most upgrades have no such figure.
LargeNumber BaseProfitPerMob(const StaticData& staticData, UpgradeType type) {
    const AbilitiesProfitMultiplierData& abilities = staticData.Abilities().ProfitMultipliers;
    switch (type) {
        // The mob figures come from item 0 of their tables, so they do not grow with the level of
        // an upgrade.
        case UpgradeType::MobsCount: return staticData.Upgrades().MobProfit.Item(0);
        case UpgradeType::BigMobsCount: return staticData.Upgrades().BigMobProfit.Item(0);
        case UpgradeType::HoleSize: return abilities[AbilityType::HoleWidening];
        case UpgradeType::TornadoCount: return abilities[AbilityType::Tornado];
        case UpgradeType::TentaclesCount: return abilities[AbilityType::Tentacle];
        case UpgradeType::MeteorRainsCount: return abilities[AbilityType::MeteorRain];
        default: return 0;
    }
}

}  // namespace

void BaseUpgradeCell::Init(const game::StaticData& staticData, game::RuntimeData& runtimeData, game::UpgradeType type) {
    // These pointers come first, because the calls below reach the level through RuntimeData and
    // the type through UpgradeData.
    StaticData = &staticData;
    RuntimeData = &runtimeData;
    UpgradeData = &staticData.Upgrades().Item(type);
    UpgradesShopService = Service<game::UpgradesShopService>::Get();

    Object().SetName(fmt::format("{}", type));
    headerLabel->SetLocalizeKey(UpgradeData->Header);
    iconLabel->SetText(fmt::format("<sprite index={}>", UpgradeData->SpriteIndex));
    if (uiProgressBar) {
        // A bar that has filled up is emptied at once, as the start of the next range.
        listeners += uiProgressBar->OnFillMaxEnd.Connect([](UIProgressBar& bar) { bar.UpdateFill(0, true); });
    }
    listeners += buyButton->OnPress.Connect([this] { OnBuyPress(); });
    listeners += buyButton->OnRelease.Connect([this] { OnRelease(); });
    // Immediate, so that building the cell does not pay the reward of the current level again.
    ProgressUpdate(true);
    UpdateView(UpgradesMultiplier::X1);
}

void BaseUpgradeCell::UpdateView(UpgradesMultiplier multiplier) {
    // The language is among the inputs so that a change of language rewrites the texts, although
    // no number has changed.
    const TextInputs inputs{CurrentLevel(), UpgradesShopService->GetUpgradePurchase(UpgradeType(), multiplier),
                            ProfitPerMob(), Localization::Language()};
    const UpgradePrice& price = inputs.Purchase.Price;
    // Before the first refresh nothing is stored in shown, which differs from all inputs, so the
    // texts are written then too.
    if (shown != inputs) {
        priceLabel->SetText(PriceText(price));
        infoLabel->SetText(InfoText(inputs));
        shown = inputs;
    }

    // This stays outside the comparison above, since the player's money can change while the texts
    // stay the same.
    const bool isAffordable = !IsMaximum(price) && RuntimeData->GetCurrencyValue(price.CurrencyType) >= price.Amount;
    buyButton->SetInteractable(isAffordable);
    warningPointer->CustomUpdate(isAffordable);
    isLocked = buyButton->IsHolding();
}

void BaseUpgradeCell::ProgressUpdate(bool isImmediately) {
    // A cell without a bar pays no reward either, as PayReward is called only below.
    if (!uiProgressBar) return;

    const int level = CurrentLevel();
    // Levels count from 0, so with 10 levels the last is 9.
    const bool isLast = level >= UpgradeData->GetLevelsCount() - 1;
    progressLabel->SetText(Localization::Localize(LocalizationKeys::LevelKey) + " " +
                           (isLast ? Localization::Localize(LocalizationKeys::MaxKey) : std::to_string(level)));
    if (!isImmediately) PayReward(UpgradeData->GetReward(level));

    // A range whose reward has been paid shows as the empty start of the next.
    const float fill = UpgradeData->GetProgressAmount(level);
    // At a full range an immediate update draws 0 instead of 1. An animated one still runs to 1,
    // and the last level keeps its full bar.
    const bool isRangeOver = isImmediately && !isLast && Approximately(fill, 1);
    uiProgressBar->UpdateFill(isRangeOver ? 0 : fill, isImmediately);
}

int BaseUpgradeCell::CurrentLevel() const {
    return RuntimeData->UpgradeLevels.at(UpgradeType());
}

std::string BaseUpgradeCell::PriceText(const UpgradePrice& price) const {
    if (IsMaximum(price)) return Localization::Localize(LocalizationKeys::MaxKey);

    const std::string verb = IsFullPriceLabel() ? Localization::Localize(LocalizationKeys::UpgradeKey) + "\n" : "";
    return fmt::format("{}<sprite index={}> {}", verb, StaticData->Currencies()[price.CurrencyType].SpriteIndex,
                       ToIdleGameFormat(price.Amount));
}

std::string BaseUpgradeCell::InfoText(const TextInputs& inputs) const {
    const UiUpgradesData& colors = StaticData->Ui().Upgrades;
    std::vector<std::string> lines;
    for (int index = 0; index < std::ssize(UpgradeData->Parameters); ++index) {
        const std::string current = UpgradeData->GetVisualValue(inputs.Level, index);
        lines.push_back(Localization::Localize(UpgradeData->Parameters[index]) + ": " + current);
        if (IsMaximum(inputs.Purchase.Price)) continue;

        // Shows the value after the whole purchase: at level 4, buying 10 levels compares the
        // values of 4 and 14. A value that would not change keeps the default colour.
        const std::string next = UpgradeData->GetVisualValue(inputs.Level + inputs.Purchase.LevelsCount, index);
        const Color& color = next == current ? colors.DefaultColor : colors.UpgradingColor;
        lines.back() += fmt::format(" > <color=#{}>{}</color>", color.ToHexRgb(), next);
    }
    if (inputs.ProfitPerMob != 0) {
        lines.push_back(Localization::Localize(LocalizationKeys::ProfitPerMobKey) + ": " +
                        ToIdleGameFormat(inputs.ProfitPerMob));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

LargeNumber BaseUpgradeCell::ProfitPerMob() const {
    // The prestige factor is included here, so a change of it alters the inputs and rewrites the
    // text.
    return BaseProfitPerMob(*StaticData, UpgradeType()) * RuntimeData->PrestigeMultiplayer;
}

void BaseUpgradeCell::PayReward(const LargeNumber& reward) const {
    if (reward <= 0) return;

    // The gems are added before the flight starts, so the balance does not wait for the effect.
    RuntimeData->IncrementCurrencyValue(CurrencyType::Hard, reward);
    Service<UiCollectCurrencyService>::Get().FlyCurrency(CurrencyType::Hard, reward, 1,
                                                         gemIcon->GetTransform().Position());
}

}  // namespace game
