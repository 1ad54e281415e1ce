/*
 * Guards and records the choice of a skin: the id is stored and saved only once the base page has
 * accepted it.
 */
#include "game/screens/skins/skins_outfits_tab_page.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(SkinsOutfitsTabPage);

bool SkinsOutfitsTabPage::SelectCell(ShopItemId id) {
    // The bought check comes first, so an unbought skin never reaches the base page.
    if (!IsShopItemBought(id) || !TabPage::SelectCell(id)) return false;

    PlayerSettingsService->SettingsData.SelectedSkinId = id;
    PlayerSettingsService->SaveSettings();
    return true;
}

}  // namespace game
