#pragma once

#include "engine/base/color.h"
#include "engine/ui/quad_writer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Something that is drawn in its object's rectangle: by the canvas above it, or in the world when there is none.
/// An object may have several, which are drawn in the order of its components.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether it catches the touches in its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool isTarget) { raycastTarget = isTarget; }

    /// Writes what it looks like now, with its own colour applied. Called only in frames that are drawn.
    virtual void Emit(QuadWriter& quads) const = 0;
    /// The size at which all of it shows, given its present width where that matters.
    virtual Vector2 PreferredSize() const = 0;

    FIELDS(color, raycastTarget)
    void OnLoaded(const Content&) const { RectOf(*this); }

protected:
    Color color;
    bool raycastTarget = true;

private:
    void OnRunningChanged() final;

    bool isListed = false;
};

}  // namespace engine
