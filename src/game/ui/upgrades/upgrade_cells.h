#pragma once

#include <span>
#include <vector>

#include "engine/scene/template.h"
#include "game/ui/upgrades/base_upgrade_cell.h"

namespace game {

struct UpgradesHierarchyNested {
    game::UpgradeType UpgradeType = game::UpgradeType::None;
    FIELDS(UpgradeType)
};

/// A family of upgrades: the one that starts it, and those that improve on it, in the order shown.
struct UpgradesHierarchyRoot {
    game::UpgradeType UpgradeType = game::UpgradeType::None;
    std::vector<UpgradesHierarchyNested> NestedUpgrades;
    FIELDS(UpgradeType, NestedUpgrades)
};

/// How tall a column with a vertical layout must be to hold `count` cells of that height in all.
float ColumnHeight(const RectTransform& column, float cellsHeight, size_t count);

/// The small cell of an upgrade that improves on another.
class UpgradeNestedCell final : public BaseUpgradeCell {
private:
    bool IsFullPriceLabel() const override { return false; }
};

/// The large cell that starts a family. It unfolds to show the nested cells when it is first bought.
class UpgradeRootCell final : public BaseUpgradeCell {
public:
    void Init(const game::StaticData& staticData, game::RuntimeData& runtimeData, game::UpgradeType type,
              std::span<const UpgradesHierarchyNested> nestedUpgrades, const Template& nestedTemplate);
    void Shutdown() override;
    void UpdateView(UpgradesMultiplier multiplier) override;

    bool IsNestedUpgradesUnlocked() const { return isNestedUpgradesUnlocked; }
    const std::vector<Ref<UpgradeNestedCell>>& NestedCells() const { return upgradeCells; }
    /// Itself or one of its nested cells; null when the upgrade is of another family.
    BaseUpgradeCell* FindCell(game::UpgradeType type);

    FIELDS_WITH_BASE(BaseUpgradeCell, descriptionLabel, additionalUpgradesTransform)

private:
    bool IsFullPriceLabel() const override { return true; }
    void OnBuyPress() override;
    void UnlockNestedUpgrades();

    Ref<Label> descriptionLabel;
    Ref<engine::RectTransform> additionalUpgradesTransform;
    std::vector<Ref<UpgradeNestedCell>> upgradeCells;
    bool isNestedUpgradesUnlocked = false;
};

}  // namespace game
