#pragma once

#include "game/ui/upgrades/upgrades_hud_element.h"

namespace game {

struct PassiveProfitsData;

/// The panel of the passive upgrades. Each is a locked slot until gems unlock it, and the list fills from the top
/// whichever upgrade is drawn.
class PassiveEffectsHudElement final : public UpgradesHudElement {
public:
    void Init(const LevelContext& level) override;
    void Shutdown() override;

    FIELDS_WITH_BASE(UpgradesHudElement, lockCellTemplate, unlockContent, unlockButton, unlockPriceLabel, unlockEffect)

private:
    /// The list is taller once the unlock area below it has gone.
    static constexpr float UnlockScrollHeight = 980;
    static constexpr float DefaultScrollHeight = 760;

    void CreateContent() override;
    void UpdateUnlockArea() const;
    void OnUnlockClick();
    UpgradeType DrawNextUpgrade() const;
    void Unlock(UpgradeType type);
    void OpenFirstSlot(const UpgradesHierarchyRoot& root);

    const PassiveProfitsData& Passives() const;
    int OpenedCount() const;
    bool IsOpened(UpgradeType type) const;

    Template lockCellTemplate;
    Ref<GameObject> unlockContent;
    Ref<Button> unlockButton;
    Ref<Label> unlockPriceLabel;
    Template unlockEffect;

    /// From the top.
    std::vector<Ref<engine::RectTransform>> lockedCells;
    Tween scrollToSlot;
};

}  // namespace game
