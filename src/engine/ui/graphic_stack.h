#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/canvas.h"

namespace engine {

/// A graphic with all that the objects above it do to it.
struct StackedGraphic {
    const engine::Graphic* Graphic = nullptr;

    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    /// From the camera to its root, in the world.
    float Distance = 0;
    size_t Arrival = 0;

    Color Tint;
    /// In the window's pixels.
    std::optional<Rect> Clip;
    bool HasRaycaster = false;
    bool BlocksRaycasts = true;
    /// Pressed buttons shrink the picture: a point in the world is drawn at `point * LookScale + LookShift`.
    float LookScale = 1;
    Vector3 LookShift;

    bool CatchesTouchAt(Vector2 pixel) const;
};

/// Graphics from back to front. Drawing and hit-testing read the same stack, which is why they agree.
class GraphicStack {
public:
    void Clear() { stack.clear(); }
    /// Everything that shows on and below a root canvas.
    void AddTree(const Canvas& root, float distance = 0);
    /// A graphic with no canvas above it.
    void AddLoose(const Graphic& graphic, float distance);

    std::span<const StackedGraphic> Sort();

private:
    void Visit(const GameObject& object, StackedGraphic state);
    void Push(const Graphic& graphic, StackedGraphic state);

    std::vector<StackedGraphic> stack;
};

}  // namespace engine
