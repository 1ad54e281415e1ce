#pragma once

#include "engine/base/time.h"
#include "engine/ecs/system.h"
#include "game/data/config/economics_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/economy/offers/offers.h"
#include "game/save/save_data.h"

namespace game {

/// The clock of an offer, which alternates between a wait and a period in which the player can take it.
template <class Offer>
class TimedOfferSystem : public ecs::RunSystem {
public:
    void Destroy() override {
        for (const ecs::Entity entity : offers.Entities()) entity.Destroy();
    }

protected:
    /// While this is false, an offer whose wait is over stays due.
    virtual bool CanStart() const { return true; }
    virtual void Start(ecs::Entity entity, Offer& offer) = 0;
    /// Begins the next wait.
    virtual void End(ecs::Entity entity, Offer& offer) = 0;
    /// The player has declined, or the period has run out.
    virtual void Skip(ecs::Entity entity, Offer& offer) { End(entity, offer); }

    /// As the level starts, for a player who has come far enough: the offer begins with its wait.
    void CreateIfUnlocked(int activateMobsCount, float waitTime) {
        if (saveData->PrestigeLevel > 0 || runtimeData->MobsCount >= activateMobsCount) Create(waitTime);
    }
    /// During play: the offer is due as soon as the crowd is large enough.
    void CreateOnceUnlocked(int activateMobsCount) {
        if (offers.IsEmpty() && runtimeData->MobsCount >= activateMobsCount) Create(0);
    }
    void Create(float waitTime) {
        Offer offer;
        offer.CurrentTime = waitTime;
        world->Post(offer);
    }

    void HandleDeclines() {
        for (auto [entity, offer] : declined) {
            entity.template Remove<DeclineEvent>();
            Skip(entity, offer);
        }
    }

    void RunClock() {
        for (auto [entity, offer] : offers) {
            offer.CurrentTime -= Time::Delta();
            if (offer.CurrentTime > 0) continue;

            if (entity.template Has<Active>() || entity.template Has<Waiting>()) {
                Skip(entity, offer);
            } else if (CanStart()) {
                Start(entity, offer);
            }
        }
    }

    bool IsMainGameplay() const { return runtimeData->GameplayState == GameplayState::MainGameplay; }

    ecs::Inject<const StaticData> staticData;
    ecs::Inject<RuntimeData> runtimeData;
    ecs::Inject<const SaveData> saveData;
    ecs::Inject<ecs::World> world;

private:
    ecs::Filter<With<Offer>> offers;
    ecs::Filter<With<Offer, DeclineEvent>> declined;
};

/// Free cash, extra gems and auto-tap take turns: none starts while another is before the player.
template <class Offer>
class BoosterOfferSystem : public TimedOfferSystem<Offer> {
private:
    bool CanStart() const final {
        return freeCash.IsEmpty() && extraGems.IsEmpty() && waitingAutoTap.IsEmpty() && activeAutoTap.IsEmpty();
    }

    ecs::Filter<With<FreeCash, Active>> freeCash;
    ecs::Filter<With<ExtraGems, Active>> extraGems;
    ecs::Filter<With<AutoTap, Waiting>> waitingAutoTap;
    ecs::Filter<With<AutoTap, Active>> activeAutoTap;
};

}  // namespace game
