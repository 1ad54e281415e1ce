/*
 * Tests every enabled place against every agent on each run and records the result on both sides:
 * the agents in the place's list, the place in the agent's links. Each place keeps the lists of
 * two runs, and comparing them tells an arrival from a stay. InteractionPlaceAnimationSystem reads
 * the same two lists to see whether a place has just filled or emptied, so it relies on
 * InteractionsSystem having refreshed them.
 */
#include "game/gameplay/interaction/interaction.h"

#include "engine/base/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/helpers/math_helper.h"
#include "game/bridge/provider.h"
#include "game/narrative/locks.h"

namespace game {
namespace {

using InteractionPlaceProvider = EcsComponentWithTransformProvider<InteractionPlace>;
using InteractionAgentProvider = EcsComponentWithTransformProvider<InteractionAgent>;

class InteractionPlaceAnimationProvider final : public EcsComponentProvider<InteractionPlaceAnimation> {
    void Prepare(EcsEntitySceneObject&) override {
        // Taken before any tween has touched the scale, as it is the base for every later target.
        if (Component.ScaleTransform) Component.DefaultScale = Component.ScaleTransform->LocalScale();
    }
};

REGISTER_COMPONENT(InteractionPlaceProvider);
REGISTER_COMPONENT(InteractionAgentProvider);
REGISTER_COMPONENT(InteractionPlaceAnimationProvider);

}  // namespace

void InteractionsSystem::Init() {
    for (auto [entity, place] : places) {
        place.IsEnabled = IsEnabled(entity);
        place.WorldInteractionCenter = place.Transform->Position() + place.InteractionCenter;
    }
}

void InteractionsSystem::Run() {
    for (auto [entity, place] : places) {
        // Before the swap this list still holds the agents of the run before last. Those still
        // inside are linked again by CollectAgents.
        UnlinkPreviousAgents(entity, place);
        place.IsEnabled = IsEnabled(entity);
        // Swapping and then clearing reuses the storage of both vectors instead of allocating on
        // each run.
        std::swap(place.PreviousInteractionEntities, place.InteractionEntities);
        place.InteractionEntities.clear();
        if (place.IsEnabled) {
            CollectAgents(entity, place);
        } else {
            // An agent that entered only a frame ago would otherwise keep its link for ever.
            UnlinkPreviousAgents(entity, place);
            // With both lists empty, an agent still inside when the place is enabled again counts
            // as a new arrival.
            place.PreviousInteractionEntities.clear();
        }
    }
    // Runs after all places are done, so an agent that was unlinked and linked again above does
    // not lose its time.
    for (auto [entity, agent] : agents) {
        agent.InteractionTime = agent.LinkedPlaceEntities.empty() ? 0 : agent.InteractionTime + Time::Delta();
    }
}

void InteractionsSystem::Destroy() {
    for (auto [entity, place] : places) UnlinkPreviousAgents(entity, place);
}

bool InteractionsSystem::IsEnabled(ecs::Entity placeEntity) {
    const auto* lock = placeEntity.TryGet<LockedByNarrative>();
    // Carrying the lock component is not enough to disable a place; the lock must also be closed.
    if (lock && lock->IsLocked) return false;
    return placeEntity.Get<EcsEntitySceneObjectRef>().Value->Object().IsActiveInHierarchy();
}

bool InteractionsSystem::IsIntersect(const InteractionPlace& place, const InteractionAgent& agent) {
    using MathHelper::IsInQuadXZ;
    const Vector3 center = place.WorldInteractionCenter;
    const Vector3 position = agent.Transform->Position();
    switch (place.ShapeType) {
        // Measured in all three dimensions, so height counts: with a radius of 2, an agent 1.5 to
        // the side and 1.5 above is about 2.12 away, and outside.
        case InteractableShapeType::Circle: return glm::distance(center, position) <= place.InteractionRadius;
        case InteractableShapeType::Quad: return IsInQuadXZ(center, place.InteractionRadius, position);
        case InteractableShapeType::Rectangle: return IsInQuadXZ(center, place.InteractionQuad, position);
        case InteractableShapeType::None: break;
    }
    // Reached by a place whose shape was left at None, as soon as it is enabled and there is an
    // agent to test.
    throw std::invalid_argument(fmt::format("Unknown shape type: {}", place.ShapeType));
}

void InteractionsSystem::UnlinkPreviousAgents(ecs::Entity placeEntity, const InteractionPlace& place) {
    for (const ecs::Entity entity : place.PreviousInteractionEntities) {
        if (auto* agent = entity.TryGet<InteractionAgent>()) std::erase(agent->LinkedPlaceEntities, placeEntity);
    }
}

void InteractionsSystem::CollectAgents(ecs::Entity placeEntity, InteractionPlace& place) const {
    for (auto [entity, agent] : agents) {
        if (!IsIntersect(place, agent)) continue;
        place.InteractionEntities.push_back(entity);
        if (!Contains(place.PreviousInteractionEntities, entity)) entity.Ensure<InteractionStartedEvent>();
        if (!Contains(agent.LinkedPlaceEntities, placeEntity)) agent.LinkedPlaceEntities.push_back(placeEntity);
    }
}

void InteractionPlaceAnimationSystem::Run() {
    for (auto [entity, place, animation] : places) {
        const bool isOccupied = !place.InteractionEntities.empty();
        const bool wasOccupied = !place.PreviousInteractionEntities.empty();
        // Only the change between empty and occupied matters, so a second agent entering starts no
        // new tween.
        if (isOccupied == wasOccupied || !animation.ScaleTransform) continue;

        const float factor = isOccupied ? animation.ScaleBounceFactor : 1;
        // Built from the default scale, not the current one, so interrupted tweens do not add up.
        // A default of (2, 1, 2) with a factor of 1.5 gives (3, 1, 3); height stays as it was.
        const Vector3 scale = animation.DefaultScale * Vector3(factor, 1, factor);
        animation.ScaleTween.Kill();
        animation.ScaleTween =
            TweenScale(*animation.ScaleTransform, scale, animation.ScaleBounceTime)
                .SetEase(isOccupied ? animation.ScaleBounceEaseEnter : animation.ScaleBounceEaseExit);
    }
}

}  // namespace game
