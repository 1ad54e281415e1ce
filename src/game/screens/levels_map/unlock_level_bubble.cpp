/*
 * Shows the price and profit multiplier of the next level and sells it. Init reads both from the
 * economics config and writes the texts; after that, UpdateView only switches between the buy
 * button and the locked view as the balance changes. A successful payment raises GoToLevel, on
 * which the map screen starts the journey.
 */
#include "game/screens/levels_map/unlock_level_bubble.h"

#include "engine/assets/localization.h"
#include "engine/base/number_text.h"
#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/levels_economics_data.h"
#include "game/data/config/levels_map_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/screens/levels_map/levels_map_widgets.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"

namespace game {

REGISTER_COMPONENT(UnlockLevelBubble);

void UnlockLevelBubble::Init(const StaticData& config, RuntimeData& live, int index) {
    staticData = &config;
    runtimeData = &live;
    levelIndex = index;
    // An index outside the configured levels makes at() throw.
    const LevelEconomicsData& level = config.LevelsEconomics().Levels.at(index);
    unlockPrice = level.UnlockPrice;
    levelMultiplier = level.LevelMultiplier;
    click = unlockLevelButton->Clicked.Connect([this] { UnlockLevelButton_OnClick(); });

    // Written once, because UpdateView runs for every coin that is earned.
    levelMultiplierText->SetText(fmt::format("{}: x{}", Localization::Localize(LocalizationKeys::LevelMapProfitKey),
                                             FormatFloat(levelMultiplier)));
    for (const auto& label : pricesTexts) label->SetText(ToIdleGameFormat(unlockPrice) + " <sprite=0>");
    UpdateView();
}

// Exactly one of the two views is active. A balance equal to the price is enough: with 100 in hand
// and a price of 100, the button shows.
void UnlockLevelBubble::UpdateView() {
    const bool canPay = runtimeData->SoftCurrency() >= unlockPrice;
    unlockLevelButton->Object().SetActive(canPay);
    lockedUnlockLevelView->SetActive(!canPay);
}

void UnlockLevelBubble::PlayShowAnimation() {
    PopIn(GetTransform(), staticData->LevelsMap().NextLevelBubbleShowData);
}

void UnlockLevelBubble::PlayHideAnimation() {
    const LevelsMapHideAnimationData& animation = staticData->LevelsMap().NextLevelBubbleHideData;
    // Starting from full size lets the shrink run over its whole range.
    GetTransform().SetLocalScale(Vector3(1));
    TweenScale(GetTransform(), 0, animation.Duration).SetEase(animation.Ease);
}

void UnlockLevelBubble::UnlockLevelButton_OnClick() {
    // The balance is checked again as it is charged, and the signal is raised only if the charge
    // succeeds.
    if (runtimeData->TryDecrementCurrencyValue(CurrencyType::Soft, unlockPrice)) GoToLevel(levelIndex);
}

}  // namespace game
