#pragma once

#include "game/data/ids/shop_ids.h"

namespace game {

/// A skin that waits for its rewarded video.
struct ShopItemByAds {
    game::ShopItemId ShopItemId = game::ShopItemId::None;
};

struct ShopItemByAdsProcessedEvent {
    bool IsSuccessfully = false;
};

}  // namespace game
