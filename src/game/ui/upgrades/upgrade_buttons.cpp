#include "game/ui/upgrades/upgrade_buttons.h"

#include <array>

#include "engine/base/time.h"
#include "engine/scene/component_type.h"

namespace game {
namespace {

/// The seconds before each press of one hold. The last goes on for as long as the hold does.
constexpr std::array PressCooldown{0.0f, 0.5f, 0.35f, 0.25f, 0.1f};
constexpr float CooldownTolerance = 0.0001f;

}  // namespace

REGISTER_COMPONENT(UpgradeButton);
REGISTER_COMPONENT(MultipleUpgradeButton);

void UpgradeButton::Update() {
    if (!IsPressed()) return EndHold();

    isHolding = true;
    currentPressCooldown -= Time::Delta();
    if (currentPressCooldown > CooldownTolerance) return;

    pressIndex = std::min(pressIndex + 1, PressCooldown.size() - 1);
    currentPressCooldown = PressCooldown[pressIndex];
    Clicked();
    OnPress();
}

void UpgradeButton::EndHold() {
    pressIndex = 0;
    currentPressCooldown = PressCooldown[0];
    if (std::exchange(isHolding, false)) OnRelease();
}

void MultipleUpgradeButton::Init() {
    clicked = button->Clicked.Connect([this] { OnActive(multipleType); });
}

}  // namespace game
