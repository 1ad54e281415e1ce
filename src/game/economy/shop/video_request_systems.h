#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/economy/shop/extra_currency.h"
#include "game/economy/shop/shop_item_by_ads.h"
#include "game/services/ads/ads_components.h"

// None of these is scheduled, so whoever makes their requests must not count on an answer.
namespace game {

/// Pays a bonus whose video was watched, and answers the request either way.
class ExtraCurrencySystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    ecs::Inject<ecs::World> world;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Filter<With<ExtraCurrency, ReceivedRewardedAdsEvent>> watched;
    ecs::Filter<With<ExtraCurrency, NoRewardedAdsAvailableEvent>> withoutVideo;
};

/// Takes a request off its entity, together with its answer.
template <class Request, class Answer>
class AnsweredRequestCleanupSystem final : public ecs::RunSystem {
public:
    void Run() override {
        for (const ecs::Entity entity : answered.Entities()) {
            entity.Remove<Request>();
            entity.Remove<Answer>();
        }
    }

private:
    ecs::Filter<With<Request, Answer>> answered;
};

using ExtraCurrencyCleanupSystem = AnsweredRequestCleanupSystem<ExtraCurrency, ExtraCurrencyProcessedEvent>;
using ShopItemByAdsSystemCleanupSystem = AnsweredRequestCleanupSystem<ShopItemByAds, ShopItemByAdsProcessedEvent>;

}  // namespace game
