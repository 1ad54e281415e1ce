#pragma once

#include <optional>
#include <vector>

#include "engine/assets/project_settings.h"
#include "engine/ecs/system.h"
#include "engine/input/input.h"
#include "engine/physics/fwd.h"
#include "game/data/fwd.h"
#include "game/gameplay/input/player_input.h"

namespace game {

class EcsEntitySceneObjectFactory;
class RemoteConfigsService;
class UiService;

struct TouchInfo {
    Vector2 TouchPosition;
    engine::TouchPhase TouchPhase = engine::TouchPhase::Began;
};

/// Turns touches on the level into pushes, taps and finger effects. In swipe mode one finger counts for as long as it
/// is down; in tap mode any number count, each as it comes down, and one that finds no mob drops one.
class PlayerInputSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;
    void Destroy() override;

private:
    void UpdateTouchPositions(std::vector<TouchInfo>& list) const;
    static bool IsPointerOverUiObject(Vector2 screenPosition);
    void ProcessTouch(int index, const TouchInfo& touch);

    /// Returns where the ray meets a mob or the ground.
    std::optional<Vector3> CollectMobs(const Ray& ray);
    void TryToAddMobCollider(Collider* collider);
    void Push(ecs::Entity entity);

    void BeginTouch(const Ray& ray, Vector3 point);
    void MoveSwipeEffect(int index, Vector3 point);
    /// The effect of the frame's touch with that index; a dead handle when it has none.
    ecs::Entity FindSwipeEffect(int index) const;

    ecs::Inject<ecs::World> world;
    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<RemoteConfigsService> remoteConfigsService;
    ecs::Inject<UiService> uiService;
    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<SwipeEffect>> swipeEffects;

    ecs::Entity inputEntity;
    std::vector<TouchInfo> touches;
    /// As long as the most mobs that a touch may collect.
    std::vector<Collider*> mobCollidersBuffer;
    std::vector<Collider*> collectedColliders;
    LayerMask groundMask = LayerMask::Of({"Tap"});
    LayerMask tapObjectMask = LayerMask::Of({"TapObject"});
    LayerMask mobsMask = LayerMask::Of({"MobsTrigger"});
};

}  // namespace game
