/*
 * Turns the ad events on an ExtraCurrency entity into one answer, whose flag tells whether the
 * bonus was paid.
 */
#include "game/economy/shop/video_request_systems.h"

#include "game/data/runtime_data.h"
#include "game/services/audio/sound_requests.h"

namespace game {

void ExtraCurrencySystem::Run() {
    for (auto [entity, bonus, video] : watched) {
        if (video.IsReceived) {
            runtimeData->IncrementCurrencyValue(CurrencyType::Soft, bonus.Currency);
            world->Post(PlayUiSoundRequest{SoundId::PickUpCash});
        }
        // The request stays on the entity until ExtraCurrencyCleanupSystem removes it together
        // with this answer.
        entity.Set(ExtraCurrencyProcessedEvent{video.IsReceived});
    }
    for (const ecs::Entity entity : withoutVideo.Entities()) entity.Set(ExtraCurrencyProcessedEvent{false});
}

}  // namespace game
