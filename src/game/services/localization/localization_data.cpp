/*
 * Finds the font for a language and the look for a name, with a fallback for each, and checks on
 * loading that those fallbacks exist.
 */
#include "game/services/localization/localization_data.h"

#include <algorithm>

namespace game {

void FontData::OnLoaded(const Content& source) const {
    // AttributesFor falls back to front(), which is undefined on an empty vector.
    source.Field("Attributes").Require(!Attributes.empty(), "at least one look in Attributes");
}

const FontAttributesData& FontData::AttributesFor(std::string_view fontLook) const {
    const auto found = std::ranges::find(Attributes, fontLook, &FontAttributesData::FontLook);
    return found != Attributes.end() ? *found : Attributes.front();
}

void LocalizationData::OnLoaded(const Content& source) const {
    source.Field("fontDatas").Require(TryGetFontData(GameLanguage::Chinese) != nullptr, "a font for Chinese");
}

Asset<FontData> LocalizationData::TryGetFontData(GameLanguage language) const {
    // The whole list is searched for the wanted language before Chinese is tried. Empty entries
    // are skipped, and the first of several matches wins.
    for (const GameLanguage wanted : {language, GameLanguage::Chinese}) {
        for (const auto& fontData : fontDatas) {
            if (fontData && fontData->GameLanguage == wanted) return fontData;
        }
    }
    return nullptr;
}

}  // namespace game
