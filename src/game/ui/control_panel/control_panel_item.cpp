/*
 * Runs one toggle of the control bar: a click, or a call from the bar, animates the icon, shows or
 * hides the panel through the HUD service and then signals the bar. Init must come before Activate
 * or Deactivate, as both use that service.
 */
#include "game/ui/control_panel/control_panel_item.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/bridge/helpers/collections.h"
#include "game/save/save_data.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

constexpr float IconLift = 50;
constexpr float ToggleTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(ControlPanelItem);

void ControlPanelItem::Init(HudService& hud, const SaveData& saveData) {
    hudService = hud;
    // The save is consulted only for an item that is still locked, so one that starts unlocked
    // stays so.
    if (isLocked) SetLocked(!Contains(saveData.OpenedControlItems, showHudElement));
}

void ControlPanelItem::UpdateView() {
    warningPointer->CustomUpdate(!isActive && CanShowPointer());
}

void ControlPanelItem::Shutdown() {
    // Before the HUD service is dropped, since Deactivate calls it.
    if (isActive) Deactivate();
    hudService = nullptr;
}

void ControlPanelItem::Activate() {
    Animate(true);
    hudService->ShowHudElement(showHudElement);
    // Set before UpdateView, which hides the mark of an active item.
    isActive = true;
    UpdateView();
    ActivatedEvent(*this);
}

void ControlPanelItem::Deactivate() {
    Animate(false);
    hudService->HideHudElement(showHudElement);
    isActive = false;
    UpdateView();
    DeactivatedEvent(*this);
}

void ControlPanelItem::OnEnable() {
    clicked = toggleButton->Clicked.Connect([this] { OnToggleClick(); });
}

void ControlPanelItem::OnToggleClick() {
    // The bar stays in sight between two levels, when it has no HUD to ask.
    if (isLocked || !hudService) return;
    isActive ? Deactivate() : Activate();
}

void ControlPanelItem::SetLocked(bool locked) {
    isLocked = locked;
    lockImage->Object().SetActive(locked);
    iconImage->Object().SetActive(!locked);
}

void ControlPanelItem::Animate(bool isActivating) {
    backImage->SetColor(Color{}.WithAlpha(isActivating ? 1 : 0));
    // Finishes a running move before the rest height is read. With the rest at 0 and a fall caught
    // at 20, the icon would otherwise take 20 as its rest and rise to 70 instead of 50.
    visualSequence.CompleteAndKill();

    RectTransform& icon = RectOf(*iconImage);
    if (isActivating) startPositionY = icon.AnchoredPosition().y;
    visualSequence = NewSequence(this)
                         .Append(TweenAnchoredY(icon, startPositionY + (isActivating ? IconLift : 0), ToggleTime))
                         .Join(TweenFade(*textLabel, isActivating ? 1 : 0, ToggleTime));
}

}  // namespace game
