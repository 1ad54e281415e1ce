#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that each click turns on or off.
class Toggle final : public Button {
public:
    /// Raised by clicks and by SetOn, when the value changes.
    Signal<bool> Changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    FIELDS_WITH_BASE(Button, isOn, onView, offView)

private:
    void OnCreate() override;
    void OnClick(const PointerEvent& event) override;
    void ShowState() const;

    bool isOn = false;
    /// Active only while it is on, and only while it is off.
    Ref<GameObject> onView;
    Ref<GameObject> offView;
};

}  // namespace engine
