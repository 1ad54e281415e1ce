#pragma once

#include <string>

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/game.h"

namespace game {

/// An object over which hints can float. Times are in seconds.
struct HintsReceiver {
    Ref<engine::Transform> Transform;
    Vector3 HintOffsetPosition;
    float HintShowingDuration = 0;
    float NotEnoughHintCooldown = 0;
    float FirstShowNotEnoughHintCooldown = 0;
    float CurrentCutterOverloadHintCooldown = 0;
    float CurrentNotEnoughItemsHintCooldown = 0;
    FIELDS(HintOffsetPosition, HintShowingDuration, NotEnoughHintCooldown, FirstShowNotEnoughHintCooldown,
           CurrentCutterOverloadHintCooldown, CurrentNotEnoughItemsHintCooldown)
};

/// Shows hints as floating texts. It has none to give of its own accord.
class HintsSystem final : public ecs::System {
public:
    void ShowHint(const HintsReceiver& receiver, const std::string& text, float showingTime) const;

private:
    ecs::Inject<ecs::World> world;
};

}  // namespace game
