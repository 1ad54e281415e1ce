/*
 * Gives the game its tunable values in two steps: defaults at once, then the back end's values if
 * a fetch succeeds. Init fills the live members and starts a routine that waits for the back end,
 * hands it the defaults and fetches. A successful fetch is activated, and the activation
 * overwrites the live members. One visitor list ties key, live member and default together for
 * these steps.
 */
#include "game/services/remote_config/remote_configs_service.h"

#include "engine/base/log.h"
#include "engine/base/time_text.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "game/services/analytics/app_analytics_provider.h"
#include "game/services/remote_config/remote_configs_keys.h"

namespace game {
namespace {

bool IsBackEndAvailable() {
    const AppAnalyticsProvider* provider = AppAnalyticsProvider::Instance();
    return provider && provider->DependencyStatus() == DependencyStatus::Available;
}

// An int or enum goes to the template below, where it matches exactly, instead of being converted
// to bool here.
RemoteValue AsRemote(bool value) {
    return value;
}

template <class Number>
RemoteValue AsRemote(Number value) {
    return static_cast<int64_t>(value);
}

void ReadRemote(const char* key, bool& value) {
    value = Device::RemoteValues().GetBool(key);
}

// The value is cut to 32 bits before it becomes an int or an enum, so 4294967297 would read as 1.
// Nothing checks that an enum has a member of that number.
template <class Number>
void ReadRemote(const char* key, Number& value) {
    value = static_cast<Number>(static_cast<int32_t>(Device::RemoteValues().GetLong(key)));
}

std::string_view Describe(FetchOutcome outcome) {
    if (outcome == FetchOutcome::Canceled) return "Fetch canceled.";
    return outcome == FetchOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

}  // namespace

REGISTER_COMPONENT(RemoteConfigsService);

/// Visits the key, the live value and the default of each.
template <class Visitor>
void RemoteConfigsService::ForEachValue(Visitor visit) {
    using Keys = RemoteConfigsKeys;
    // A value added here joins the defaults, the upload and the read back at once. LogLiveValues
    // has its own list and must be extended by hand.
    visit(Keys::FirstInterstitialShowDelayKey, FirstInterstitialShowDelay, firstInterstitialShowDefault);
    visit(Keys::InterstitialShowDelayKey, InterstitialShowDelay, interstitialShowDelayDefault);
    visit(Keys::BlockingInterstitialQuestId, BlockingInterstitialQuestId, blockingInterstitialQuestIdDefault);
    visit(Keys::UpgradeSchemeKey, UpgradeScheme, upgradeSchemeDefault);
    visit(Keys::FirstOfflineTime, FirstOfflineTime, firstOfflineTimeDefault);
    visit(Keys::OfflineTime, OfflineTime, offlineTimeDefault);
    visit(Keys::EnableInterRefreshDelayKey, IsEnabledInterRefreshDelay, enableInterRefreshDelayDefault);
    visit(Keys::EnableSwipe, IsSwipe, enableSwipeDefault);
    // The live member and its default differ only in the case of their first letter here and in
    // the next row: the capital one is live.
    visit(Keys::EnableFlyChest, IsFlyChestEnable, isFlyChestEnable);
    visit(Keys::EnableAdBreak, IsAdBreakEnable, isAdBreakEnable);
}

void RemoteConfigsService::Init() {
    // The members are filled before the routine starts, so they are usable however long the back
    // end takes.
    ForEachValue([](const char*, auto& live, auto byDefault) { live = byDefault; });
    StartRoutine(ConnectRemoteConfig());
}

Routine RemoteConfigsService::ConnectRemoteConfig() {
    RemoteValueList defaults;
    ForEachValue([&](const char* key, auto&, auto byDefault) { defaults.emplace_back(key, AsRemote(byDefault)); });

    // Waits until the provider exists and reports its dependencies as available. If that never
    // happens, the game stays on the defaults.
    co_await WaitUntil(IsBackEndAvailable);

    // The callbacks hold this reference and test it, since an answer may come after the component
    // has gone.
    const Ref self(this);
    Device::RemoteValues().SetDefaults(std::move(defaults), [self] {
        if (self) self->LogLiveValues();
    });
    Log::Info("Fetching data...");
    Device::RemoteValues().Fetch(TimeSpan::zero(), [self](FetchOutcome outcome) {
        if (self) self->OnFetched(outcome);
    });
}

void RemoteConfigsService::LogLiveValues() const {
    Log::Info("RemoteConfig configured and ready!");
    // These are the live members, not values read from the back end, so before an activation they
    // show the defaults.
    Log::Info(" -FirstInterstitialShowDelay: {}", FirstInterstitialShowDelay);
    Log::Info(" -InterstitialShowDelay: {}", InterstitialShowDelay);
    Log::Info(" -UpgradeScheme: {}", UpgradeScheme);
    Log::Info(" -BlockingInterstitialQuestId: {}", BlockingInterstitialQuestId);
    Log::Info(" -FirstOfflineTime: {}", FirstOfflineTime);
    Log::Info(" -OfflineTime: {}", OfflineTime);
    Log::Info(" -EnableInterRefreshDelay: {}", IsEnabledInterRefreshDelay);
    Log::Info(" -EnableSwipe: {}", IsSwipe);
    Log::Info(" -EnableFlyChest: {}", IsFlyChestEnable);
    Log::Info(" -EnableAdBreak: {}", IsAdBreakEnable);
}

void RemoteConfigsService::OnFetched(FetchOutcome outcome) {
    Log::Info("{}", Describe(outcome));

    // The outcome is only logged; the branch goes by the status that the back end reports. In
    // every case but success the live values stay as they are.
    const FetchInfo info = Device::RemoteValues().Info();
    if (info.Status == LastFetchStatus::Success) {
        // The fetch time is copied into the callback because info is a local that ends with this
        // method.
        Device::RemoteValues().Activate([self = Ref(this), fetchTime = info.FetchTime] {
            if (self) self->TakeActivatedValues(fetchTime);
        });
    } else if (info.Status == LastFetchStatus::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.FailureReason == FetchFailureReason::Throttled) {
        Log::Info("Fetch throttled until {}", FormatDateTime(info.ThrottledEndTime));
    } else if (info.FailureReason == FetchFailureReason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

void RemoteConfigsService::TakeActivatedValues(DateTime fetchTime) {
    Log::Info("Remote data loaded and ready (last fetch time {}).", FormatDateTime(fetchTime));
    ForEachValue([](const char* key, auto& live, auto) { ReadRemote(key, live); });
}

}  // namespace game
