/*
 * Builds tweens for UI components, each by giving TweenProperty a target, a getter, a setter, an
 * end value and a duration. No start value is passed in; the getter is what gives access to the
 * current one.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Axis 0 is x and 1 is y. Both lambdas capture the axis by value, so they stay valid after this
// call has returned.
Tween TweenAnchoredAxis(RectTransform& rect, int axis, float to, float duration) {
    const auto get = [axis](const RectTransform& target) { return target.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& target, float value) {
        // Reads the position afresh and replaces one component, so tweens on x and y can run
        // together: at (5, 8), setting x to 20 writes (20, 8).
        Vector2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return TweenProperty(rect, get, set, to, duration);
}

}  // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    const auto get = [](const Graphic& target) { return target.GetColor().a; };
    return TweenProperty(graphic, get, &Graphic::SetAlpha, alpha, duration);
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredX(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 0, to, duration);
}

Tween TweenAnchoredY(RectTransform& rect, float to, float duration) {
    return TweenAnchoredAxis(rect, 1, to, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween TweenVerticalScroll(ScrollView& view, float to, float duration) {
    // The getter picks y to match the setter, which takes the vertical value alone.
    const auto get = [](const ScrollView& target) { return target.NormalizedPosition().y; };
    return TweenProperty(view, get, &ScrollView::SetVerticalNormalizedPosition, to, duration);
}

}  // namespace engine
