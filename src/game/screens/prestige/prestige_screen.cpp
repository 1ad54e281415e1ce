/*
 * Sets the current prestige stage beside the next, and on purchase gives up the run's progress for
 * that next stage. Show fills both views from the prestige ladder and presents either the buy
 * button or a locked panel with the price. A purchase takes payment, raises the saved stage,
 * grants the rewards, resets the run and then opens the PrestigeUp screen. The new stage is
 * written to SaveData only, and RuntimeData's prestige values are left alone here.
 */
#include "game/screens/prestige/prestige_screen.h"

#include "engine/assets/localization.h"
#include "engine/base/number_text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/progression/prestige_price.h"
#include "game/economy/rewards/rewards_service.h"
#include "game/save/save_data.h"
#include "game/services/analytics/analytic_keys.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

// Adds in double so that the largest int cannot overflow before it is saturated: 4 gives 5, and
// the largest int stays as it is.
int StageAfter(int stage) {
    return SaturateTo<int>(stage + 1.0);
}

}  // namespace

REGISTER_COMPONENT(PrestigeInfoView);
REGISTER_COMPONENT(PrestigeScreen);

void PrestigeInfoView::Init(float multiplayer, const LargeNumber& reward, int stage) {
    stageLabel->SetText(fmt::format("{} {}", Localization::Localize(LocalizationKeys::StageKey), stage));

    std::string info = fmt::format("<sprite index=0>  <size=50>{}x</size>", FormatFloat(multiplayer));
    // A stage without a reward shows only its multiplier. The 1 in the last line is fixed text,
    // not derived from the reward.
    if (reward > 0) {
        info += fmt::format("\n<sprite index=1>  <size=50>{}</size>", reward.ToString());
        info += "\n<sprite index=25>  <size=50>1</size>";
    }
    infoLabel->SetText(info);
}

float PrestigeScreen::Show() {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenPrestigeScreen);
    ShowStage(*currentPrestigeInfoViews, RuntimeData->PrestigeLevel);
    ShowStage(*nextPrestigeInfoViews, StageAfter(RuntimeData->PrestigeLevel));
    ShowPrice();

    OnClick(closeButton, Close);
    OnClick(buyPrestigeButton, [this] { BuyPrestigeButton_OnClick(); });
    return UiScreenWithAnimation::Show();
}

float PrestigeScreen::Hide() {
    listeners.Clear();
    return UiScreenWithAnimation::Hide();
}

void PrestigeScreen::ShowStage(PrestigeInfoView& view, int stage) const {
    const PrestigeUpgradeData& ladder = StaticData->Upgrades().PrestigeUpgradeData;
    view.Init(ladder.Item(stage), ladder.GetReward(stage), stage);
}

void PrestigeScreen::ShowPrice() {
    const LargeNumber have = PrestigeFunds(*StaticData, *RuntimeData);
    const LargeNumber need = NextPrestigePrice(*StaticData, *RuntimeData);
    // Exactly one of the button and the lock is active, and only its label is written. Holding
    // just the price is enough: 500 of 500 can buy.
    const bool canBuy = have >= need;
    buyPrestigeButton->Object().SetActive(canBuy);
    lockPrestige->SetActive(!canBuy);

    if (canBuy) {
        buyPrestigeLabel->SetText(Localization::Localize(LocalizationKeys::PrestigeStartKey));
    } else {
        lockPrestigeLabel->SetText(fmt::format(
            "{}:\n<sprite index={}> {}/{}", Localization::Localize(LocalizationKeys::PrestigeMoneySpendKey),
            StaticData->Currencies()[CurrencyType::Soft].SpriteIndex, ToIdleGameFormat(have), ToIdleGameFormat(need)));
    }
}

void PrestigeScreen::BuyPrestigeButton_OnClick() {
    // When prestige counts spent currency, the short circuit takes no money, and the button being
    // hidden by ShowPrice is what holds back an early purchase. Otherwise the price is worked out
    // again at the click, and a failed payment changes nothing.
    const bool isPaid =
        StaticData->Economics().IsPrestigeUsingSpentCurrency ||
        RuntimeData->TryDecrementCurrencyValue(CurrencyType::Soft, NextPrestigePrice(*StaticData, *RuntimeData));
    if (!isPaid) return;

    const int stage = StageAfter(SaveData->PrestigeLevel);
    SaveData->PrestigeLevel = stage;
    // Pays for the stage reached, not the one left: going from 2 to 3 gives GetReward(3).
    RuntimeData->IncrementCurrencyValue(CurrencyType::Hard,
                                        StaticData->Upgrades().PrestigeUpgradeData.GetReward(stage));
    Service<RewardsService>::Get().AddRewardChest(RewardChestType::Silver);
    // Must come after the payment, because it overwrites the soft currency that the price is taken
    // from.
    ResetRun();

    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::BuyPrestige, {{Params::Value, stage}});
    Service<UiService>::Get().ChangeActiveScreen(UiScreenType::PrestigeUp);
}

void PrestigeScreen::ResetRun() {
    // The level changes only when the next screen is closed, but a save made before that must hold the whole reset.
    SaveData->LevelIndex = 0;
    SaveData->LastSentUpgradesCount = 0;
    SaveData->CurrentUpgradesSum = 0;
    SaveData->CurrentMobsInitialCount = 0;
    // Sets the balance instead of adding to it, so money left over after the price does not carry
    // into the new run.
    RuntimeData->SetSoftCurrency(StaticData->Economics().StartCurrencyAfterPrestige);

    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        // Prestige and hard upgrades survive the reset. Of the rest, MobsCount goes back to 1 and
        // the others to 0, so a level of 12 becomes 1 or 0.
        if (type == UpgradeType::None || type == UpgradeType::Prestige || UpgradesData::IsHardUpgrade(type)) continue;
        RuntimeData->UpgradeLevels[type] = type == UpgradeType::MobsCount ? 1 : 0;
    }
}

}  // namespace game
