#pragma once

#include "game/game.h"

namespace game {

/// The back end's names for the remote values.
struct RemoteConfigsKeys {
    static constexpr const char* FirstInterstitialShowDelayKey = "first_interstitial_show_delay";
    static constexpr const char* InterstitialShowDelayKey = "interstitial_show_delay";
    static constexpr const char* BlockingInterstitialQuestId = "blocking_interstitial_quest_id";
    static constexpr const char* UpgradeSchemeKey = "upgrade_scheme";
    static constexpr const char* FirstOfflineTime = "first_offline_time";
    static constexpr const char* OfflineTime = "offline_time";
    static constexpr const char* EnableInterRefreshDelayKey = "inter_refresh_del";
    static constexpr const char* EnableSwipe = "enable_swipe";
    static constexpr const char* EnableFlyChest = "enable_fly_chest";
    static constexpr const char* EnableAdBreak = "enable_ad_break";
};

/// Short names for the interstitial values, for a back end that limits their length.
struct GARemoteConfigsKeys {
    static constexpr const char* InterstitialShowDelayKey = "inter_sw_del";
    static constexpr const char* FirstInterstitialShowDelayKey = "f_inter_sw_d";
    static constexpr const char* InterstitialsEnabled = "inter_en";
};

}  // namespace game
