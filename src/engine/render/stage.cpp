/*
 * Runs a frame for what the rosters hold. Update sweeps them, moves the particles and then reports
 * visibility; Draw turns each drawing camera into a pass. Both take their cameras from
 * ForEachDrawingCamera, and the passes share one builder, so one must end before the next begins.
 */
#include "engine/render/stage.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/pass_builder.h"
#include "engine/render/scenery.h"
#include "engine/scene/game_object.h"

namespace engine {

Stage::Stage() : builder(std::make_unique<PassBuilder>()) {}

// PassBuilder is a complete type here, which the unique_ptr needs to delete it.
Stage::~Stage() = default;

template <class Call>
void Stage::ForEachDrawingCamera(Call call) const {
    // Cameras with a texture come first, so the main camera's pass follows theirs in the list.
    Cameras.ForEachRunning([&](const Camera& camera) {
        if (camera.TargetTexture()) call(camera);
    });
    if (const Camera* main = Camera::Main()) call(*main);
}

void Stage::Update() {
    Cameras.Sweep();
    Renderers.SweepIdle();
    ParticleSystems.SweepIdle();
    Lightings.Sweep();
    Holes.Sweep();

    // Done here and not in each pass, so the number of cameras does not change how fast particles
    // move.
    ParticleSystems.ForEachRunning([](ParticleSystem& system) { system.Simulate(Time::Delta()); });
    UpdateVisibility();
}

void Stage::UpdateVisibility() {
    views.clear();
    ForEachDrawingCamera([&](const Camera& camera) { views.emplace_back(camera); });
    Renderers.ForEachRunning([&](Renderer& renderer) {
        if (!renderer.IsWatched()) return;
        // One camera that sees it is enough. With no cameras, watched renderers are reported as
        // unseen.
        renderer.ReportVisibility(std::ranges::any_of(views, [&](const Frustum& view) { return view.Sees(renderer); }));
    });
}

void Stage::Draw(DrawList& list) {
    ForEachDrawingCamera([&](const Camera& camera) { DrawPass(camera, list); });
}

void Stage::DrawPass(const Camera& camera, DrawList& list) {
    const auto forEachSeen = [&](const auto& roster, auto call) {
        roster.ForEachRunning([&](const auto& member) {
            if (camera.cullingMask.Contains(member.Object().Layer())) call(member);
        });
    };

    CameraPass& pass = list.AddPass();
    pass.Camera = &camera;
    pass.Target = camera.TargetTexture();
    pass.Eye = camera.GetTransform().Position();
    pass.OffsetToClip = camera.OffsetToClip();
    pass.Lighting = {};
    pass.Opening = {};
    // The last one that the mask lets through wins; they do not add up.
    forEachSeen(Lightings, [&](const Lighting& lighting) { pass.Lighting = lighting; });
    forEachSeen(Holes, [&](const GroundHole& hole) { pass.Opening = hole.ToOpening(); });
    // Has to follow the lighting, which would overwrite it.
    if (camera.background) pass.Lighting.skyTop = pass.Lighting.skyBottom = *camera.background;

    builder->Begin(pass);
    forEachSeen(Renderers, [&](const Renderer& renderer) { builder->Add(renderer); });
    forEachSeen(ParticleSystems, [&](const ParticleSystem& system) { builder->Add(system); });
    builder->End();
}

}  // namespace engine
