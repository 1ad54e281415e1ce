#pragma once

#include <vector>

#include "engine/ui/fwd.h"
#include "game/gameplay/abilities/ability.h"
#include "game/ui/framework/hud_element.h"

namespace game {

/// One ability's icon, behind a curtain that draws back as its cooldown runs out.
class AbilityCooldownHudItem final : public Component {
public:
    AbilityType Type() const { return abilityType; }
    void Show(const Ability& ability);

    FIELDS(curtainImage, timeLeftLabel, abilityType)
    void OnLoaded(const Content& source) const;

private:
    Ref<Image> curtainImage;
    Ref<Label> timeLeftLabel;
    AbilityType abilityType = AbilityType::None;
};

/// The row of the abilities that the player has bought.
class AbilitiesCooldownHudElement final : public HudElement {
public:
    FIELDS(cooldownHudItems)

private:
    void Update() override;

    std::vector<Ref<AbilityCooldownHudItem>> cooldownHudItems;
};

}  // namespace game
