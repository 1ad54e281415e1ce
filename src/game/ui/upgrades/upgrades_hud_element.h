#pragma once

#include <vector>

#include "game/ui/framework/hud_element.h"
#include "game/ui/upgrades/upgrade_cells.h"

namespace game {

/// A panel of upgrades: a scrolling list with a cell for each family, and the choice of how many levels one press
/// buys. The cells are made anew for each level.
class UpgradesHudElement : public HudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;
    void UpdateView() override;

    /// The panel has a cell for that upgrade, and it is not folded away.
    bool IsUpgradeCellOpen(UpgradeType type) const;
    /// Null when the panel has none.
    BaseUpgradeCell* TryGetUpgradeCell(UpgradeType type) const;

    /// The upgrades that it has cells for, each root followed by its nested ones.
    std::vector<UpgradeType> UpgradeTypes;

    FIELDS(upgradesHierarchyRoots, hudElementType, closeButtons, UpgradeRootCellTemplate, UpgradeNestedCellTemplate,
           multipleUpgradeButtons, contentRect, pointUpgradeParticle)

protected:
    /// Fills the list.
    virtual void CreateContent();
    UpgradeRootCell& AddRootCell(const UpgradesHierarchyRoot& root);
    GameObject& ListObject() const;

    std::vector<UpgradesHierarchyRoot> upgradesHierarchyRoots;
    Ref<ScrollView> contentRect;

private:
    /// Refreshes the cells, up to the first family in which a button is held.
    bool IsAnyCellLocked() const;
    void FitListToCells() const;
    void SetMultiplier(UpgradesMultiplier multiplier);
    void UpgradeBlock_OnUpgradeBuy(BaseUpgradeCell& cell, UpgradeType type);
    void OnMultiplierClick(UpgradesMultiplier multiplier);

    HudElementType hudElementType = HudElementType::None;
    std::vector<Ref<Button>> closeButtons;
    Template UpgradeRootCellTemplate;
    Template UpgradeNestedCellTemplate;
    std::vector<Ref<MultipleUpgradeButton>> multipleUpgradeButtons;
    Template pointUpgradeParticle;

    Ref<UpgradesShopService> upgradesShopService;
    UpgradesMultiplier currentMultipleType = UpgradesMultiplier::X1;
    std::vector<Ref<UpgradeRootCell>> upgradeBlocks;
};

}  // namespace game
