/*
 * Refreshes the ability icons on every update from the main owner's abilities. The row drives its
 * items, so one that was hidden is still visited and can reappear.
 */
#include "game/ui/abilities/abilities_cooldown_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/runtime_data.h"

namespace game {

REGISTER_COMPONENT(AbilityCooldownHudItem);
REGISTER_COMPONENT(AbilitiesCooldownHudElement);

void AbilityCooldownHudItem::OnLoaded(const Content& source) const {
    // Show uses both references without a check.
    source.Require(curtainImage && timeLeftLabel && abilityType != AbilityType::None,
                   "a curtainImage, a timeLeftLabel and an abilityType");
}

void AbilityCooldownHudItem::Show(const Ability& ability) {
    Object().SetActive(ability.IsOpened);
    const int seconds = SaturateTo<int>(ability.CurrentCooldown);
    timeLeftLabel->SetText(ability.IsReady || seconds < 1 ? "" : std::to_string(seconds));
    // With 3 seconds left of 12 the curtain covers 0.25. An ability without a cooldown gets 0,
    // which avoids dividing by zero.
    curtainImage->SetFillAmount(ability.Cooldown > 0 ? ability.CurrentCooldown / ability.Cooldown : 0);
}

void AbilitiesCooldownHudElement::Update() {
    if (!World || !RuntimeData->MainAbilitiesOwnerEntity) return;
    for (const auto& item : cooldownHudItems) item->Show(AbilityOf(*RuntimeData, item->Type()));
}

}  // namespace game
