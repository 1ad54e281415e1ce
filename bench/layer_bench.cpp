/*
 * Times the same walking crowd as the bare Bullet benchmark, but built from scene objects and
 * driven through whole engine frames. The engine is started and the crowd gathered before the
 * timed loop; from then on each frame's fixed update probes ahead of every walker and sets its
 * velocity.
 */
#include <array>

#include "crowd.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

struct StoppedClock final : WallClock {
    DateTime UtcNow() const override { return {}; }
    TimeSpan UtcOffset() const override { return {}; }
};

/// The crowd as scene objects, each with a body, a solid capsule and a trigger for the probes to find.
class SceneCrowd final : public Behaviour {
public:
    void Gather(int count) {
        const Template walker = Template::At("Walker");
        for (int i = 0; i < count; ++i) {
            bodies.emplace_back(walker.Instantiate(Object(), crowd::StartOf(i)).RequireComponent<Rigidbody>());
        }
    }

private:
    void FixedUpdate() override {
        for (const Ref<Rigidbody>& body : bodies) {
            const Vector3 position = body->Position();
            const Vector3 forward = Normalized(-position);
            // The probe is raised by one unit, half the capsule's height, whereas the bare crowd
            // probes at the height of the position itself.
            const Vector3 probe = position + axis::Up + forward * crowd::ProbeAhead;
            const bool isBlocked = !Physics::OverlapSphere(probe, crowd::ProbeRadius, found, triggers).empty();
            body->SetVelocity(crowd::VelocityOf(position, forward, isBlocked));
        }
    }

    std::vector<Ref<Rigidbody>> bodies;
    // Only whether anything was found matters, so there is no need for room for every hit.
    std::array<Collider*, 2> found{};
    LayerMask triggers = LayerMask::Of({"MobsTrigger"});
};

/// A whole engine frame that holds one fixed step.
void SceneLayer(benchmark::State& state) {
    // The engine is given a pointer to the clock, so the clock is declared first and outlives it.
    const StoppedClock clock;
    Engine engine({.ContentFolder = PROJECT_FOLDER "/bench/content",
                   .DataFolder = std::filesystem::temp_directory_path() / "pallowmere-bench",
                   .Clock = &clock});
    engine.Start();
    Scenes::FindObject("Crowd")->AddComponent<SceneCrowd>().Gather(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto step : state) engine.Frame(Time::FixedDelta);
}
// The schedule is the same as for the bare crowd, so the summary can divide the two figures for
// equal counts.
BENCHMARK(SceneLayer)->Apply(crowd::Schedule);

}  // namespace
