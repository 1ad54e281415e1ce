/*
 * Collects graphics from object trees into one flat list, each with the tint, clip, sorting and
 * touch flags that the objects above it impose. A walk from a root canvas hands this state down by
 * value, so a change made for one branch never reaches its siblings. Sorting then puts the list in
 * drawing order, and the touch test of an entry relies on the same state.
 */
#include "engine/ui/graphic_stack.h"

#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void ApplySorting(const Canvas& canvas, StackedGraphic& state) {
    state.Layer = canvas.SortingLayer();
    state.Order = canvas.SortingOrder();
    state.HasRaycaster = RectOf(canvas).Parts.Raycasters.Running() != nullptr;
    // A canvas with its own sorting also escapes the clips above it.
    state.Clip.reset();
}

void ApplyGroup(const RectTransform& rect, StackedGraphic& state) {
    const CanvasGroup* group = rect.Parts.Groups.Running();
    if (!group) return;
    state.Tint.a *= Clamp01(group->Alpha());
    state.BlocksRaycasts &= group->BlocksRaycasts();
}

void ApplyButton(const RectTransform& rect, StackedGraphic& state) {
    const Button* button = rect.Parts.Buttons.Running();
    if (!button) return;
    const float scale = button->LookScale();
    state.Tint = state.Tint * button->LookTint();
    // This needs the scale from before the next line, since the button's shrinking happens inside
    // that of the buttons above. With a centre at x = 10 and a scale of 0.9 the shift is 1, so 10
    // stays at 10 and 20 is drawn at 19.
    state.LookShift += rect.WorldCenter() * (1 - scale) * state.LookScale;
    state.LookScale *= scale;
}

void ApplyClip(const RectTransform& rect, StackedGraphic& state) {
    if (!rect.Parts.Clips.Running()) return;
    const Rect local = rect.LocalRect();
    const Vector2 first = Canvas::WorldToScreen(rect.TransformPoint({local.Min, 0}));
    const Vector2 second = Canvas::WorldToScreen(rect.TransformPoint({local.Max, 0}));
    Rect clip{glm::min(first, second), glm::max(first, second)};
    if (state.Clip) clip = {glm::max(clip.Min, state.Clip->Min), glm::min(clip.Max, state.Clip->Max)};
    // Clips that do not meet would give a negative size. For 0 to 10 and 20 to 30 the result is an
    // empty range at 20.
    state.Clip = Rect{clip.Min, glm::max(clip.Min, clip.Max)};
}

}  // namespace

bool StackedGraphic::CatchesTouchAt(Vector2 pixel) const {
    if (!HasRaycaster || !BlocksRaycasts || !Graphic->IsRaycastTarget()) return false;
    if (Clip && !Clip->Contains(pixel)) return false;

    const RectTransform& rect = RectOf(*Graphic);
    // Every point maps to the pivot of something that is scaled to nothing.
    if (rect.WorldScale().x == 0 || rect.WorldScale().y == 0) return false;
    return rect.LocalRect().Contains(rect.InverseTransformPoint(Canvas::ScreenToWorld(pixel)));
}

void GraphicStack::AddTree(const Canvas& root, float distance) {
    StackedGraphic state{.Distance = distance};
    ApplySorting(root, state);
    Visit(root.Object(), state);
}

void GraphicStack::AddLoose(const Graphic& graphic, float distance) {
    StackedGraphic state{.Distance = distance};
    // Only groups count here. No canvas is applied, so HasRaycaster stays false and the graphic
    // catches no touches.
    for (const GameObject* object = &graphic.Object(); object; object = object->Parent()) {
        if (const RectTransform* rect = RectTransform::Of(*object)) ApplyGroup(*rect, state);
    }
    Push(graphic, state);
}

std::span<const StackedGraphic> GraphicStack::Sort() {
    std::ranges::sort(stack, {}, [](const StackedGraphic& item) {
        // Farther roots come first. Arrival settles ties, because the sort is not stable by
        // itself.
        return std::tuple(item.Layer, item.Order, -item.Distance, item.Arrival);
    });
    return stack;
}

void GraphicStack::Visit(const GameObject& object, StackedGraphic state) {
    if (const RectTransform* rect = RectTransform::Of(object)) {
        const Canvas* canvas = rect->Parts.Canvases.Running();
        if (canvas && canvas->OverridesSorting()) ApplySorting(*canvas, state);
        ApplyGroup(*rect, state);
        ApplyButton(*rect, state);
        rect->Parts.Graphics.ForEachRunning([&](const Graphic& graphic) { Push(graphic, state); });
        // Comes after the object's own graphics are pushed, so a clip cuts what is below its
        // object but not the object itself.
        ApplyClip(*rect, state);
    }
    for (const GameObject* child : object.Children()) {
        if (child->IsActiveSelf()) Visit(*child, state);
    }
}

void GraphicStack::Push(const Graphic& graphic, StackedGraphic state) {
    state.Graphic = &graphic;
    state.Arrival = stack.size();
    stack.push_back(state);
}

}  // namespace engine
