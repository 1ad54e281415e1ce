/*
 * Fills a big mob's component from its scene object, which must carry a rigidbody; TargetPosition
 * is left for the spawning code.
 */
#include "game/gameplay/big_mobs/big_mob.h"

#include "engine/physics/rigidbody.h"
#include "game/bridge/provider.h"

namespace game {

class BigMobProvider final : public EcsComponentProvider<BigMob> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Transform = GetTransform();
        Component.Rigidbody = RequireComponent<Rigidbody>();
    }
};
REGISTER_COMPONENT(BigMobProvider);

}  // namespace game
