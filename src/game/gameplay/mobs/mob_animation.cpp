/*
 * Compares the clip that each mob plays with the one that fits its state, and requests a change
 * where they differ. A dying mob's clip follows from its cause of death; any other mob's follows
 * from its measured speed and its distance to the main hole. Between standing and running a
 * transitional clip is added to the request.
 */
#include "game/gameplay/mobs/mob_animation.h"

#include "engine/base/random.h"
#include "game/bridge/provider.h"
#include "game/data/runtime_data.h"
#include "game/gameplay/animation/mob_clip.h"
#include "game/gameplay/hole/hole.h"

namespace game {
namespace {

using namespace MobClip;

/// This near to its fall, a mob stops running even while it still moves.
constexpr float BrinkWidth = 0.85f;

}  // namespace

using MobAnimationProvider = EcsComponentProvider<MobAnimation>;
REGISTER_COMPONENT(MobAnimationProvider);

void MobAnimationSystem::Run() {
    const Hole& mainHole = runtimeData->MainHoleEntity.Get<Hole>();
    for (auto [entity, movable, animatable, mobAnimation, fallable, mob] : mobs) {
        const int current = animatable.Animator->GetCurrentAnimationIndex();
        const int next = GetAnimationIndex(entity, movable, mobAnimation, fallable, mainHole);
        // Without this, a request would be set on every run, even for a clip that already plays.
        if (next == current) continue;

        // The offset keeps a waiting crowd from swaying in step.
        entity.Set(ChangeBakedAnimationRequest{.AnimationIndex = next,
                                               .TransactionAnimationIndex = GetTransactionAnimationIndex(current, next),
                                               .Offset = next == Idle ? Random::Range(0.0f, 1.0f) : 0});
    }
}

int MobAnimationSystem::GetAnimationIndex(ecs::Entity entity, const Movable& movable, const MobAnimation& mobAnimation,
                                          const Fallable& fallable, const Hole& mainHole) {
    // Goes first, since speed and distance no longer matter for a dying mob.
    if (const Dying* dying = entity.TryGet<Dying>()) {
        const DeathCause cause = dying->DeathCause;
        return cause == DeathCause::SuckedByTornado || cause == DeathCause::SuckedByHole ? Floating : Idle;
    }
    const bool isFast = movable.ActualSpeed >= mobAnimation.SwitchToRunningAnimationSpeed;
    // With a hole radius of 5 and a mob radius of 0.5, running ends nearer than 5 - 0.5 + 0.85 =
    // 5.35.
    const bool isClearOfBrink = fallable.DistanceToHole >= mainHole.Radius - fallable.FallableRadius + BrinkWidth;
    return isFast && isClearOfBrink ? Running : Idle;
}

std::optional<int> MobAnimationSystem::GetTransactionAnimationIndex(int current, int next) {
    if (current == Idle && next == Running) return StartRunning;
    if (current == Running && next == Idle) return StopRunning;
    // A change to or from Floating has no clip in between.
    return std::nullopt;
}

}  // namespace game
