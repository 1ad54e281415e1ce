/*
 * Shows and hides HUD widgets by type, each in the way its data describes. A show or hide call
 * checks the set of visible types, waits if the widget's sequence is still running, and otherwise
 * has Animate build a new one. Visibility changes when the call takes effect, while the set of
 * animated types is cleared by the sequence's last step. InitHudElements must come before any
 * show, as it binds the widgets to the level.
 */
#include "game/ui/framework/hud_service.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace game {

REGISTER_COMPONENT(HudService);

void HudElementData::OnLoaded(const Content& source) const {
    // Comes first because the Fade check below dereferences the element.
    source.Require(bool(Element), "an Element");
    if (AppearType == HudElementAppearType::Position) source.Require(HiddenSlot && VisibleSlot, "both slots");
    if (AppearType == HudElementAppearType::Fade) {
        source.Require(Element->GetComponent<CanvasGroup>() != nullptr, "an Element with a CanvasGroup");
    }
}

void HudService::OnLoaded(const Content& source) const {
    std::set<HudElementType> seen;
    for (const HudElementData& data : hudElements) {
        // The second part of the result is false when the type was already in the set, which means
        // a duplicate.
        if (seen.insert(data.ElementType).second) continue;
        source["hudElements"].Fail(fmt::format("expected one widget of type {}, found several", data.ElementType));
    }
}

void HudService::ShowHudElement(HudElementType type, bool isImmediately) {
    if (IsHudElementVisible(type)) return;

    const HudElementData& data = DataOf(type);
    HudElement& element = *data.Element;
    if (!element.Sequence.IsComplete()) {
        // Repeats the whole call once the running animation completes, so visibility is checked
        // afresh. Only the type and the flag are captured, by value, as the lambda outlives this
        // call.
        element.Sequence.OnComplete([=, this] { ShowHudElement(type, isImmediately); });
        return;
    }
    element.IsShown = true;
    // An immediate show still builds a sequence, with a duration of 0, so the same closing steps
    // run.
    Animate(data, true, isImmediately ? 0 : showDuration);
    element.UpdateView();
    visibleHudElements.insert(type);
}

void HudService::HideHudElement(HudElementType type, bool isImmediately) {
    if (IsHudElementHidden(type)) return;

    const HudElementData& data = DataOf(type);
    HudElement& element = *data.Element;
    if (!element.Sequence.IsComplete()) {
        element.Sequence.OnComplete([=, this] { HideHudElement(type, isImmediately); });
        return;
    }
    // Runs before IsShown is cleared, so a Custom widget still sees it as true while building its
    // hide sequence.
    Animate(data, false, isImmediately ? 0 : hideDuration);
    element.IsShown = false;
    visibleHudElements.erase(type);
}

void HudService::InitHudElements(const LevelContext& level) {
    Object().SetActive(true);
    for (const HudElementData& data : hudElements) {
        data.Element->Init(level);
        // Widgets start a level switched off, in line with the empty set of visible types.
        data.Element->Object().SetActive(false);
    }
}

void HudService::ShutdownHudElements() {
    // A call that waits for an animation must not reach a widget that has no level.
    KillSequences();
    animatedHudElements.clear();
    // A type left in here would make the next level's show call return early and the widget stay
    // off.
    visibleHudElements.clear();
    for (const HudElementData& data : hudElements) data.Element->Shutdown();
}

const HudElementData& HudService::DataOf(HudElementType type) const {
    const auto found = std::ranges::find(hudElements, type, &HudElementData::ElementType);
    if (found == hudElements.end()) throw std::out_of_range(fmt::format("The HUD has no widget of type {}", type));
    return *found;
}

void HudService::Animate(const HudElementData& data, bool isShowing, float duration) {
    HudElement& element = *data.Element;
    // The member is emptied as the old sequence is killed, so a Custom widget never appends to a
    // dead one.
    std::exchange(element.Sequence, {}).Kill();
    animatedHudElements.insert(data.ElementType);

    if (data.AppearType == HudElementAppearType::Custom) {
        element.UpdateSequence(isShowing);
    } else if (data.AppearType != HudElementAppearType::None) {
        if (isShowing) element.Object().SetActive(true);
        element.Sequence = NewSequence(element);
        if (data.AppearType == HudElementAppearType::Fade) {
            element.Sequence.Append(TweenFade(*element.CanvasGroup, isShowing ? 1 : 0, duration));
        } else {
            const RectTransform& slot = isShowing ? *data.VisibleSlot : *data.HiddenSlot;
            element.Sequence.Append(TweenAnchoredPosition(*element.RectTransform, slot.AnchoredPosition(), duration));
        }
        // Appended after the tween, so the widget stays active until it has faded or slid out.
        if (!isShowing) element.Sequence.AppendCallback([&element] { element.Object().SetActive(false); });
    }
    // Added last for every appear type, so that it follows whatever UpdateSequence built.
    element.Sequence.AppendCallback([this, type = data.ElementType] { animatedHudElements.erase(type); });
}

void HudService::KillSequences() {
    for (const HudElementData& data : hudElements) data.Element->Sequence.Kill();
}

}  // namespace game
