#pragma once

#include "engine/ui/button.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(TutorialButtonId, None = 0, MobUpgradeButton = 1, AbilitiesButton = 2, PrestigeButton = 10,
           BuyPrestigeButton = 11, PassiveEffectsButton = 15, BuyPassiveEffectButton = 16, GetChestButton = 20,
           OpenChestButton = 21, EquipmentButton = 25, EquippedButton = 26, FreeCashButton = 30, LevelsMapButton = 40,
           UnlockNextLevelButton = 41);

/// Names the button on its object, so that a tutorial can point at it. No two have the same id.
class TutorialButton final : public Component {
public:
    TutorialButtonId Id() const { return tutorialButtonId; }

    Ref<engine::Button> Button;

    FIELDS(tutorialButtonId)
    void OnLoaded(const Content& source);

private:
    TutorialButtonId tutorialButtonId = TutorialButtonId::None;
};

}  // namespace game
