/*
 * Gathers running graphics into a sorted stack and turns them into triangles for the cameras and
 * the overlay. StackScreen and StackWorld both refill the one `stack`, and Draw passes each result
 * to Write, where a TriangleWriter takes the shapes that a graphic emits. GraphicAt searches the
 * same screen stack that is drawn, so touches follow the drawing order. A span from either
 * stacking call has to be used up before the next call clears the stack.
 */
#include "engine/ui/canvases.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// Turns the shapes of one graphic into the triangles of a list.
class TriangleWriter final : public QuadWriter {
public:
    // Keeps references to the list and the item, so it must not outlive them.
    TriangleWriter(TriangleList& triangles, const StackedGraphic& item, CanvasSpace space)
        : triangles(triangles),
          item(item),
          localToWorld(item.Graphic->GetTransform().LocalToWorld()),
          isOnScreen(space == CanvasSpace::Screen) {}

    float PixelsPerUnit() const override { return Canvas::PixelsPerUnit(); }

    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv, Color color) override {
        std::array<Corner, 4> corners{{{area.Min, uv.Min},
                                       {{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}},
                                       {area.Max, uv.Max},
                                       {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}}}};
        // The corners run round the rectangle from Min, so the two triangles share the diagonal
        // from 0 to 2.
        static constexpr uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
        Add<4>(texture, corners, Indices, color);
    }

    void AddTriangle(const Texture* texture, std::span<const Corner, 3> corners, Color color) override {
        static constexpr uint32_t Indices[] = {0, 1, 2};
        Add<3>(texture, corners, Indices, color);
    }

private:
    template <size_t Count>
    void Add(const Texture* texture, std::span<const Corner, Count> corners, std::span<const uint32_t> indices,
             Color color) {
        const Color32 tinted = Color32::From(color * item.Tint);
        if (tinted.a == 0) return;

        std::array<TriangleVertex, Count> vertices;
        for (size_t i = 0; i < Count; ++i) vertices[i] = {Place(corners[i].Position), corners[i].Uv, tinted};
        // World triangles go on without a clip or a view test. Those on the screen are in pixels
        // by now, so they can be compared with the clip and the window.
        if (!isOnScreen) {
            triangles.Add(texture, {}, vertices, indices);
        } else if (IsInView(vertices)) {
            triangles.Add(texture, item.Clip, vertices, indices);
        }
    }

    Vector3 Place(Vector2 local) const {
        // The look is applied to the world position, which lets the picture shrink while the
        // transform stays as it is.
        const Vector3 world = Vector3(localToWorld * Vector4(local, 0, 1)) * item.LookScale + item.LookShift;
        return isOnScreen ? Vector3(Canvas::WorldToScreen(world), 0) : world;
    }

    bool IsInView(std::span<const TriangleVertex> vertices) const {
        Rect bounds{vertices[0].Position, vertices[0].Position};
        for (const TriangleVertex& vertex : vertices) {
            bounds = {glm::min(bounds.Min, Vector2(vertex.Position)), glm::max(bounds.Max, Vector2(vertex.Position))};
        }
        const Rect view = item.Clip.value_or(Rect{{}, Screen::Size()});
        // The overlap must have an area: if the view ends at x = 100, bounds from 90 to 120 pass,
        // as 90 < 100, but bounds from 100 to 130 do not.
        return glm::all(glm::lessThan(glm::max(bounds.Min, view.Min), glm::min(bounds.Max, view.Max)));
    }

    TriangleList& triangles;
    const StackedGraphic& item;
    const Matrix4& localToWorld;
    bool isOnScreen;
};

void Write(std::span<const StackedGraphic> stack, CanvasSpace space, TriangleList& triangles) {
    for (const StackedGraphic& item : stack) {
        // A graphic that is fully faded is not even asked for its shapes.
        if (item.Tint.a <= 0) continue;
        TriangleWriter writer(triangles, item, space);
        item.Graphic->Emit(writer);
    }
}

}  // namespace

template <class Call>
void Canvases::ForEachRoot(Call call) const {
    canvases.ForEachRunning([&](const Canvas& canvas) {
        // Two canvases on one object can both be roots, because IsRoot looks from the parent
        // upward. Taking just the one that the object's parts name keeps the tree from being
        // handled twice.
        if (canvas.IsRoot() && RectOf(canvas).Parts.Canvases.Running() == &canvas) call(canvas);
    });
}

void Canvases::Layout() const {
    ForEachRoot([](const Canvas& root) {
        // Comes before the rebuild, so that the layout starts from the window's current shape.
        root.FitToScreen();
        RebuildLayout(root.Object());
    });
}

void Canvases::Draw(DrawList& list) {
    for (CameraPass& pass : list.Passes()) {
        if (pass.Camera) Write(StackWorld(pass), CanvasSpace::World, pass.Triangles);
    }
    Write(StackScreen(), CanvasSpace::Screen, list.Overlay);
}

const Graphic* Canvases::GraphicAt(Vector2 pixel) {
    const auto items = StackScreen();
    // Searched from the end, because what is drawn last lies in front.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return item.CatchesTouchAt(pixel); });
    return hit == items.rend() ? nullptr : hit->Graphic;
}

std::span<const StackedGraphic> Canvases::StackScreen() {
    stack.Clear();
    ForEachRoot([&](const Canvas& root) {
        if (root.Space() == CanvasSpace::Screen) stack.AddTree(root);
    });
    return stack.Sort();
}

std::span<const StackedGraphic> Canvases::StackWorld(const CameraPass& pass) {
    const auto distanceTo = [&](const Component& part) -> std::optional<float> {
        const float distance = glm::distance(pass.Eye, part.GetTransform().Position());
        // No value means that the camera's mask leaves out this layer.
        const bool isSeen = pass.Camera->cullingMask.Contains(part.Object().Layer());
        return isSeen ? std::optional(distance) : std::nullopt;
    };

    stack.Clear();
    ForEachRoot([&](const Canvas& root) {
        if (root.Space() != CanvasSpace::World) return;
        // The layer and distance of the root decide for its tree.
        if (const auto distance = distanceTo(root)) stack.AddTree(root, *distance);
    });
    graphics.ForEachRunning([&](const Graphic& graphic) {
        // A graphic with a canvas around it belongs to that canvas's tree, and must not be stacked
        // as a loose one too.
        if (Canvas::Around(graphic.Object())) return;
        if (const auto distance = distanceTo(graphic)) stack.AddLoose(graphic, *distance);
    });
    return stack.Sort();
}

}  // namespace engine
