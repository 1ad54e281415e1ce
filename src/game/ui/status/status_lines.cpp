/*
 * Fills two text lines of the HUD from saved and running data. One is written when its view is
 * refreshed, the other again at each update once the element is initialised.
 */
#include "game/ui/status/status_lines.h"

#include "engine/scene/component_type.h"
#include "engine/ui/label.h"
#include "game/data/runtime_data.h"
#include "game/save/save_data.h"

namespace game {

REGISTER_COMPONENT(LevelNumberHudElement);
REGISTER_COMPONENT(StatsHudElement);

void LevelNumberHudElement::UpdateView() {
    levelNumberText->Object().SetActive(true);
    levelNumberText->SetText(fmt::format("Level {}", SaveData->LevelNumber()));
}

void StatsHudElement::Update() {
    if (!IsInited) return;
    statsText->SetText(fmt::format("Spent: {}. Level index: {}", RuntimeData->SoftCurrencySpentOnUpgrades.ToString(),
                                   SaveData->LevelIndex));
}

}  // namespace game
