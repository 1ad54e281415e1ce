/*
 * Fills the bank's scrolling list with one cell per section that has something available, and
 * keeps the cells fresh until they run out. Init builds the cells once, so a section with nothing
 * available at that time gets no cell later. From then on cells are refreshed or removed: one that
 * reports itself empty is destroyed, and Shutdown destroys the rest.
 */
#include "game/ui/bank/bank_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/data/service.h"
#include "game/data/static_data.h"
#include "game/economy/shop/shop_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/bank/bank_cell.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {

REGISTER_COMPONENT(BankHudElement);

void BankHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    shopService = Service<ShopService>::Get();

    const auto isAvailable = [this](const BankCellItemData& row) { return AvailableItem(row, *shopService); };
    for (const BankCellData& data : StaticData->BankData().BankCellDatas) {
        if (std::ranges::none_of(data.BankCellItemDatas, isAvailable)) continue;

        auto& cell = data.BankCellTemplate.Instantiate<BankCell>(contentView->ContentRect().Object());
        cell.Init(data, *StaticData, *shopService);
        bankCells.emplace_back(cell);
        listeners += cell.OnBankCellEmpty.Connect([this](BankCell& empty) { RemoveCell(empty); });
    }

    listeners += shopService->OnResetFreeShopItem.Connect([this] {
        // UpdateCells rather than UpdateView, which would send another OpenBank event and scroll
        // back to the top. A panel that is not running is left alone.
        if (IsRunning()) UpdateCells();
    });
    OnClick(closeButton, [this] { ControlPanelHudElement::Of(*HudService).HideHudElement(HudElementType::Bank); });
}

void BankHudElement::Shutdown() {
    HudElement::Shutdown();
    while (!bankCells.empty()) RemoveCell(*bankCells.back());
}

void BankHudElement::UpdateView() {
    Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenBank);
    contentView->ContentRect().SetAnchoredPosition({});
    UpdateCells();
}

bool BankHudElement::HasFreeShopItem() const {
    return std::ranges::any_of(bankCells, [](const Ref<BankCell>& cell) { return cell->HasFreeShopItem(); });
}

void BankHudElement::UpdateCells() {
    // Backwards, because a section may remove itself.
    for (size_t i = bankCells.size(); i-- > 0;) bankCells[i]->UpdateView();
}

// Erasing moves the later cells down by one. If cell 1 of 0 to 2 goes during a backward walk, cell
// 2 takes its place, but that one has already been updated.
void BankHudElement::RemoveCell(BankCell& cell) {
    cell.Shutdown();
    cell.Object().Destroy();
    std::erase(bankCells, &cell);
}

}  // namespace game
