#pragma once

#include "engine/render/fwd.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws the particles of its object's ParticleSystem as sprites, about the object's pivot. It catches no touches.
class ParticleImage final : public Graphic {
public:
    ParticleImage() { raycastTarget = false; }

    Sprite sprite;

    FIELDS_WITH_BASE(Graphic, sprite)
    void OnLoaded(const Content& source);

    void Emit(QuadWriter& quads) const override;
    Vector2 PreferredSize() const override { return {}; }

private:
    Ref<ParticleSystem> system;
};

}  // namespace engine
