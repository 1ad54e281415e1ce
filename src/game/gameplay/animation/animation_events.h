#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "game/bridge/entity_scene_object.h"

namespace game {

/// A named moment of a clip has come, on the object of that entity.
struct AnimationEvent {
    ecs::Entity SourceEntity;
    std::string EventName;
};

/// Turns clip events into events of the level's world. It drops them between levels.
class AnimationService : public Tracked {
public:
    void Init(ecs::World& levelWorld) { world = levelWorld; }
    void Shutdown() { world = nullptr; }

    void TryToSendAnimationEvent(ecs::Entity sourceEntity, const std::string& eventName) const;

private:
    Ref<ecs::World> world;
};

/// Reports the OnAnimationEventTrigger events of its object's clips, in the name of that object's entity.
class AnimationEventView final : public Component, public AnimationEventListener {
public:
    void OnAnimationEventTrigger(const std::string& eventName) const;

private:
    void OnCreate() override;
    void OnAnimationEvent(std::string_view method, const std::string& text) override;

    Ref<AnimationService> animationService;
    Ref<EcsEntitySceneObject> entitySceneObject;
};

}  // namespace game
