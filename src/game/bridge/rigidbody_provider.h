#pragma once

#include "engine/physics/rigidbody.h"
#include "game/bridge/provider.h"

namespace game {

/// A provider that can record a body's switches, so that a reused object gets back the body it was authored with.
template <class T>
class EcsComponentWithRigidbodyProvider : public EcsComponentProvider<T> {
protected:
    void WriteRigidbodyDefaults(const Rigidbody& body) {
        defaultDetectCollisions = body.DetectsCollisions();
        defaultInterpolation = body.Interpolation();
        defaultConstraints = body.Constraints();
        defaultIsKinematic = body.IsKinematic();
        defaultUseGravity = body.UsesGravity();
    }

    void ResetRigidbodyToDefaults(Rigidbody& body) const {
        body.SetDetectCollisions(defaultDetectCollisions);
        body.SetInterpolation(defaultInterpolation);
        body.SetConstraints(defaultConstraints);
        body.SetKinematic(defaultIsKinematic);
        body.SetUseGravity(defaultUseGravity);
    }

private:
    bool defaultDetectCollisions = true;
    RigidbodyInterpolation defaultInterpolation{};
    RigidbodyConstraints defaultConstraints{};
    bool defaultIsKinematic = false;
    bool defaultUseGravity = false;
};

}  // namespace game
