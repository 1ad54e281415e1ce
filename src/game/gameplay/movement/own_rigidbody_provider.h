#pragma once

#include "engine/physics/rigidbody.h"
#include "game/bridge/provider.h"

namespace game {

/// The provider of a component whose one engine reference is the Rigidbody of its own object.
template <class T>
class OwnRigidbodyProvider final : public EcsComponentProvider<T> {
public:
    void Prepare(EcsEntitySceneObject&) override {
        this->Component.Rigidbody = this->template RequireComponent<Rigidbody>();
    }
};

}  // namespace game
