#pragma once

#include "engine/base/enum.h"
#include "game/game.h"

namespace game {

/// The languages that the game can be played in.
NAMED_ENUM(GameLanguage, Chinese = 0);

/// Language codes, which name the columns of the localization table.
struct GameLanguageKey {
    static constexpr const char* English = "en";
    static constexpr const char* Russian = "ru";
    static constexpr const char* German = "de";
    static constexpr const char* French = "fr";
    static constexpr const char* Italian = "it";
    static constexpr const char* Spanish = "es";
    static constexpr const char* Portuguese = "pt";
    static constexpr const char* Turkish = "tr";
    static constexpr const char* Korean = "kr";
    static constexpr const char* Japanese = "jp";
    static constexpr const char* Indonesian = "id";
    static constexpr const char* Thai = "th";
    static constexpr const char* Vietnamese = "vn";
    static constexpr const char* Malay = "my";
    static constexpr const char* Chinese = "cn";
};

}  // namespace game
