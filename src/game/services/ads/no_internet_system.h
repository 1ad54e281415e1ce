#pragma once

#include "engine/ecs/system.h"
#include "game/data/fwd.h"
#include "game/data/level_requests.h"

namespace game {

class RemoteConfigsService;
class UiService;

/// Adverts need a connection, so a player who has been without one for a while is asked to get it back.
class NoInternetSystem final : public ecs::RunSystem {
public:
    void Init() override { RestartCountdown(); }
    void Run() override;

private:
    void RestartCountdown();
    bool CanInterrupt() const;

    ecs::Inject<ecs::World> world;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<SaveData> saveData;
    ecs::Inject<RemoteConfigsService> remoteConfigsService;
    ecs::Inject<UiService> uiService;
    ecs::Filter<With<ChangeGameplayStateRequest>> stateRequests;
};

}  // namespace game
