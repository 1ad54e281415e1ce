/*
 * Ties fonts to typefaces and supplies the settings that all labels share. OnLoaded finds the face
 * by family as a font is loaded, and CanShow parses a text as rich text to test its characters
 * against that face and the emoji one.
 */
#include "engine/text/font.h"

#include "engine/text/rich_text.h"
#include "engine/text/typeface.h"

namespace engine {

void Font::OnLoaded(const Content& source) {
    Face = &Typefaces::Get(Family, source.Field("Family").Where());
}

bool Font::CanShow(std::string_view text) const {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, TextSettings::Get(), characters);
    return std::ranges::all_of(characters, [this](const StyledCharacter& character) {
        return character.Picture || character.IsBlank() || Face->Has(character.Code) ||
               Typefaces::Emoji().Has(character.Code);
    });
}

void TextLook::OnLoaded(const Content& source) const {
    // Written as what must hold, so that a NaN fails the comparisons and is reported too.
    if (Weight >= 0 && OutlineWidth >= 0 && Weight + OutlineWidth <= Typeface::MaxGrowth) return;
    source.Fail(fmt::format("expected Weight and OutlineWidth to add up to between 0 and {}", Typeface::MaxGrowth));
}

const TextSettings& TextSettings::Get() {
    const std::string_view path = "Ui/TextSettings";
    // Kept in the Typefaces instance, so the resource is looked for only until the first success.
    std::optional<TextSettings>& settings = Typefaces::Instance().settings;
    if (settings) return *settings;

    const bool isAuthored = std::filesystem::exists(Resources::FileOf(fmt::format("{}.yaml", path)));
    TextSettings loaded = isAuthored ? *Resources::Get<TextSettings>(std::string(path)) : TextSettings{};
    if (!loaded.DefaultFont) {
        const std::string family = "WenQuanYi Micro Hei";
        // This font does not come from content, so OnLoaded does not run for it and Face is given
        // here.
        loaded.DefaultFont = std::make_shared<Font>(Font{family, &Typefaces::Get(family)});
    }
    return settings.emplace(std::move(loaded));
}

}  // namespace engine
