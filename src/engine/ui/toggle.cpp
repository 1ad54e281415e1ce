/*
 * Flips a stored state on each accepted click and shows the matching view, raising Changed before
 * Clicked.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    Changed(on);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    // Loading does not go through SetOn, so the views are matched here.
    ShowState();
}

void Toggle::OnClick(const PointerEvent&) {
    if (!CanBeClicked()) return;
    SetOn(!isOn);
    Clicked();
}

void Toggle::ShowState() const {
    if (onView) onView->SetActive(isOn);
    if (offView) offView->SetActive(!isOn);
}

}  // namespace engine
