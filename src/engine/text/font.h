#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace engine {

class Typeface;

/// A font installed on the machine, named by its family. Emoji that it lacks come from the emoji font.
struct Font {
    std::string Family;
    FIELDS(Family)
    void OnLoaded(const Content& source);

    /// Whether every character that a rich text shows has a glyph.
    bool CanShow(std::string_view text) const;

    Typeface* Face = nullptr;
};

/// How letters are dressed. Lengths are fractions of the font size.
struct TextLook {
    /// Added to each side of every stroke.
    float Weight = 0;
    float OutlineWidth = 0;
    Color OutlineColor;
    /// The shadow has the outline's shape. There is none without an offset.
    Vector2 ShadowOffset;
    Color ShadowColor;
    FIELDS(Weight, OutlineWidth, OutlineColor, ShadowOffset, ShadowColor)
    void OnLoaded(const Content& source) const;
};

/// What all labels share: the resource "Ui/TextSettings", which a project may do without.
struct TextSettings {
    static const TextSettings& Get();

    Asset<Font> DefaultFont;
    /// The pictures of `<sprite=N>`.
    std::vector<Sprite> Sprites;
    /// The colours of `<color=name>`.
    std::map<std::string, Color32, std::less<>> Colors;
    FIELDS(DefaultFont, Sprites, Colors)
};

}  // namespace engine
