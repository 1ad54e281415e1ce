/*
 * Places a finger for the active tutorial and makes it wobble. UpdateView shows the fingers of the
 * tutorial's type, but only a Tap finger is reset and placed: at an offset from the middle, at a
 * button, or at a point in the level that Update then follows with the camera. A finger may be
 * moved under the target button; lentFinger remembers this until TutorialComplete, which Shutdown
 * also calls, brings it back under this element.
 */
#include "game/ui/tutorial/tutorial_finger_hud_element.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/runtime_data.h"
#include "game/narrative/tutorials/ui_tutorial.h"
#include "game/save/save_data.h"

namespace game {
namespace {

constexpr Vector2 Middle{0.5f};

}  // namespace

REGISTER_COMPONENT(TutorialFingerHudElement);

void TutorialFingerHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    // The colours are read from the image only once, since UpdateView later writes its own colours
    // into it.
    if (std::exchange(isInited, true)) return;
    showColor = hideColor = fadeImage->GetColor();
    hideColor.a = 0;
}

void TutorialFingerHudElement::Shutdown() {
    TutorialComplete();
    HudElement::Shutdown();
}

void TutorialFingerHudElement::UpdateView() {
    const Tutorial* tutorial = SaveData->NarrativeProgress.ActiveTutorial.Get();
    const auto* uiTutorial = dynamic_cast<const UiTutorial*>(tutorial);
    worldFinger = nullptr;
    fadeImage->SetEnabled(uiTutorial != nullptr);
    if (uiTutorial) {
        fadeImage->SetRaycastTarget(uiTutorial->IsLockTouches);
        // Without a fade the image stays enabled at alpha 0, so it can still catch touches when
        // IsLockTouches is set.
        fadeImage->SetColor(uiTutorial->IsNeedFade() ? showColor : hideColor);
    }

    engine::RectTransform* finger = ShowFinger(tutorial ? tutorial->FingerType : TutorialFingerType::None);
    if (!finger || !tutorial || tutorial->FingerType != TutorialFingerType::Tap) return;

    // The last tutorial may have left it anywhere.
    StopWobble();
    finger->SetAnchors(Middle, Middle);
    finger->SetLocalRotation({});
    finger->SetAnchoredPosition3D(tutorial->TargetPositionOffset);
    finger->RequireComponent<Canvas>().SetSorting(SortingLayer::UI, SortingOrder);

    if (uiTutorial && tutorial->TargetTransform) PointAtButton(*finger, *uiTutorial);
    if (dynamic_cast<const TapOnEntityTutorial*>(tutorial)) {
        worldFinger = finger;
        // Update places this finger by its anchors alone, so the anchored position starts from
        // zero and is left free for the wobble.
        finger->SetAnchoredPosition3D({});
        Update();
    }
    finger->SetLocalScale(tutorial->Scale);
    // The wobble starts from where the finger now stands, so the placing must be done before it. A
    // finger at x 40 swings to 25 and back, half a second each way.
    fingerTween = TweenAnchoredX(*finger, finger->AnchoredPosition().x - WobbleDistance, WobbleTime)
                      .SetLoops(Forever, LoopType::Yoyo);
}

RectTransform* TutorialFingerHudElement::ShowFinger(TutorialFingerType type) const {
    engine::RectTransform* shown = nullptr;
    for (const TutorialFinger& finger : tutorialFingers) {
        finger.FingerTransform->Object().SetActive(finger.FingerType == type);
        if (finger.FingerType == type) shown = finger.FingerTransform.Get();
    }
    return shown;
}

void TutorialFingerHudElement::PointAtButton(engine::RectTransform& finger, const UiTutorial& tutorial) {
    GameObject& target = tutorial.TargetTransform->Object();
    if (tutorial.IsNeedChangeParent()) {
        lentFinger = finger;
        finger.Object().SetParent(target, Keep::LocalPlacement);
        finger.SetAnchoredPosition3D(tutorial.TargetPositionOffset);
        finger.SetLocalRotation(Euler({0, 0, LentRotation}));
    } else {
        // The button may have appeared in this very frame.
        RebuildAllLayouts();
        // The finger is first put on the button's centre in world space, then shifted by the
        // offset in its own layout units.
        finger.SetPosition(RectOf(target).WorldCenter());
        finger.SetAnchoredPosition3D(finger.AnchoredPosition3D() + tutorial.TargetPositionOffset);
    }
    // With an overlay the finger keeps the high order that UpdateView gave it; otherwise it goes
    // just above the canvas around the button.
    if (tutorial.HasOverlay()) return;
    const Canvas& around = *Canvas::Around(target);
    finger.RequireComponent<Canvas>().SetSorting(around.SortingLayer(), around.SortingOrder() + OrderAboveTarget);
}

// The camera glides whenever a panel closes, and a finger that was placed once would be left pointing at grass.
void TutorialFingerHudElement::Update() {
    const Tutorial* tutorial = worldFinger ? SaveData->NarrativeProgress.ActiveTutorial.Get() : nullptr;
    if (!tutorial) return;
    // Without a target transform the offset alone is the point in the level.
    const Vector3 target = tutorial->TargetTransform ? tutorial->TargetTransform->Position() : Vector3(0);
    const Vector2 anchor = RuntimeData->MainCamera->WorldToViewportPoint(target + tutorial->TargetPositionOffset);
    worldFinger->SetAnchors(anchor, anchor);
}

void TutorialFingerHudElement::TutorialComplete() {
    if (!lentFinger) return;
    StopWobble();
    std::exchange(lentFinger, nullptr)->Object().SetParent(Object());
}

void TutorialFingerHudElement::OnDisable() {
    if (isInited) fadeImage->SetColor(showColor);
    StopWobble();
}

void TutorialFingerHudElement::StopWobble() {
    // Rewinding comes first, or the finger would stay wherever the swing had brought it.
    fingerTween.Rewind();
    fingerTween.Kill();
}

}  // namespace game
