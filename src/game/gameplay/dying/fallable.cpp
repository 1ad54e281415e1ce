/*
 * Decides which entities go into the hole and plays their fall. Each run tags the ones standing
 * far enough inside the edge with StartFall, then takes the tagged ones out of physics and starts
 * a jump, a sink or a tumble. The motion lives in the entity's Dying, whose presence also keeps
 * the entity out of the next search. When the motion ends, it asks for the entity to be destroyed.
 */
#include "game/gameplay/dying/fallable.h"

#include "engine/tween/transform_tweens.h"
#include "game/bridge/rigidbody_provider.h"
#include "game/data/config/mobs_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/hole/hole.h"

namespace game {
namespace {

constexpr float FallDepth = 9.5f;
/// How far towards the centre a leap carries, and how far a mob slides when the ground opens under it.
constexpr float LeapLength = 3;
constexpr float SinkLength = 1.5f;
constexpr float SinkDuration = 1;
constexpr float TumblePower = 4.5f;
constexpr float JumpPower = 6.75f;
constexpr float JumpDuration = 2;
/// The crouch before a big mob's jump.
constexpr float JumpDelay = 0.715f;

/// The entity owns the fall, so that it cannot go on moving an object that has been recycled.
Sequence StartFalling(ecs::Entity entity, DeathCause cause) {
    Dying& dying = StartDying(entity, cause);
    dying.DyingSequence = NewSequence(entity).OnComplete([entity] { entity.Ensure<DestroyRequest>(); });
    return dying.DyingSequence;
}

}  // namespace

class FallableProvider final : public EcsComponentWithRigidbodyProvider<Fallable> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Rigidbody = RequireComponent<Rigidbody>();
        Component.Transform = GetTransform();
        WriteRigidbodyDefaults(*Component.Rigidbody);
    }

    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Undoes what ReleaseFromPhysics did to the body in an earlier fall, using the defaults
        // written in Prepare. Without it a reused object would come back kinematic and without
        // gravity.
        ResetRigidbodyToDefaults(*Component.Rigidbody);
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(FallableProvider);

void ReleaseFromPhysics(Rigidbody& body) {
    body.SetInterpolation(RigidbodyInterpolation::None);
    body.SetConstraints(RigidbodyConstraints::None);
    body.SetKinematic(true);
    body.SetUseGravity(false);
}

void FallableSystem::Run() {
    TriggerFalls();
    ProcessStartFall();
}

void FallableSystem::TriggerFalls() {
    const Hole& hole = runtimeData->MainHoleEntity.Get<Hole>();
    const Vector3 center = hole.Transform->Position();
    for (auto [entity, fallable] : standing) {
        fallable.DistanceToHole = glm::distance(fallable.Transform->Position(), center);
        // With a hole Radius of 5 and a FallableRadius of 0.5, the fall starts at a distance of
        // 4.5 or less. An entity whose FallableRadius exceeds the hole's Radius gets a negative
        // limit and stays up until the hole has grown.
        if (fallable.DistanceToHole <= hole.Radius - fallable.FallableRadius) entity.Set(StartFall{FallType::Fall});
    }
}

void FallableSystem::ProcessStartFall() {
    const bool isWidening = runtimeData->AbilityInProgress == AbilityType::HoleWidening;
    for (auto [entity, fallable, start] : starting) {
        // Physics has to let go before a tween moves the transform, or the two would pull against
        // each other.
        ReleaseFromPhysics(*fallable.Rigidbody);
        if (start.FallType == FallType::Jump) {
            Jump(entity, fallable);
        } else if (start.FallType == FallType::Fall && isWidening) {
            // The choice affects the payment as well as the motion: SuckedByHole is credited to
            // HoleWidening, while the Fall of a tumble is credited to no ability.
            Sink(entity, fallable);
        } else if (start.FallType == FallType::Fall) {
            Tumble(entity, fallable);
        }
    }
}

// The landing point is worked out here, from where the mob stands before the delay, not when the
// leap begins.
void FallableSystem::Jump(ecs::Entity entity, const Fallable& fallable) {
    StartFalling(entity, DeathCause::Jump)
        .Append(TweenJump(*fallable.Transform, GetTargetPosition(fallable, LeapLength), JumpPower, 1, JumpDuration))
        .SetDelay(JumpDelay);
}

void FallableSystem::Sink(ecs::Entity entity, const Fallable& fallable) {
    const Vector3 target = GetTargetPosition(fallable, SinkLength);
    StartFalling(entity, DeathCause::SuckedByHole)
        .Append(TweenPosition(*fallable.Transform, target, SinkDuration).SetEase(Ease::InSine));
}

void FallableSystem::Tumble(ecs::Entity entity, const Fallable& fallable) const {
    const MobsData& config = staticData->Mobs();
    Transform& transform = *fallable.Transform;
    // Only the x angle is replaced, so the mob keeps its heading while it tips over. The tilt and
    // the leap run side by side, and the longer of the two decides when the sequence ends.
    Vector3 tilted = EulerAngles(transform.Rotation());
    tilted.x = config.MobFallRotateAngle;
    StartFalling(entity, DeathCause::Fall)
        .Append(TweenRotation(transform, tilted, config.MobFallRotateTime).SetEase(config.MobFallRotateEase))
        .Join(TweenJump(transform, GetTargetPosition(fallable, LeapLength), TumblePower, 1, config.MobFallTime))
        .SetEase(config.MobFallEase);
}

// The hole is at the origin, so the negated position points to its centre. From (3, 0, 4) with a
// factor of 3, the inward step is (-1.8, 0, -2.4) and the target (1.2, -9.5, 1.6). A mob nearer to
// the centre than the factor is carried past it.
Vector3 FallableSystem::GetTargetPosition(const Fallable& fallable, float forwardFactor) {
    const Vector3 position = fallable.Transform->Position();
    const Vector3 inward = Normalized(-position) * forwardFactor;
    return position + Vector3(inward.x, -FallDepth, inward.z);
}

}  // namespace game
