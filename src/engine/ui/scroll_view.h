#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Lets a finger drag a content rectangle about within its parent, the viewport. The content coasts on when let go, and
/// springs back from beyond its ends. Disabling the component holds the content still.
class ScrollView final : public Behaviour, public DragListener {
public:
    /// The normalized position, in frames in which the content has moved.
    Signal<Vector2> Scrolled;

    RectTransform& ContentRect() const { return *content; }
    RectTransform& Viewport() const { return RectOf(*content->Object().Parent()); }
    void SetAxes(bool isHorizontal, bool isVertical);

    /// In the content's units a second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    FIELDS(content, horizontal, vertical, inertia, elastic)
    void OnLoaded(const Content& source) const;

private:
    void Update() override;
    void OnDisable() override;
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SetNormalizedPosition(int axis, float position);
    void Coast(int axis, float delta);
    Vector2 FingerPoint(Vector2 pixel) const;
    /// The anchored positions between which the content covers the viewport.
    Rect Range() const;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;

    bool isDragging = false;
    /// From the finger to the content's anchored position.
    Vector2 grip;
    Vector2 velocity;
    Vector2 lastPosition;
};

}  // namespace engine
