#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace engine {

struct TextSettings;

/// One character or inline picture of a rich text, with what its tags say about it.
struct StyledCharacter {
    char32_t Code = 0;
    Sprite Picture;
    std::optional<Color32> Tint;
    std::optional<float> Size;

    bool IsBlank() const { return Code == U' ' || Code == U'\n' || Code == U'\t' || Code == U'\u3000'; }
};

/// Replaces `characters` with those of `text`. The tags are `<sprite=N>`, `<sprite index=N>`, `<sprite index=[N]>`,
/// `<color=#RRGGBB>`, `<#RRGGBB>`, `<color=name>` and `<size=N>`; values may be quoted, and closing tags left out.
/// Anything else is plain text.
void ParseRichText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters);

/// Takes the first character off UTF-8 that is not empty. A byte that starts no valid sequence reads as '?'.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
