/*
 * Works out where a UI rectangle lies from its anchors, pivot, anchored position and size delta,
 * and reads these from content. Nothing derived is stored: sizes and positions are computed on
 * demand from the parent's rectangle, which may in turn ask its own parent. Setters go through a
 * comparison, so that only a real change invalidates the transform.
 */
#include "engine/ui/rect_transform.h"

#include <typeinfo>

#include "engine/scene/component_type.h"

namespace engine {
namespace {

Rect LoadAnchors(const Content& from) {
    static const std::map<std::string_view, Rect> Stretches{
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    // A misspelt stretch name is refused here and never reaches the reading of a point below.
    if (from.IsScalar() && from.Text().starts_with("stretch")) {
        const auto named = Stretches.find(from.Text());
        from.Require(named != Stretches.end(),
                     "stretch, alone or with -top, -middle, -bottom, -left, -center or -right");
        return named->second;
    }
    if (from.IsList() && from.Items().size() == 4) {
        const auto corners = from.As<Vector4>();
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    // A single point makes both anchors coincide, so the size no longer depends on the parent.
    const Vector2 point = LoadRectPoint(from);
    return {point, point};
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::Of(const GameObject& object) {
    // Comparing exact types is enough because RectTransform is final.
    Transform& transform = object.GetTransform();
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    if (std::exchange(depth, position.z) != position.z) Invalidate();
    SetAnchoredPosition(position);
}

Vector2 RectTransform::Size() const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a delta of -20 give 200 * 0.5 - 20 = 80.
    // Coinciding anchors end the climb through the parents.
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set, so the order matters: offsets 10 and -10 with a centred pivot
    // give a delta of -20 and a position of 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    SetAnchoredPosition3D(position - Vector3(AnchorPoint(), 0));
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // The children hang from this rectangle, so a new size moves them just as a new position does.
    if (std::exchange(field, value) != value) Invalidate();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Object().Parent() ? Of(*Object().Parent()) : nullptr;
    // Without a rectangle above it, the anchors all fall on the parent's origin and add no size.
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void Load(const Content& from, RectTransform& rect) {
    FieldReader read(from);
    if (const auto anchor = read.Take("anchor")) {
        const Rect anchors = LoadAnchors(*anchor);
        rect.SetAnchors(anchors.Min, anchors.Max);
    }
    const auto pivot = read.Take("pivot");
    // Needs the anchors set above: without a pivot of its own, "stretch-top" gets (0.5, 1).
    rect.SetPivot(pivot ? LoadRectPoint(*pivot) : (rect.anchorMin + rect.anchorMax) * 0.5f);

    Vector2 position = rect.anchoredPosition;
    Vector2 size = rect.sizeDelta;
    Insets margins;
    read("position", position);
    read("size", size);
    // Read after "size", so that either one overrides its part of it.
    read("width", size.x);
    read("height", size.y);
    read("margins", margins);
    read("ignoreLayout", rect.ignoreLayout);
    read.RefuseUnknownKeys();

    // On a stretching axis the margins replace the size: 10 and 30 give a delta of -40, and a
    // centred pivot moves by -10. On other axes they only shift the position.
    const Rect inset = margins.Shrink({});
    const auto stretches = glm::notEqual(rect.anchorMin, rect.anchorMax);
    rect.SetSizeDelta(glm::mix(size, inset.Size(), stretches));
    rect.SetAnchoredPosition(position + glm::mix(inset.Min, inset.Max, rect.pivot));
}

RectTransform& RectOf(const GameObject& object) {
    RectTransform* rect = RectTransform::Of(object);
    return rect ? *rect : object.RequireComponent<RectTransform>();
}

RectTransform& RectOf(const Component& component) {
    return RectOf(component.Object());
}

}  // namespace engine
