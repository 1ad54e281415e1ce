#pragma once

#include "engine/base/math.h"

namespace engine {

class Content;

/// Distances inward from the edges of a rectangle. In content: one number, [horizontal, vertical] or
/// [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& area) const { return {area.Min + Vector2(Left, Bottom), area.Max - Vector2(Right, Top)}; }
};

void Load(const Content& from, Insets& insets);

/// A point of a rectangle in fractions of its size, from the bottom left. In content: [x, y], or a name such as
/// center, top or bottom-left.
Vector2 LoadRectPoint(const Content& from);

}  // namespace engine
