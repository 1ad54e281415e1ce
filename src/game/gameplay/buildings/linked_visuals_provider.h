#pragma once

#include "game/bridge/provider.h"

namespace game {

/// The provider of a component that lists, in its member `Linked`, the entities of some other objects in the scene.
template <class T, std::vector<ecs::Entity> T::*Linked>
class LinkedVisualsProvider final : public EcsComponentProvider<T> {
public:
    FIELDS(linkedVisualEntitySceneObjects)
    void OnLoaded(const Content& source) const {
        source.Require(!linkedVisualEntitySceneObjects.empty(), "at least one of linkedVisualEntitySceneObjects");
    }

private:
    void Prepare(EcsEntitySceneObject&) override {
        for (const auto& visual : linkedVisualEntitySceneObjects) (this->Component.*Linked).push_back(visual->Entity);
    }

    std::vector<Ref<EcsEntitySceneObject>> linkedVisualEntitySceneObjects;
};

}  // namespace game
