#pragma once

#include "engine/ui/button.h"
#include "game/narrative/sequences/actions.h"
#include "game/ui/framework/hud_element.h"

namespace game {

NAMED_ENUM(DialogBubbleHudElementState, None = 0, WaitingForStart = 1, ShowingText = 2, WaitingForContinue = 3,
           NoMoreLines = 4);

/// The speaking character. It types the lines of the running dialogue; a tap finishes a line or goes on to the next,
/// and after the last it hides itself and completes the story's action.
class DialogBubbleHudElement final : public HudElement, public PointerListener {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateSequence(bool isShowing) override;

    FIELDS(backImage, characterTransform, dialogTransform, dialogueLabel)

private:
    using State = DialogBubbleHudElementState;

    void Update() override;
    void OnPointerDown(const PointerEvent&) override { isTapped = true; }

    bool TryStartDialogue();
    void TypeLine(int index);
    void Continue();
    ecs::Entity FindPresentation() const;

    Ref<Image> backImage;
    Ref<engine::RectTransform> characterTransform;
    Ref<engine::RectTransform> dialogTransform;
    Ref<Label> dialogueLabel;
    State state = State::None;
    Ref<const DialogueAction> dialogueAction;
    int currentLineIndex = 0;
    Tween typeTextTween;
    bool isTapped = false;
};

}  // namespace game
