#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Makes the graphics on and below its object clickable. They shrink and darken while it is pressed, in the picture
/// only: the transform stays free for tweens. A subclass that overrides OnCreate calls this one's.
class Button : public Behaviour, public PointerListener {
public:
    Signal<> Clicked;

    /// Its own switch. A canvas group above it can forbid clicks as well, but does not change its look.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    /// It is running, can be clicked, and has a finger on it.
    bool IsPressed() const { return isDown && isInside && CanBeClicked(); }

    /// What its state does to the picture of everything on and below its object.
    Color LookTint() const;
    float LookScale() const;

    FIELDS(interactable, image, pressedScale, pressedTint, disabledTint, disabledSprite, disabledColor)

protected:
    void OnCreate() override;
    void OnClick(const PointerEvent&) override;
    bool CanBeClicked() const;

private:
    void OnPointerDown(const PointerEvent&) final;
    void OnPointerUp(const PointerEvent&) final;
    void OnPointerExit(const PointerEvent&) final;
    void OnPointerEnter(const PointerEvent&) final;

    void SetTouch(bool down, bool inside);
    /// From 0 at rest to 1 when fully pressed.
    float PressDepth() const;

    bool interactable = true;
    /// The image that takes the disabled sprite and colour: the one on its own object unless another is named.
    Ref<Image> image;
    float pressedScale = 0.94f;
    Color pressedTint{0.88f, 0.86f, 0.9f, 1};
    /// Only for a button with neither a disabled sprite nor a disabled colour.
    Color disabledTint{0.78f, 0.75f, 0.82f, 0.75f};
    Sprite disabledSprite;
    std::optional<Color> disabledColor;

    bool isDown = false;
    bool isInside = false;
    double releaseTime = -1;
};

}  // namespace engine
