#pragma once

#include "engine/base/current.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_stack.h"

namespace engine {

class DrawList;
struct CameraPass;

/// All the UI that there is: lays it out, draws it and finds what lies under a point.
class Canvases : public Current<Canvases> {
public:
    void Add(const Canvas& canvas) { canvases.Add(canvas); }
    void Add(const Graphic& graphic) { graphics.Add(graphic); }

    void Layout() const;
    /// Adds the world's graphics to the camera passes that the list has, and the screen canvases to its overlay.
    void Draw(DrawList& list);
    /// The foremost graphic that catches a touch at that pixel, or null.
    const Graphic* GraphicAt(Vector2 pixel);

private:
    template <class Call>
    void ForEachRoot(Call call) const;
    std::span<const StackedGraphic> StackScreen();
    std::span<const StackedGraphic> StackWorld(const CameraPass& pass);

    PartList<const Canvas> canvases;
    PartList<const Graphic> graphics;
    GraphicStack stack;
};

}  // namespace engine
