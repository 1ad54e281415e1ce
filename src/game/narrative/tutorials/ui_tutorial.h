#pragma once

#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fwd.h"
#include "game/narrative/tutorials/tutorial.h"
#include "game/ui/tutorial/tutorial_button.h"

namespace game {

/// Ends when a button is clicked. If it dims the screen or locks touches, it lifts the button above the overlay.
class UiTutorial : public Tutorial {
public:
    /// Between the overlay and the finger.
    static constexpr int LiftedSortingOrder = 999;

    bool IsTutorialComplete(const StoryContext&) const override { return isTutorialComplete; }
    void Init(const StoryContext& story) override;
    void Release(const StoryContext& story) override;
    bool CanBeFollowed(const StoryContext& story) const override;

    void SetButton(Button& button);
    /// Leaves the button as it was found.
    void Complete();
    void OnButtonClick() { isTutorialComplete = true; }

    TutorialButtonId ButtonId() const { return buttonId; }
    bool IsNeedFade() const { return isNeedFade; }
    /// The finger moves with the button.
    bool IsNeedChangeParent() const { return isNeedChangeParent; }
    bool HasOverlay() const { return isNeedFade || IsLockTouches; }

    FIELDS_WITH_BASE(Tutorial, buttonId, isNeedFade, isNeedChangeParent)

protected:
    /// For a button that is made at run time, and so has no id. Null when there is none.
    virtual Button* FindUnlistedButton(const StoryContext&) const { return nullptr; }

private:
    static constexpr float LiftDelay = 0.1f;

    // The button outlasts the level.
    void OnDisable() override { Complete(); }
    Button* FindButton(const StoryContext& story) const;

    TutorialButtonId buttonId = TutorialButtonId::None;
    bool isNeedFade = true;
    bool isNeedChangeParent = false;
    Ref<Button> targetButton;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<ScrollView> heldList;
    Tween lift;
    Connection click;
    bool isTutorialComplete = false;
};

}  // namespace game
