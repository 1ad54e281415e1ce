/*
 * Pushes mobs on a timer once the player has accepted the offer. RunClock takes an idle offer to
 * Waiting through Start and finishes either phase through End, while Accept makes it Active.
 * Answers are handled in any gameplay state, but taps and the clock need main gameplay.
 */
#include "game/economy/offers/auto_tap_system.h"

#include "game/bridge/factory/entity_factory.h"
#include "game/gameplay/mobs/mob.h"

namespace game {

void AutoTapSystem::Init() {
    CreateIfUnlocked(Data().ActivateMobsCount, Data().InactiveTime);
}

void AutoTapSystem::Run() {
    CreateOnceUnlocked(Data().ActivateMobsCount);
    HandleDeclines();
    for (auto [entity, offer] : accepted) Accept(entity, offer);
    if (!IsMainGameplay()) return;

    for (auto [entity, offer] : tapping) Tap(offer);
    RunClock();
}

void AutoTapSystem::Start(ecs::Entity entity, AutoTap& offer) {
    entity.Ensure<Waiting>();
    offer.CurrentTime = Data().WaitingTime;
}

void AutoTapSystem::End(ecs::Entity entity, AutoTap& offer) {
    entity.Remove<Waiting>();
    entity.Remove<Active>();
    offer.CurrentTime = Data().InactiveTime;
    // The handle is emptied as it is read, so a second End asks for no second destruction.
    if (const ecs::Entity cursor = std::exchange(offer.TouchPointer, {})) cursor.Ensure<DestroyRequest>();
}

void AutoTapSystem::Accept(ecs::Entity entity, AutoTap& offer) {
    entity.Remove<ApplyEvent>();
    entity.Remove<Waiting>();
    entity.Ensure<Active>();
    offer.CurrentTime = Data().ActiveTime;
    // Zero makes the first push come at the next Tap, without a delay.
    offer.TapDelayTime = 0;
    // A video can end after gems have already bought the period.
    if (!offer.TouchPointer) offer.TouchPointer = factory->Produce(TemplateId::Cursor, Vector3(0)).Entity;
}

void AutoTapSystem::Tap(AutoTap& offer) {
    offer.TapDelayTime -= Time::Delta();
    if (offer.TapDelayTime > 0) return;
    world->Post<PushMobRequest>();
    offer.TapDelayTime = Data().TapDelayTime;
}

}  // namespace game
