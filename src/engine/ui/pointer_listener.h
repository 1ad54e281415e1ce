#pragma once

#include "engine/base/math.h"

namespace engine {

/// One finger on the UI, in the window's pixels from the bottom left.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
};

/// An interface for components. A touch goes to the nearest object, from the graphic that it hits upward, with a
/// running listener, and stays with that object until it ends or turns into another object's drag.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown, even when the listener has stopped running in between.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger has slid off the object, or back on to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// After OnPointerUp, when the finger was lifted over the object and has dragged nothing.
    virtual void OnClick(const PointerEvent&) {}
};

/// An interface for components, found in the same way once a finger has moved far enough.
class DragListener {
public:
    virtual ~DragListener() = default;

    /// A finger has come down that would drag this if it moved.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Follows every OnBeginDrag.
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
