#pragma once

#include "game/economy/offers/timed_offer_system.h"

namespace game {

class EcsEntitySceneObjectFactory;

/// Offers to push mobs for the player. The offer is Waiting until it is accepted, and Active while it pushes.
class AutoTapSystem final : public BoosterOfferSystem<AutoTap> {
public:
    void Init() override;
    void Run() override;

private:
    void Start(ecs::Entity entity, AutoTap& offer) override;
    void End(ecs::Entity entity, AutoTap& offer) override;
    void Accept(ecs::Entity entity, AutoTap& offer);
    void Tap(AutoTap& offer);
    const AutoTapData& Data() const { return staticData->Economics().AutoTap; }

    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<AutoTap, ApplyEvent>> accepted;
    ecs::Filter<With<AutoTap, Active>> tapping;
};

}  // namespace game
