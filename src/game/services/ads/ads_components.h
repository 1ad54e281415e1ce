#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "game/game.h"

namespace game {

/// On the entity of an offer, for one frame, once its video or ticket has been dealt with.
struct ReceivedRewardedAdsEvent {
    bool IsReceived = false;
};

/// Counts the videos that were watched for its entity.
struct AdsContainer {
    int AdsCount = 0;
    int CurrentAdsCount = 0;

    FIELDS(AdsCount, CurrentAdsCount)
};

struct RewardedAdsItem {
    std::string AdPlacement;

    FIELDS(AdPlacement)
};

/// Only AdsSystem answers this, and it is not scheduled. For an answer, call AdsService::ShowRewarded.
struct RequestRewardedAdsEvent {
    std::string AdPlacement;
};

struct WaitingRewardedAdsEvent {};

struct NoRewardedAdsAvailableEvent {};

struct RewardedAdsFinishedEvent {
    bool isReceived = false;
};

struct RequestInterAdsEvent {};

struct InterstitialAdsFinishedEvent {};

}  // namespace game
