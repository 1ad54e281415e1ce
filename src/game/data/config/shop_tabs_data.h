#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/template.h"
#include "game/data/ids/shop_ids.h"
#include "game/game.h"

namespace game {

struct ShopTabPageData {
    ShopPageId PageId = ShopPageId::None;
    engine::Template Template;
    std::vector<ShopItemId> ShopItemIds;
    FIELDS(PageId, Template, ShopItemIds)
};

struct ShopTabData {
    std::vector<ShopTabPageData> Pages;
    engine::Template Template;
    FIELDS(Pages, Template)
};

/// The tabs and pages of the skins screen, which holds this itself.
struct ShopTabsData {
    std::vector<ShopTabData> Tabs;
    FIELDS(Tabs)
};

}  // namespace game
