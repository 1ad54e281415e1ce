#pragma once

#include "engine/device/remote_values.h"
#include "engine/scene/behaviour.h"
#include "game/data/ids/story_ids.h"
#include "game/game.h"

namespace game {

/// The timings and switches that can be changed without a new build. They start at the authored defaults and take the
/// back end's values when its one fetch succeeds, which may be during play: read them at each use.
class RemoteConfigsService final : public Behaviour {
public:
    void Init();

    // The delays and times are in seconds.
    int FirstInterstitialShowDelay = 0;
    int InterstitialShowDelay = 0;
    /// No interstitial shows before this quest is completed. The number need not be a quest's.
    QuestId BlockingInterstitialQuestId = QuestId::None;
    /// Picks the variant of the upgrade tables and level economics. There need not be such a variant.
    int UpgradeScheme = 0;
    int FirstOfflineTime = 0;
    int OfflineTime = 0;
    bool IsEnabledInterRefreshDelay = false;
    bool IsSwipe = false;
    bool IsFlyChestEnable = false;
    bool IsAdBreakEnable = false;

    int DefaultUpgradeScheme() const { return upgradeSchemeDefault; }

    FIELDS(isEnableDefault, firstInterstitialShowDefault, interstitialShowDelayDefault,
           blockingInterstitialQuestIdDefault, upgradeSchemeDefault, firstOfflineTimeDefault, offlineTimeDefault,
           enableInterRefreshDelayDefault, enableSwipeDefault, isFlyChestEnable, isAdBreakEnable)

private:
    template <class Visitor>
    void ForEachValue(Visitor visit);

    Routine ConnectRemoteConfig();
    void LogLiveValues() const;
    void OnFetched(FetchOutcome outcome);
    void TakeActivatedValues(DateTime fetchTime);

    bool isEnableDefault = false;
    int firstInterstitialShowDefault = 75;
    int interstitialShowDelayDefault = 45;
    QuestId blockingInterstitialQuestIdDefault = QuestId::BuyMobs;
    int upgradeSchemeDefault = 1;
    int firstOfflineTimeDefault = 180;
    int offlineTimeDefault = 30;
    bool enableInterRefreshDelayDefault = true;
    bool enableSwipeDefault = true;
    bool isFlyChestEnable = true;
    bool isAdBreakEnable = true;
};

}  // namespace game
