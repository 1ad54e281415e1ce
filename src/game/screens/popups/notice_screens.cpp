/*
 * Registers the notice pop-ups and writes the text of the one that announces an advert break. The
 * others get their button handling from their shared base class and need nothing more here.
 */
#include "game/screens/popups/notice_screens.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/currencies_data.h"
#include "game/data/config/economics_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/ui/common/large_number_formatting.h"
#include "game/ui/common/localization_keys.h"

namespace game {

REGISTER_COMPONENT(NoVideoRewardAvailableScreen);
REGISTER_COMPONENT(PurchaseCompleteScreen);
REGISTER_COMPONENT(PurchaseFailedScreen);
REGISTER_COMPONENT(InterstitialShowScreen);

float InterstitialShowScreen::Show() {
    // Scales average earnings by a configured factor: 50 a second with a factor of 60 announces
    // 3000. This method only displays the amount and does not pay it.
    const LargeNumber reward =
        SaveData->LongTermAverageProfitPerSecond * StaticData->Economics().InterstitialMultiplayer;
    rewardLabel->SetText(fmt::format("{0}\n<color=yellow>+{1} <sprite index={2}>",
                                     Localization::Localize(LocalizationKeys::AdBreakKey), ToIdleGameFormat(reward),
                                     StaticData->Currencies()[CurrencyType::Soft].SpriteIndex));
    return UiScreenWithAnimation::Show();
}

}  // namespace game
