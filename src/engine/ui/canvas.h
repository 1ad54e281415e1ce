#pragma once

#include "engine/base/enum.h"
#include "engine/ui/rect_transform.h"

namespace engine {

NAMED_ENUM(CanvasSpace, Screen, World);
/// From back to front.
NAMED_ENUM(SortingLayer, Default, UI);

/// The root of a tree of UI objects, which are drawn parents first and siblings in order.
///
/// A screen canvas covers the window, over everything 3D. It is at least 1080 by 1920 of its own units, and lies about
/// the origin of a world of its own, 10 units tall, that no camera looks at. A world canvas is an object in the scene.
/// A canvas below another changes nothing until it overrides sorting: then its tree is drawn and touched in the place
/// that its layer and order give it, and is no longer clipped from above.
class Canvas final : public Component {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};
    static constexpr float WorldHeight = 10;

    /// Between the window's pixels, from the bottom left, and the world positions of objects on a screen canvas.
    static Vector3 ScreenToWorld(Vector2 pixel);
    static Vector2 WorldToScreen(Vector3 position);
    /// The window's pixels to one unit of a screen canvas.
    static float PixelsPerUnit();

    /// The nearest canvas on or above an object, or null.
    static const Canvas* Around(const GameObject& object);

    CanvasSpace Space() const { return Root().space; }
    bool IsRoot() const { return Above() == nullptr; }
    /// Itself, unless it is nested.
    const Canvas& Root() const;

    void SetOverrideSorting(bool overrides) { overrideSorting = overrides; }
    bool OverridesSorting() const { return overrideSorting; }
    /// These two are the ones in effect, so those of a canvas above unless this one is a root or overrides sorting.
    engine::SortingLayer SortingLayer() const { return Sorter().sortingLayer; }
    int SortingOrder() const { return Sorter().sortingOrder; }
    void SetSorting(engine::SortingLayer layer, int order);

    /// Gives a root screen canvas the window's shape. The engine does it in every frame.
    void FitToScreen() const;

    FIELDS(space, overrideSorting, sortingLayer, sortingOrder)

private:
    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }

    const Canvas* Above() const;
    const Canvas& Sorter() const;

    CanvasSpace space = CanvasSpace::Screen;
    bool overrideSorting = false;
    engine::SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

/// Lets touches reach the graphics of the screen canvas on its object. A nested canvas needs its own once it
/// overrides sorting.
class GraphicRaycaster final : public Component {
private:
    void OnCreate() override;
};

}  // namespace engine
