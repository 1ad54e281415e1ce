#pragma once

#include <atomic>
#include <memory>

#include "engine/device/analytics.h"
#include "engine/scene/behaviour.h"
#include "game/game.h"

namespace game {

/// Brings up the publisher's back end, which analytics and the remote values both wait for.
class AppAnalyticsProvider final : public Behaviour {
public:
    /// Null while the scenes have none.
    static AppAnalyticsProvider* Instance() { return instance.Get(); }

    engine::DependencyStatus DependencyStatus() const { return check->status; }
    bool IsAnalyticsReady() const { return check->isReady; }
    /// Null until it is ready.
    const AnalyticsApp* App() const { return check->app; }

private:
    /// Written on the back end's thread, which may still be at it when this has gone.
    struct Check {
        std::atomic<engine::DependencyStatus> status = engine::DependencyStatus::UnavailableOther;
        std::atomic<const AnalyticsApp*> app = nullptr;
        std::atomic<bool> isReady = false;
    };

    void OnCreate() override;
    void Start() override;
    void CheckDependencies();

    static inline Ref<AppAnalyticsProvider> instance;

    std::shared_ptr<Check> check = std::make_shared<Check>();
};

}  // namespace game
