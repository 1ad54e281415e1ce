/*
 * Fills a page with cells, and animates the objects that stay outside the scroll. Show and Hide
 * share one sequence, so the later call cuts off the earlier. SelectCell and UpdateView make the
 * same pass over the cells, which sets both the selection and the bought look of each.
 */
#include "game/screens/tabs/tab_page.h"

#include <stdexcept>

#include "engine/scene/component_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/data/service.h"
#include "game/save/player_settings_service.h"

namespace game {

REGISTER_COMPONENT(TabPage);

void TabPage::Init(const LevelContext& level, Tab& tab, GameObject& nonScrollableObjectsParent,
                   const ShopTabPageData& data) {
    // Checked before anything is made, so a page that throws has no cells. With a limit of 6, six
    // ids pass and seven throw.
    if (std::ssize(data.ShopItemIds) > maxCellsCount) {
        throw std::runtime_error("Too many cells in tab page. Tab: " + Object().Name());
    }

    LevelUi::Init(level);
    PlayerSettingsService = Service<game::PlayerSettingsService>::Get();
    PageId = data.PageId;
    for (const auto& object : NonScrollableObjects) object->SetParent(nonScrollableObjectsParent, Keep::LocalPlacement);
    for (const ShopItemId id : data.ShopItemIds) {
        TabPageCell& cell = *Cells.emplace_back(cellTemplate.Instantiate<TabPageCell>(*cellsParent));
        cell.Init(level, tab, id);
        // Reads the id that the cell's Init has just stored, so it has to come second. No pulse is
        // wanted for what was bought earlier.
        UpdateBoughtState(cell, false);
    }
}

void TabPage::Shutdown() {
    LevelUi::Shutdown();
    for (const auto& cell : Cells) cell->Shutdown();
}

void TabPage::Show() {
    // Made active first, so that the growth can be seen.
    ActivateNonScrollableObjects(true);
    ScaleNonScrollableObjects(1, Ease::OutBack);
}

void TabPage::Hide() {
    ScaleNonScrollableObjects(0, Ease::InBack);
    // Belongs to the sequence that the line above has just made, so the order matters. A Show
    // within the 0.25 seconds kills that sequence, and the objects stay active.
    changeStateSequence.OnComplete([this] { ActivateNonScrollableObjects(false); });
}

void TabPage::ScaleNonScrollableObjects(float scale, Ease ease) {
    changeStateSequence.Kill();
    changeStateSequence = NewSequence(this);
    for (const auto& object : NonScrollableObjects) {
        // All start at 0 and so run together: three objects take 0.25 seconds, not 0.75.
        changeStateSequence.Insert(0, TweenScale(object->GetTransform(), scale, ChangeStateTime).SetEase(ease));
    }
}

void TabPage::ActivateNonScrollableObjects(bool isActive) const {
    for (const auto& object : NonScrollableObjects) object->SetActive(isActive);
}

bool TabPage::SelectCell(ShopItemId id) {
    // A page without this id unselects all its cells here, and then answers false.
    UpdateView(id, true);
    return HasSelectCell(id);
}

void TabPage::UpdateView(ShopItemId selectedId, bool isWithSequence) {
    for (const auto& cell : Cells) {
        cell->SetSelected(cell->ShopItemId == selectedId, isWithSequence);
        UpdateBoughtState(*cell, isWithSequence);
    }
}

void TabPage::UpdateBoughtState(TabPageCell& cell, bool isWithSequence) {
    if (IsShopItemBought(cell.ShopItemId)) {
        cell.SwitchToBoughtState(isWithSequence);
    } else {
        cell.SwitchToDefaultState();
    }
}

bool TabPage::HasSelectCell(ShopItemId id) const {
    return std::ranges::any_of(Cells, [id](const Ref<TabPageCell>& cell) { return cell->ShopItemId == id; });
}

void TabPage::SetInteractable(bool isInteractable) const {
    canvasGroup->SetInteractable(isInteractable);
}

}  // namespace game
