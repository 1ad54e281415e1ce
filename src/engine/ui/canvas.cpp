/*
 * Maps window pixels to the world of screen canvases and finds where a canvas stands among those
 * above it. Around climbs from an object to the nearest canvas; Above starts that climb at the
 * parent, and Root and Sorter follow Above upward. FitToScreen sizes a root screen canvas by the
 * ratio that PixelsPerUnit gives.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvases.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(GraphicRaycaster);

Vector3 Canvas::ScreenToWorld(Vector2 pixel) {
    // The window's centre is the origin: at 1080 by 1920, pixel (540, 1920) lands at (0, 5).
    const Vector2 screen = Screen::Size();
    return {(pixel - screen * 0.5f) * (WorldHeight / screen.y), 0};
}

Vector2 Canvas::WorldToScreen(Vector3 position) {
    const Vector2 screen = Screen::Size();
    return Vector2(position) * (screen.y / WorldHeight) + screen * 0.5f;
}

float Canvas::PixelsPerUnit() {
    const Vector2 fits = Vector2(Screen::Size()) / ReferenceSize;
    // The smaller ratio keeps both sides at or above the reference: a window of 2160 by 1920 gives
    // min(2, 1) = 1, and so a canvas of 2160 by 1920 units.
    return std::min(fits.x, fits.y);
}

const Canvas* Canvas::Around(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
        const RectTransform* rect = RectTransform::Of(*above);
        if (const Canvas* canvas = rect ? rect->Parts.Canvases.Any() : nullptr) return canvas;
    }
    return nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* above = Above();
    return above ? above->Root() : *this;
}

void Canvas::SetSorting(engine::SortingLayer layer, int order) {
    sortingLayer = layer;
    sortingOrder = order;
}

void Canvas::FitToScreen() const {
    if (space != CanvasSpace::Screen || !IsRoot()) return;

    RectTransform& rect = RectOf(*this);
    const Vector2 size = Vector2(Screen::Size()) / PixelsPerUnit();
    const Vector3 scale(WorldHeight / size.y);
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);
    rect.SetPosition({});
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
}

void Canvas::OnCreate() {
    RectOf(*this).Parts.Canvases.Add(*this);
    Canvases::Instance().Add(*this);
    FitToScreen();
}

const Canvas* Canvas::Above() const {
    return Object().Parent() ? Around(*Object().Parent()) : nullptr;
}

const Canvas& Canvas::Sorter() const {
    // Overriding ends the climb, so canvases further up have no say in the sorting.
    const Canvas* above = overrideSorting ? nullptr : Above();
    return above ? above->Sorter() : *this;
}

void GraphicRaycaster::OnCreate() {
    RectOf(*this).Parts.Raycasters.Add(*this);
}

}  // namespace engine
