#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/data/fwd.h"
#include "game/game.h"

namespace game {

/// An arrow on the ground that leads towards a place. Its first child is what bounces.
struct NavigationPointer {
    Ref<engine::Transform> Transform;
    /// 1 or -1.
    int MoveDirection = 1;
    /// The phases of the bounce and of the pulse, from 0 to 1.
    float MoveTime = 0;
    float ScaleTime = 0;
    Ref<engine::Transform> TargetTransform;

    FIELDS(TargetTransform)
    void OnLoaded(const Content& source) const;
};

/// A marker that bobs and turns over a place.
struct TargetPointer {
    Ref<engine::Transform> Transform;
    float StartPositionY = 0;
    float CurrentAngle = 0;
    Vector3 MoveDirection;

    FIELDS()
};

/// Animates both kinds of pointer.
class NavigationSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static constexpr float ArrivalDistance = 3;

    void Hover(TargetPointer& pointer) const;
    void Lead(NavigationPointer& pointer) const;

    ecs::Inject<const StaticData> staticData;
    ecs::Filter<With<TargetPointer>> targetPointers;
    ecs::Filter<With<NavigationPointer>> navigationPointers;
};

}  // namespace game
