/*
 * Fills the equip screen from the currently selected inventory item and carries out its one
 * action. Show reads the selection, so it must be set before the screen opens. Show also remembers
 * whether the item is worn, and the button later acts on that answer and closes the screen.
 */
#include "game/ui/equipment/equip_item_screen.h"

#include "engine/assets/localization.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/runtime_data.h"
#include "game/data/service.h"
#include "game/economy/equipment/equipment_service.h"
#include "game/ui/common/localization_keys.h"
#include "game/ui/equipment/characteristic_texts.h"

namespace game {

REGISTER_COMPONENT(EquipItemScreen);

void EquipItemScreen::Init(const LevelContext& level) {
    UiScreenWithAnimation::Init(level);
    equipmentService = &Service<EquipmentService>::Get();
}

float EquipItemScreen::Show() {
    // Connected at each show and dropped in Hide; without that, reopening the screen would pile up
    // handlers and one click would toggle more than once.
    OnClick(closeButton, Close);
    OnClick(equipButton, [this] { ToggleItem(); });

    if (const auto* item = equipmentService->FindItem(RuntimeData->SelectedEquipItemId)) ShowItem(*item);
    // Stored so that the button does what its label promised when the screen was shown.
    isEquip = equipmentService->IsItemEquip(RuntimeData->SelectedEquipItemId);
    equipLabel->SetText(Localization::Localize(isEquip ? LocalizationKeys::UnequipKey : LocalizationKeys::EquipKey));
    equipButtonImage->SetSprite(isEquip ? unequipSprite : equipSprite);
    return UiScreenWithAnimation::Show();
}

float EquipItemScreen::Hide() {
    listeners.Clear();
    return UiScreenWithAnimation::Hide();
}

void EquipItemScreen::ShowItem(const EquipmentCharacteristicsValue& item) const {
    const EquipmentVisualValue& visual = equipmentService->GetEquipmentVisual(item.Id);
    // An item without an icon hides the image, which would otherwise keep the picture of the item
    // shown before.
    equipmentImage->Object().SetActive(bool(visual.Icon));
    if (visual.Icon) {
        equipmentImage->SetSprite(visual.Icon);
        // Has to follow SetSprite, because the native size is taken from the current sprite.
        equipmentImage->SetNativeSize();
    }
    nameLabel->SetText(Localization::Localize(visual.NameLocalizationKey));

    const RarityVisualData& rarity = equipmentService->GetRarityVisual(item.RarityType);
    rarityLabel->SetText(Localization::Localize(rarity.LocalizationKey));
    rarityLabel->SetColor(rarity.Color.ToColor());
    rarityImage->SetSprite(rarity.BackgroundSprite);
    descriptionLabel->SetText(DescribeItem(item));
}

void EquipItemScreen::ToggleItem() const {
    if (isEquip) {
        equipmentService->UnequipItem(RuntimeData->SelectedEquipItemId);
    } else {
        // Takes no id, unlike UnequipItem: the service works from its own selection.
        equipmentService->EquipItem();
    }
    Close();
}

}  // namespace game
