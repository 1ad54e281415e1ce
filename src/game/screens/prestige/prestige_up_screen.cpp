/*
 * Shows what a prestige has just brought, and requests level 0 once the player closes it. The old
 * multiplier comes from RuntimeData, while the new one and the reward are looked up by the stage
 * in SaveData. That stage must therefore be raised before this screen is shown.
 */
#include "game/screens/prestige/prestige_up_screen.h"

#include "engine/base/number_text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/config/upgrades_data.h"
#include "game/data/level_requests.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/ui/common/large_number_formatting.h"

namespace game {

REGISTER_COMPONENT(PrestigeUpScreen);

float PrestigeUpScreen::Show() {
    const PrestigeUpgradeData& ladder = StaticData->Upgrades().PrestigeUpgradeData;
    // Already the new stage, so nothing is added: after a step from 2 to 3, the ladder is read at
    // 3.
    const int stage = SaveData->PrestigeLevel;
    // The running level still has the multiplier from before.
    rewardLabel->SetText(
        fmt::format("<size=42><sprite index=0></size> {}x   >   <size=42><sprite index=0></size> {}x\n"
                    "<size=42><sprite index=1></size>  {}\n"
                    "<size=42><sprite index=25></size>  1",
                    FormatFloat(RuntimeData->PrestigeMultiplayer), FormatFloat(ladder.Item(stage)),
                    ToIdleGameFormat(ladder.GetReward(stage))));

    OnClick(closeButton, [this] { CloseButton_OnClick(); });
    return UiScreenWithAnimation::Show();
}

float PrestigeUpScreen::Hide() {
    // A listener left from an earlier showing would post the level request a second time.
    listeners.Clear();
    return UiScreenWithAnimation::Hide();
}

void PrestigeUpScreen::CloseButton_OnClick() {
    Close();
    // Index 0 agrees with the LevelIndex that the prestige reset stored.
    World->Post(GoToLevelRequest{0});
}

}  // namespace game
