#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "game/game.h"
#include "game/services/localization/game_language.h"

namespace game {

/// The names of the font looks that every language offers.
struct FontAttributeId {
    static constexpr const char* Default = "Default";
    static constexpr const char* Outline = "Outline";
    static constexpr const char* YellowOutline = "YellowOutline";
    static constexpr const char* WhiteOutline = "WhiteOutline";
};

/// One look of a language's font.
class FontAttributesData {
public:
    const std::string& FontLook() const { return fontLook; }
    /// Without one, a label keeps the look that it was authored with.
    const Asset<TextLook>& Material() const { return material; }
    float CharacterSpacing() const { return characterSpacing; }

    FIELDS(fontLook, material, characterSpacing)

private:
    std::string fontLook;
    Asset<TextLook> material;
    float characterSpacing = 0;
};

/// The font of one language, with its looks.
struct FontData {
    game::GameLanguage GameLanguage = game::GameLanguage::Chinese;
    Asset<Font> FontAsset;
    std::vector<FontAttributesData> Attributes;
    FIELDS(GameLanguage, FontAsset, Attributes)
    void OnLoaded(const Content& source) const;

    /// The look of that name, or else the first.
    const FontAttributesData& AttributesFor(std::string_view fontLook) const;
};

/// The fonts of all languages.
class LocalizationData {
public:
    /// That language's, or else the Chinese one, or else null.
    Asset<FontData> TryGetFontData(GameLanguage language) const;

    FIELDS(fontDatas)
    void OnLoaded(const Content& source) const;

private:
    std::vector<Asset<FontData>> fontDatas;
};

}  // namespace game
