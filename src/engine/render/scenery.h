#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Lights what the cameras that see its layer show. Of several, the newest holds.
class SceneLighting final : public Component, public Lighting {
public:
    FIELDS_WITH_BASE(Lighting)

private:
    void OnCreate() override;
};

/// Cuts a circle out of ground materials and shadows, and darkens what sinks into it. Of several, the newest holds.
class GroundHole final : public Component {
public:
    /// In the object's units, so that it follows the scale.
    float radius = 0.5f;
    /// How far down, in world units, things have turned wholly to `deepColor`.
    float depth = 6;
    Color deepColor{0.13f, 0.08f, 0.22f};

    FIELDS(radius, depth, deepColor)
    void OnLoaded(const Content& source) const;

    Opening ToOpening() const;

private:
    void OnCreate() override;
};

}  // namespace engine
