#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/render/frustum.h"
#include "engine/render/fwd.h"
#include "engine/render/roster.h"

namespace engine {

class GroundHole;
class PassBuilder;
class SceneLighting;

/// Knows everything in the scenes that sees or can be seen.
class Stage : public Current<Stage> {
public:
    Stage();
    ~Stage();

    Roster<Camera> Cameras;
    Roster<Renderer> Renderers;
    Roster<ParticleSystem> ParticleSystems;
    Roster<SceneLighting> Lightings;
    Roster<GroundHole> Holes;

    /// Moves the particles and tells the visibility listeners: all that a frame costs when nothing is drawn.
    void Update();
    /// Adds a pass for each camera that has somewhere to draw.
    void Draw(DrawList& list);

    /// Another for each particle system, so that no two look alike.
    uint64_t NextSeed() { return ++seedsGiven; }

private:
    template <class Call>
    void ForEachDrawingCamera(Call call) const;
    void UpdateVisibility();
    void DrawPass(const Camera& camera, DrawList& list);

    std::vector<Frustum> views;
    std::unique_ptr<PassBuilder> builder;
    uint64_t seedsGiven = 0;
};

}  // namespace engine
