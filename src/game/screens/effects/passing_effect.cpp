#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

/// Destroys its object after a time, for an effect of the UI that nobody keeps hold of.
class PassingEffect final : public Component {
public:
    FIELDS(lifetime)

private:
    void OnCreate() override {
        DelayedCall(this, lifetime, [this] { Object().Destroy(); });
    }

    float lifetime = 1;
};
REGISTER_COMPONENT(PassingEffect);

}  // namespace game
