#include "game/gameplay/tornado/tornado.h"

#include "engine/physics/collider.h"
#include "game/bridge/provider.h"
#include "game/data/checks.h"

namespace game {

class TornadoProvider final : public EcsComponentProvider<Tornado> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Transform = GetTransform();
        Component.CapsuleCollider = RequireComponent<CapsuleCollider>();
    }
};
REGISTER_COMPONENT(TornadoProvider);

// One that never reached its finish line would hold up the other timed abilities for the rest of the level.
void Tornado::OnLoaded(const Content& source) const {
    RequirePositive(source, "TimeScale", TimeScale);
    source.Field("LinearVelocity").Require(LinearVelocity.x > 0, "a LinearVelocity towards +x");
}

Vector3 Tornado::PathOffset() const {
    const float phase = AngularVelocity * MovementTime;
    return LinearVelocity * MovementTime + Vector3(Radii.x * std::cos(phase), 0, Radii.y * std::sin(phase));
}

}  // namespace game
