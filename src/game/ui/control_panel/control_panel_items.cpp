/*
 * Decides, for four toggles of the control panel, when the pointer at a toggle may show. Each
 * class narrows or replaces the base test in CanShowPointer, and the sources it asks are fetched
 * in Init, so Init has to run before the first test. The tests store nothing: they read the live
 * state of the shop, the save or the target panel at each call, so an answer holds only until that
 * state changes.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/game_data_provider.h"
#include "game/data/service.h"
#include "game/economy/upgrades/upgrades_shop_service.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/ui/bank/bank_hud_element.h"
#include "game/ui/common/warning_pointer.h"
#include "game/ui/control_panel/control_panel_item.h"
#include "game/ui/equipment/equipment_hud_element.h"
#include "game/ui/framework/hud_service.h"
#include "game/ui/upgrades/upgrades_hud_element.h"

namespace game {

/// Points at an upgrade panel while one of its open cells is affordable.
class UpgradesControlPanelItem final : public ControlPanelItem {
    void Init(HudService& hud, const SaveData& saveData) override {
        ControlPanelItem::Init(hud, saveData);
        upgradesShopService = Service<UpgradesShopService>::Get();
        // The panel is looked up by the element type set on this toggle, so that type must name a
        // panel of upgrades.
        upgradesHudElement = hud.GetHudElement<UpgradesHudElement>(ShowHudElement());
    }

    bool CanShowPointer() const override {
        // Both halves are needed: an affordable upgrade whose cell is still closed gives the
        // player nothing to press.
        const auto isOnOffer = [this](UpgradeType type) {
            return upgradesShopService->CanBuyUpgrade(type) && upgradesHudElement->IsUpgradeCellOpen(type);
        };
        // The lock is tested first, so a locked toggle never walks the upgrade types.
        return ControlPanelItem::CanShowPointer() && std::ranges::any_of(upgradesHudElement->UpgradeTypes, isOnOffer);
    }

    Ref<UpgradesShopService> upgradesShopService;
    Ref<UpgradesHudElement> upgradesHudElement;
};
REGISTER_COMPONENT(UpgradesControlPanelItem);

/// Points at the quests while a reward waits to be claimed.
class QuestControlPanelItem final : public ControlPanelItem {
    void Init(HudService& hud, const SaveData& saveData) override {
        ControlPanelItem::Init(hud, saveData);
        gameDataProvider = Service<GameDataProvider>::Get();
    }

    bool CanShowPointer() const override {
        const NarrativeProgress& story = gameDataProvider->SaveData().NarrativeProgress;
        // Only the counts are compared, which relies on claimed quests staying in the completed
        // list. With 5 completed and 4 claimed one reward waits; with 5 and 5 the pointer stays
        // off.
        return ControlPanelItem::CanShowPointer() && story.CompletedQuestsIds.size() != story.ClaimedQuestsIds.size();
    }

    Ref<GameDataProvider> gameDataProvider;
};
REGISTER_COMPONENT(QuestControlPanelItem);

/// Points at the bank while something in it is free.
class BankControlPanelItem final : public ControlPanelItem {
    void Init(HudService& hud, const SaveData& saveData) override {
        ControlPanelItem::Init(hud, saveData);
        bankHudElement = hud.GetHudElement<BankHudElement>(ShowHudElement());
    }

    bool CanShowPointer() const override {
        return ControlPanelItem::CanShowPointer() && bankHudElement->HasFreeShopItem();
    }

    Ref<BankHudElement> bankHudElement;
};
REGISTER_COMPONENT(BankControlPanelItem);

/// Points at the equipment while it has items that the player has not seen, even before it is unlocked.
class EquipmentControlPanelItem final : public ControlPanelItem {
    void Activate() override {
        ControlPanelItem::Activate();
        Service<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::OpenEquipments);
    }

    bool CanShowPointer() const override {
        // The base test is left out, as it would hide the pointer on a locked toggle. The flag
        // drops when the panel refreshes its view, which ends the reason to point.
        return hudService->GetHudElement<EquipmentHudElement>(HudElementType::Equipment)->IsDirty();
    }
};
REGISTER_COMPONENT(EquipmentControlPanelItem);

}  // namespace game
