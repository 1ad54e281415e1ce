/*
 * Turns pointer events into clicks and into a press depth, from which tint and scale are worked
 * out on demand. The pointer handlers feed SetTouch, which records whether a finger is down and
 * inside, and when a press ended. PressDepth derives the look from that record and the clock, so
 * no update per frame is needed.
 */
#include "engine/ui/button.h"

#include "engine/base/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

/// A button goes down at once and comes up over this time, so that even the briefest tap shows.
constexpr float ReleaseSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    if (!image) return;
    interactable ? image->Disguise({}, {}) : image->Disguise(disabledSprite, disabledColor);
}

Color Button::LookTint() const {
    if (!interactable && !disabledSprite && !disabledColor) return disabledTint;
    return Lerp(Color{}, pressedTint, PressDepth());
}

float Button::LookScale() const {
    return Lerp(1.0f, pressedScale, PressDepth());
}

void Button::OnCreate() {
    RectOf(*this).Parts.Buttons.Add(*this);
    if (!image) image = GetComponent<Image>();
    // Gives the image the look of the current flag, now that the image has been looked up.
    SetInteractable(interactable);
}

void Button::OnClick(const PointerEvent&) {
    if (CanBeClicked()) Clicked();
}

bool Button::CanBeClicked() const {
    return IsRunning() && interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::OnPointerDown(const PointerEvent&) {
    SetTouch(true, true);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetTouch(false, false);
}

void Button::OnPointerExit(const PointerEvent&) {
    SetTouch(isDown, false);
}

void Button::OnPointerEnter(const PointerEvent&) {
    SetTouch(isDown, true);
}

void Button::SetTouch(bool down, bool inside) {
    // Asked before the flags change, so that the time is that of the last moment the button was
    // pressed.
    if (IsPressed()) releaseTime = Time::Unscaled();
    isDown = down;
    isInside = inside;
}

float Button::PressDepth() const {
    // With 0.06 seconds gone since the release, the depth is 0.5 and the default scale 0.97. As
    // releaseTime starts at -1, an untouched button is at rest from time 0.
    return IsPressed() ? 1 : 1 - Clamp01(static_cast<float>(Time::Unscaled() - releaseTime) / ReleaseSeconds);
}

}  // namespace engine
