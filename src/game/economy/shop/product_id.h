/*
 * Compile-time id strings that can be read without an instance of the struct. Each is a plain
 * const char pointer, so compare its text, for example through std::string, because == between two
 * such pointers compares addresses.
 */
#pragma once

#include "game/game.h"

namespace game {

/// What a store would call the items that cost real money.
struct ProductId {
    static constexpr const char* NoAds = "com.quenbury.pallowmere.noads";
    static constexpr const char* SpecialOffer = "com.quenbury.pallowmere.specialoffer";
    static constexpr const char* HardCurrencyPack1 = "com.quenbury.pallowmere.hard1";
    static constexpr const char* HardCurrencyPack2 = "com.quenbury.pallowmere.hard2";
    static constexpr const char* HardCurrencyPack3 = "com.quenbury.pallowmere.hard3";
    static constexpr const char* HardCurrencyPack4 = "com.quenbury.pallowmere.hard4";
    static constexpr const char* HardCurrencyPack5 = "com.quenbury.pallowmere.hard5";
    static constexpr const char* HardCurrencyPack6 = "com.quenbury.pallowmere.hard6";
};

}  // namespace game
