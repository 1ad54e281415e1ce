/*
 * Turns a hint into a request for a mini announcer, placed at the receiver's position plus its
 * offset. The caller chooses the showing time; the receiver's own duration and cooldown fields are
 * not consulted here.
 */
#include "game/ui/flow/hints.h"

#include "game/bridge/provider.h"
#include "game/gameplay/floating_text/announcer_requests.h"

namespace game {

using HintsReceiverProvider = EcsComponentWithTransformProvider<HintsReceiver>;
REGISTER_COMPONENT(HintsReceiverProvider);

void HintsSystem::ShowHint(const HintsReceiver& receiver, const std::string& text, float showingTime) const {
    world->Post(
        CreateMiniAnnouncerRequest{.TargetPosition = receiver.Transform->Position() + receiver.HintOffsetPosition,
                                   .Value = text,
                                   .CustomTime = showingTime});
}

}  // namespace game
