/*
 * Declares the screen for a single selected item. The item is not stored here: it is looked up
 * through the selected id at each show, and only the service pointer and the worn state are kept
 * between calls.
 */
#pragma once

#include "engine/render/sprite.h"
#include "game/ui/framework/ui_screen.h"

namespace game {

class EquipmentService;
struct EquipmentCharacteristicsValue;

/// Shows the selected item, with one button that puts it on or takes it off.
class EquipItemScreen final : public UiScreenWithAnimation {
public:
    UiScreenType ScreenType() const override { return UiScreenType::EquipItem; }
    void Init(const LevelContext& level) override;
    float Show() override;
    float Hide() override;

    FIELDS_WITH_BASE(UiScreen, closeButton, equipButton, equipLabel, rarityImage, equipmentImage, nameLabel,
                     rarityLabel, descriptionLabel, equipButtonImage, equipSprite, unequipSprite)

private:
    void ShowItem(const EquipmentCharacteristicsValue& item) const;
    void ToggleItem() const;

    Ref<Button> closeButton;
    Ref<Button> equipButton;
    Ref<Label> equipLabel;
    Ref<Image> rarityImage;
    Ref<Image> equipmentImage;
    Ref<Label> nameLabel;
    Ref<Label> rarityLabel;
    Ref<Label> descriptionLabel;
    Ref<Image> equipButtonImage;
    Sprite equipSprite;
    Sprite unequipSprite;

    // Null until Init, which must therefore come before Show.
    EquipmentService* equipmentService = nullptr;
    // Set by Show and read by ToggleItem; it is not refreshed while the screen stays open.
    bool isEquip = false;
};

}  // namespace game
