#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

NAMED_ENUM(InteractableShapeType, None = 0, Circle = 1, Quad = 2, Rectangle = 3);

/// An area of the floor that notices the agents standing in it.
struct InteractionPlace {
    Ref<engine::Transform> Transform;
    InteractableShapeType ShapeType = InteractableShapeType::None;
    /// A circle's radius, or half a quad's side.
    float InteractionRadius = 0;
    /// A rectangle's size along x and z.
    Vector2 InteractionQuad;
    /// From the object's position, not turned with it.
    Vector3 InteractionCenter;
    bool IsEnabled = false;
    std::vector<ecs::Entity> InteractionEntities;
    std::vector<ecs::Entity> PreviousInteractionEntities;
    /// Fixed when the level starts.
    Vector3 WorldInteractionCenter;
    std::vector<ecs::Entity> CustomTargetEntities;

    FIELDS(ShapeType, InteractionRadius, InteractionQuad, InteractionCenter)
};

struct InteractionAgent {
    Ref<engine::Transform> Transform;
    /// How long it has been linked to any place without a break.
    float InteractionTime = 0;
    std::vector<ecs::Entity> LinkedPlaceEntities;
};

/// For one frame, on an agent that has entered a place.
struct InteractionStartedEvent {};

/// Widens a place while anybody stands in it.
struct InteractionPlaceAnimation {
    Ref<Transform> ScaleTransform;
    float ScaleBounceFactor = 1;
    float ScaleBounceTime = 0;
    Ease ScaleBounceEaseEnter = Ease::OutQuad;
    Ease ScaleBounceEaseExit = Ease::OutQuad;
    Vector3 DefaultScale{1};
    Tween ScaleTween;

    FIELDS(ScaleTransform, ScaleBounceFactor, ScaleBounceTime, ScaleBounceEaseEnter, ScaleBounceEaseExit)
};

/// Finds which agents stand in which places, and links them both ways.
class InteractionsSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;
    void Destroy() override;

private:
    static bool IsEnabled(ecs::Entity placeEntity);
    static bool IsIntersect(const InteractionPlace& place, const InteractionAgent& agent);
    static void UnlinkPreviousAgents(ecs::Entity placeEntity, const InteractionPlace& place);
    void CollectAgents(ecs::Entity placeEntity, InteractionPlace& place) const;

    ecs::Filter<With<InteractionPlace>> places;
    ecs::Filter<With<InteractionAgent>> agents;
};

/// Scales a place up as its first agent enters, and back as its last one leaves.
class InteractionPlaceAnimationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<InteractionPlace, InteractionPlaceAnimation>> places;
};

}  // namespace game
