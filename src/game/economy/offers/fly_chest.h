#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/economy/offers/timed_offer_system.h"
#include "game/gameplay/input/player_input.h"

namespace game {

class EcsEntitySceneObjectFactory;
class GameAnalyticsService;
class RemoteConfigsService;
class UiService;

/// The chest that hovers over the level while its offer runs.
struct FlyChest {
    Ref<engine::Collider> Collider;
    Ref<engine::Animator> Animator;
    Ref<GameObject> VfxCoinSplash;

    FIELDS(VfxCoinSplash)
};

/// Now and then sends a chest of cash, which opens its proposal when it is tapped. Its clock stands still behind
/// any screen.
class FlyChestSystem final : public TimedOfferSystem<FlyChestPropose> {
public:
    void Init() override;
    void Run() override;

private:
    void Start(ecs::Entity entity, FlyChestPropose& offer) override;
    void End(ecs::Entity entity, FlyChestPropose& offer) override;
    void Claim(ecs::Entity entity, FlyChestPropose& offer);
    void Vanish(ecs::Entity chest) const;
    const FlyChestData& Data() const { return staticData->Economics().FlyChest; }

    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Inject<GameAnalyticsService> analyticsService;
    ecs::Inject<const RemoteConfigsService> remoteConfigsService;
    ecs::Inject<UiService> uiService;
    ecs::Filter<With<FlyChest, TapEvent>> tapped;
    ecs::Filter<With<FlyChestPropose, ApplyEvent>> accepted;
    bool isFlyChestEnable = false;
};

}  // namespace game
