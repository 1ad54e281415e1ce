/*
 * Turns equipment characteristics into rich text, using one table for icons, names and signs. The
 * sums walk the table, so they appear in its order; an item's text walks the item's own values and
 * looks each up in the table.
 */
#include "game/ui/equipment/characteristic_texts.h"

#include "engine/assets/localization.h"
#include "game/ui/common/localization_keys.h"

namespace game {
namespace {

struct CharacteristicText {
    EquipmentCharacteristicType Type;
    int SpriteIndex;
    const char* Key;
    const char* Sign;
};

// The row order is the order of the sums on screen. A type without a row is left out of both
// texts.
constexpr std::array<CharacteristicText, 4> Texts{{
    {EquipmentCharacteristicType::AllProfit, 26, LocalizationKeys::AllProfitKey, "+"},
    {EquipmentCharacteristicType::ProfitPerMob, 27, LocalizationKeys::EquipmentProfitPerMobKey, "+"},
    {EquipmentCharacteristicType::MobsSpawn, 28, LocalizationKeys::SpawnKey, ""},
    {EquipmentCharacteristicType::CriticalProfitChance, 29, LocalizationKeys::CriticalProfitChanceKey, "+"},
}};

}  // namespace

std::string DescribeSums(const std::map<EquipmentCharacteristicType, float>& sums) {
    std::string line;
    for (const CharacteristicText& text : Texts) {
        if (!line.empty()) line += "    ";
        // Sums are fractions, so 0.25 becomes 25. A missing type makes at() throw, so the map must
        // hold all the types of the table.
        line += fmt::format("<size=50><sprite index={}></size>   <color=white>{}%</color>", text.SpriteIndex,
                            FormatFloat(sums.at(text.Type) * 100));
    }
    return line;
}

std::string DescribeItem(const EquipmentCharacteristicsValue& item) {
    std::string lines;
    for (const EquipmentCharacteristicValue& value : item.CharacteristicValues) {
        const auto* text = std::ranges::find(Texts, value.CharacteristicType, &CharacteristicText::Type);
        if (text == Texts.end()) continue;
        // VisualValue goes in as it is, without the factor of 100 used for the sums.
        lines += fmt::format("<sprite index={}>   {}: <color=green>{}{}%</color>\n", text->SpriteIndex,
                             Localization::Localize(text->Key), text->Sign, value.VisualValue());
    }
    return lines;
}

}  // namespace game
