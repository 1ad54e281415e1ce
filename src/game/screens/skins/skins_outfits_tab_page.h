#pragma once

#include "game/screens/tabs/tab_page.h"

namespace game {

/// A page of skins. Only one that is bought can be selected, and the selection is saved at once.
class SkinsOutfitsTabPage : public TabPage {
public:
    bool SelectCell(ShopItemId id) override;
};

}  // namespace game
