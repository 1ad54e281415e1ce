/*
 * Settles each gift by its video's answer: received marks it as claimed and announces that,
 * otherwise the Gift is removed.
 */
#include "game/narrative/gifts/gifts_system.h"

namespace game {

void GiftsSystem::Run() {
    for (auto [entity, gift, video] : answered) {
        if (video.IsReceived) {
            gift.IsClaim = true;
            entity.Ensure<ReceivedGiftClaimEvent>();
        } else {
            entity.Remove<Gift>();
        }
    }
}

}  // namespace game
