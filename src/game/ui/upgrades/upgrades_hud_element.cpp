/*
 * Runs the upgrades panel: it fills a scrolling list with family cells, passes their purchases to
 * the shop service, and refreshes them when a currency changes or another multiplier is chosen.
 * Init creates the content and then fits the list to it; after that the root cells grow the list
 * themselves as they unfold. UpdateView refreshes the cells and decides in the same pass whether
 * the list may scroll. Shutdown takes the cells down, so that the next Init can build new ones.
 */
#include "game/ui/upgrades/upgrades_hud_element.h"

#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/ui/control_panel/control_panel_hud_element.h"
#include "game/ui/framework/hud_service.h"

namespace game {

REGISTER_COMPONENT(UpgradesHudElement);

void UpgradesHudElement::Init(const LevelContext& level) {
    HudElement::Init(level);
    upgradesShopService = Service<UpgradesShopService>::Get();
    listeners += RuntimeData->OnCurrencyUpdate.Connect([this](CurrencyType) {
        if (IsShown) UpdateView();
    });
    for (const auto& button : multipleUpgradeButtons) {
        button->Init();
        listeners += button->OnActive.Connect([this](UpgradesMultiplier type) { OnMultiplierClick(type); });
    }
    // Shutdown leaves currentMultipleType alone, so a later Init lights the button of the last
    // choice, not X1.
    SetMultiplier(currentMultipleType);
    for (const auto& button : closeButtons) {
        OnClick(button, [this] { ControlPanelHudElement::Of(*HudService).OnCloseClick(hudElementType); });
    }
    CreateContent();
    FitListToCells();
}

void UpgradesHudElement::Shutdown() {
    for (const auto& root : upgradeBlocks) root->Shutdown();
    upgradeBlocks.clear();
    UpgradeTypes.clear();
    // FitListToCells counts only active children, so a cell that lingered in the list would add
    // nothing to its next height.
    for (GameObject* cell : ListObject().Children()) cell->SetActive(false);
    ListObject().DestroyChildren();
    for (const auto& button : multipleUpgradeButtons) button->Shutdown();
    HudElement::Shutdown();
}

void UpgradesHudElement::UpdateView() {
    // IsAnyCellLocked also does the refreshing, so this call is needed even when the scrolling
    // stays as it was.
    if (IsInited) contentRect->SetEnabled(!IsAnyCellLocked());
}

bool UpgradesHudElement::IsUpgradeCellOpen(UpgradeType type) const {
    for (const auto& root : upgradeBlocks) {
        // A root is open as soon as it exists, a nested cell only once its root has unfolded.
        if (root->FindCell(type)) return root->UpgradeType() == type || root->IsNestedUpgradesUnlocked();
    }
    return false;
}

BaseUpgradeCell* UpgradesHudElement::TryGetUpgradeCell(UpgradeType type) const {
    for (const auto& root : upgradeBlocks) {
        if (BaseUpgradeCell* cell = root->FindCell(type)) return cell;
    }
    return nullptr;
}

void UpgradesHudElement::CreateContent() {
    for (const UpgradesHierarchyRoot& root : upgradesHierarchyRoots) AddRootCell(root);
}

UpgradeRootCell& UpgradesHudElement::AddRootCell(const UpgradesHierarchyRoot& root) {
    auto& cell = UpgradeRootCellTemplate.Instantiate<UpgradeRootCell>(ListObject());
    cell.Init(*StaticData, *RuntimeData, root.UpgradeType, root.NestedUpgrades, UpgradeNestedCellTemplate);
    // Purchases from nested cells arrive here too, since the root forwards their signal.
    listeners += cell.OnUpgradeBuy.Connect(std::bind_front(&UpgradesHudElement::UpgradeBlock_OnUpgradeBuy, this));
    // Otherwise the list would not scroll again before the next payment.
    listeners += cell.OnRelease.Connect([this] { UpdateView(); });

    upgradeBlocks.emplace_back(cell);
    UpgradeTypes.push_back(root.UpgradeType);
    for (const UpgradesHierarchyNested& nested : root.NestedUpgrades) UpgradeTypes.push_back(nested.UpgradeType);
    return cell;
}

GameObject& UpgradesHudElement::ListObject() const {
    return contentRect->ContentRect().Object();
}

bool UpgradesHudElement::IsAnyCellLocked() const {
    // Each root is refreshed before its lock is read. The search ends at the first locked family,
    // so with a button held in the second of three, the third keeps its old view until a later
    // UpdateView, such as the one on release.
    return std::ranges::any_of(upgradeBlocks, [this](const Ref<UpgradeRootCell>& root) {
        root->UpdateView(currentMultipleType);
        return root->IsLocked() || std::ranges::any_of(root->NestedCells(), &BaseUpgradeCell::IsLocked);
    });
}

void UpgradesHudElement::FitListToCells() const {
    engine::RectTransform& list = contentRect->ContentRect();
    float cellsHeight = 0;
    size_t count = 0;
    for (const GameObject* cell : ListObject().Children()) {
        if (!cell->IsActiveSelf()) continue;
        cellsHeight += RectOf(*cell).Height();
        ++count;
    }
    // Active cells of 200 and 300 pass on 500 and a count of 2; spacing and padding are added
    // there.
    list.SetHeight(ColumnHeight(list, cellsHeight, count));
}

void UpgradesHudElement::SetMultiplier(UpgradesMultiplier multiplier) {
    currentMultipleType = multiplier;
    for (const auto& button : multipleUpgradeButtons) button->SetActive(button->MultipleType() == multiplier);
}

void UpgradesHudElement::UpgradeBlock_OnUpgradeBuy(BaseUpgradeCell& cell, UpgradeType type) {
    // Only a successful purchase shows the particle and refreshes the view, but the click sounds
    // either way. The particle hangs from the panel's parent, so it is not among the list's
    // children, which are measured and destroyed.
    if (upgradesShopService->TryBuyUpgrade(type, currentMultipleType)) {
        pointUpgradeParticle.Instantiate(*Object().Parent(), cell.Button().GetTransform().Position());
        cell.ProgressUpdate(false);
        UpdateView();
    }
    PlaySound(SoundId::UiBrightClick);
}

void UpgradesHudElement::OnMultiplierClick(UpgradesMultiplier multiplier) {
    // The choice is stored first, because UpdateView hands currentMultipleType to the cells.
    SetMultiplier(multiplier);
    UpdateView();
    PlaySound(SoundId::UiBrightClick);
}

}  // namespace game
