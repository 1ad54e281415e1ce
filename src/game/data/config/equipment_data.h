#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/color.h"
#include "engine/base/number_text.h"
#include "engine/render/sprite.h"
#include "game/data/ids/equipment_ids.h"
#include "game/data/ids/template_id.h"
#include "game/game.h"

namespace game {

struct EquipmentCharacteristicValue {
    EquipmentCharacteristicType CharacteristicType = EquipmentCharacteristicType::None;
    /// A fraction: 0.05 is 5%.
    float Value = 0;
    FIELDS(CharacteristicType, Value)

    /// In percent, without the sign.
    std::string VisualValue() const { return FormatFloat(Value * 100); }
};

/// An entry of the catalogue: what one item does at one rarity.
struct EquipmentCharacteristicsValue {
    EquipmentId Id = EquipmentId::None;
    EquipmentType Type = EquipmentType::None;
    game::RarityType RarityType = game::RarityType::None;
    std::vector<EquipmentCharacteristicValue> CharacteristicValues;
    FIELDS(Id, Type, RarityType, CharacteristicValues)
};

struct EquipmentCharacteristicsData {
    std::vector<EquipmentCharacteristicsValue> Values;
    FIELDS(Values)
};

struct EquipmentVisualValue {
    game::EquipmentId EquipmentId = game::EquipmentId::None;
    Sprite Icon;
    std::string NameLocalizationKey;
    /// What a mob wears, for an item that can be seen.
    game::TemplateId TemplateId = game::TemplateId::None;
    FIELDS(EquipmentId, Icon, NameLocalizationKey, TemplateId)
};

struct EquipmentVisualData {
    std::vector<EquipmentVisualValue> Values;
    FIELDS(Values)
};

struct RarityVisualData {
    RarityType Type = RarityType::None;
    std::string LocalizationKey;
    Sprite BackgroundSprite;
    Color32 Color;
    FIELDS(Type, LocalizationKey, BackgroundSprite, Color)
};

struct EquipmentSlotData {
    int SlotId = 0;
    game::EquipmentType EquipmentType = game::EquipmentType::None;
    /// The inventory id of the item in the slot, or -1.
    int EquipmentId = -1;
    FIELDS(SlotId, EquipmentType, EquipmentId)
};

/// The catalogue of items, their looks and the slots that they go in.
struct EquipmentData {
    EquipmentVisualData Visuals;
    EquipmentCharacteristicsData Characteristics;
    std::vector<EquipmentType> EquipmentDisplayedOnMobs;
    std::vector<RarityVisualData> RarityVisuals;
    std::vector<EquipmentSlotData> EquipmentSlots;
    FIELDS(Visuals, Characteristics, EquipmentDisplayedOnMobs, RarityVisuals, EquipmentSlots)
};

}  // namespace game
