/*
 * Keeps a single provider and asks the back end to check its dependencies. The answer goes into
 * the shared Check, which the getters read, so callers poll it and are not notified.
 */
#include "game/services/analytics/app_analytics_provider.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"

namespace game {

REGISTER_COMPONENT(AppAnalyticsProvider);

void AppAnalyticsProvider::OnCreate() {
    if (!instance) instance = Scenes::FindComponent<AppAnalyticsProvider>();
}

void AppAnalyticsProvider::Start() {
    if (!instance) instance = this;
    if (instance != this) Object().Destroy();
    CheckDependencies();
}

void AppAnalyticsProvider::CheckDependencies() {
    AppAnalytics& backEnd = Device::AppAnalytics();
    check->isReady = false;
    backEnd.CheckAndFixDependencies([check = check, &backEnd](engine::DependencyStatus status) {
        check->status = status;
        if (status != engine::DependencyStatus::Available) {
            return Log::Error("Could not resolve all AppAnalytics dependencies: {}", status);
        }
        check->app = &backEnd.DefaultApp();
        // This is set last, so whoever sees it as true also finds the app in place.
        check->isReady = true;
    });
}

}  // namespace game
