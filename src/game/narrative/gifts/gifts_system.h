#pragma once

#include "engine/ecs/system.h"
#include "game/narrative/gifts/narrative_gift.h"
#include "game/services/ads/ads_components.h"

namespace game {

/// Claims a gift whose video was watched, and drops one whose video was not. It is not scheduled.
class GiftsSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Filter<With<Gift, ReceivedRewardedAdsEvent>> answered;
};

}  // namespace game
