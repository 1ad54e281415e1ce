#pragma once

#include "engine/ui/button.h"
#include "game/economy/upgrades/upgrades_shop_service.h"

namespace game {

/// A button that acts as soon as it is pressed, and again and ever faster for as long as it is held.
class UpgradeButton final : public Button {
public:
    Signal<> OnPress;
    /// The finger has left, or the button can no longer be pressed.
    Signal<> OnRelease;

    bool IsHolding() const { return isHolding; }

private:
    void Update() override;
    void OnDisable() override { EndHold(); }
    void EndHold();

    float currentPressCooldown = 0;
    size_t pressIndex = 0;
    bool isHolding = false;
};

/// Chooses how many levels one press buys, and is lit while it is the choice.
class MultipleUpgradeButton final : public Component {
public:
    Signal<UpgradesMultiplier> OnActive;

    void Init();
    void Shutdown() { clicked.Disconnect(); }
    void SetActive(bool isActive) const { backImage->Object().SetActive(isActive); }
    UpgradesMultiplier MultipleType() const { return multipleType; }

    FIELDS(button, backImage, multipleType)

private:
    Ref<Button> button;
    Ref<Image> backImage;
    UpgradesMultiplier multipleType = UpgradesMultiplier::X1;
    Connection clicked;
};

}  // namespace game
