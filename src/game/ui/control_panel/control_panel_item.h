#pragma once

#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/data/ids/hud_element_type.h"

namespace game {

class HudService;
class WarningPointer;

/// A toggle of the control panel, which shows one panel while it is active. While it is not, its pointer says that
/// there is something to do in that panel. A locked toggle ignores clicks until the story unlocks it.
class ControlPanelItem : public Component {
public:
    Signal<ControlPanelItem&> ActivatedEvent;
    Signal<ControlPanelItem&> DeactivatedEvent;

    virtual void Init(HudService& hud, const SaveData& saveData);
    void UpdateView();
    void Shutdown();

    virtual void Activate();
    void Deactivate();
    void Unlock() { SetLocked(false); }

    HudElementType ShowHudElement() const { return showHudElement; }

    FIELDS(toggleButton, backImage, iconImage, textLabel, warningPointer, showHudElement, isLocked, lockImage)

protected:
    virtual bool CanShowPointer() const { return !isLocked; }

    Ref<HudService> hudService;

private:
    void OnEnable() override;
    void OnDisable() override { clicked.Disconnect(); }
    void OnToggleClick();
    void SetLocked(bool locked);
    void Animate(bool isActivating);

    Ref<Button> toggleButton;
    Ref<Image> backImage;
    Ref<Image> iconImage;
    Ref<Label> textLabel;
    Ref<WarningPointer> warningPointer;
    HudElementType showHudElement = HudElementType::None;
    bool isLocked = false;
    Ref<Image> lockImage;

    bool isActive = false;
    float startPositionY = 0;
    Sequence visualSequence;
    Connection clicked;
};

}  // namespace game
