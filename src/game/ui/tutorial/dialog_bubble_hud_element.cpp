/*
 * Plays a dialogue as a small state machine stepped by Update. It waits until the show sequence is
 * complete and some entity carries presentation data, then types the lines one by one and waits
 * for a tap after each. A tap only raises a flag, which Update reads, so state changes come from
 * Update or from the typing tween's end. After the last line the presentation data is removed and
 * the state returns to WaitingForStart, ready for another dialogue.
 */
#include "game/ui/tutorial/dialog_bubble_hud_element.h"

#include "engine/assets/localization.h"
#include "engine/ecs/filter.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/config/ui_data.h"
#include "game/data/static_data.h"
#include "game/save/save_data.h"
#include "game/ui/framework/hud_service.h"

namespace game {
namespace {

struct Pose {
    float BackAlpha;
    float CharacterX;
    float BubbleY;
};

constexpr Pose ShownPose{0.6f, -145, 100};
constexpr Pose HiddenPose{0, -1000, -500};

std::string WithLineBreaks(std::string text) {
    // Turns a written backslash and n, two characters, into one real line break; the search then
    // goes on from the same place.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

REGISTER_COMPONENT(DialogBubbleHudElement);

void DialogBubbleHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    dialogueLabel->SetText("");
    state = State::WaitingForStart;
}

void DialogBubbleHudElement::Shutdown() {
    // The typing tween's callback captures this element, so the tween must not outlive the
    // shutdown.
    typeTextTween.Kill();
    HudElement::Shutdown();
}

void DialogBubbleHudElement::UpdateSequence(bool isShowing) {
    const DialogBubbleData& data = StaticData->Ui().DialogBubble;
    const Pose& pose = isShowing ? ShownPose : HiddenPose;
    const float duration = isShowing ? data.ShowDuration : data.HideDuration;
    if (isShowing) {
        Object().SetActive(true);
        dialogueLabel->SetText("");
    }
    // The finished sequence is kept, because TryStartDialogue asks it later whether it is
    // complete.
    Sequence =
        NewSequence(*this)
            .Append(TweenFade(*backImage, pose.BackAlpha, duration))
            .Join(TweenAnchoredX(*characterTransform, pose.CharacterX, duration))
            .Join(
                TweenAnchoredY(*dialogTransform, pose.BubbleY, duration).SetDelay(isShowing ? data.DelayShowBubble : 0))
            .SetAutoKill(false);
    // The object is switched off only after the slide and fade, which could not be seen otherwise.
    if (!isShowing) Sequence.AppendCallback([this] { Object().SetActive(false); });
}

void DialogBubbleHudElement::Update() {
    if (!IsInited) return;
    if (state == State::WaitingForStart && !TryStartDialogue()) return;
    if (!std::exchange(isTapped, false)) return;
    // The state moves on in the tween's OnComplete, so the tap that finishes a line does not also
    // skip to the next.
    if (state == State::ShowingText) return typeTextTween.CompleteAndKill();
    Continue();
}

bool DialogBubbleHudElement::TryStartDialogue() {
    const ecs::Entity presentation = FindPresentation();
    if (!Sequence.IsComplete() || !presentation) return false;
    dialogueAction = presentation.Get<DialoguePresentationData>().DialogueAction;
    TypeLine(0);
    return true;
}

void DialogBubbleHudElement::TypeLine(int index) {
    state = State::ShowingText;
    currentLineIndex = index;
    const std::string text = WithLineBreaks(Localization::Localize(dialogueAction->Lines[index]));
    dialogueLabel->SetText(text);
    // The label already holds the whole text here, so it can count the characters: 60 of them at a
    // print speed of 30 give a duration of 2.
    const float duration = static_cast<float>(dialogueLabel->CharacterCount()) /
                           static_cast<float>(StaticData->Ui().DialogBubble.CharacterPrintSpeed);
    typeTextTween = TweenText(*dialogueLabel, text, duration).OnComplete([this] { state = State::WaitingForContinue; });
}

void DialogBubbleHudElement::Continue() {
    if (currentLineIndex + 1 < std::ssize(dialogueAction->Lines)) return TypeLine(currentLineIndex + 1);

    // This must go before the next Update, or TryStartDialogue would find the same dialogue and
    // start it again.
    FindPresentation().Remove<DialoguePresentationData>();
    dialogueAction = nullptr;
    HudService->HideHudElement(HudElementType::DialogBubble);
    SaveData->NarrativeProgress.CurrentActionState = NarrativeActionState::Completed;
    state = State::WaitingForStart;
}

ecs::Entity DialogBubbleHudElement::FindPresentation() const {
    return ecs::Filter<With<DialoguePresentationData>>(*World).First();
}

}  // namespace game
