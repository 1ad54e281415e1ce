/*
 * Puts a chest in the level for a limited time and pays soft currency when its proposal is
 * accepted. RunClock calls Start, which fixes the reward and produces the chest; a tap then opens
 * the screen, and the answer leads to Claim or to a decline. Both of these, and a period that runs
 * out, finish in End, which hands the chest to Vanish.
 */
#include "game/economy/offers/fly_chest.h"

#include "engine/base/hash.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/lifecycle/lifetime.h"
#include "game/bridge/provider.h"
#include "game/economy/offers/offer_reward.h"
#include "game/services/analytics/game_analytics_service.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr int32_t DeactivateAnimationHash = NameHash("Disappeared");

class FlyChestProvider final : public EcsComponentProvider<FlyChest> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.Collider = RequireComponent<Collider>();
        Component.Animator = RequireComponent<Animator>();
    }

    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Vanish switches the collider off and Claim switches the splash on, so both are set back
        // here for an object that is used again.
        Component.Collider->SetEnabled(true);
        Component.VfxCoinSplash->SetActive(false);
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(FlyChestProvider);

}  // namespace

void FlyChestSystem::Init() {
    isFlyChestEnable = remoteConfigsService->IsFlyChestEnable;
    if (isFlyChestEnable) CreateIfUnlocked(Data().ActivateMobsCount, Data().SpawnDelay);
}

void FlyChestSystem::Run() {
    if (!isFlyChestEnable) return;

    CreateOnceUnlocked(Data().ActivateMobsCount);
    if (!tapped.IsEmpty()) uiService->ChangeActiveScreen(UiScreenType::FlyChest);
    for (auto [entity, offer] : accepted) {
        entity.Remove<ApplyEvent>();
        // The chest may have gone before the answer is handled; then the event is used up and
        // nothing is paid.
        if (offer.FlyChestEntity) Claim(entity, offer);
    }
    HandleDeclines();
    // The proposal is itself a screen, so the offer cannot run out while the player is reading it.
    if (IsMainGameplay() && uiService->CurrentScreenType() == UiScreenType::None) RunClock();
}

void FlyChestSystem::Start(ecs::Entity entity, FlyChestPropose& offer) {
    entity.Ensure<Active>();
    offer.CurrentTime = Data().ActiveTime;
    offer.CurrentReward = OfferReward(saveData->LongTermAverageProfitPerSecond * Data().Multiplayer, Data().MinReward);

    const auto& boxes = Data().SpawnPositions;
    const MinMaxVector3& box = boxes[Random::Range(0, static_cast<int>(boxes.size()))];
    offer.FlyChestEntity = factory->Produce(TemplateId::Portal, box.Random()).Entity;
}

void FlyChestSystem::End(ecs::Entity entity, FlyChestPropose& offer) {
    entity.Remove<Active>();
    offer.CurrentTime = Data().SpawnDelay;
    if (const ecs::Entity chest = std::exchange(offer.FlyChestEntity, {})) Vanish(chest);
}

void FlyChestSystem::Claim(ecs::Entity entity, FlyChestPropose& offer) {
    runtimeData->IncrementCurrencyValue(CurrencyType::Soft, offer.CurrentReward);
    // End empties FlyChestEntity, so the splash has to be switched on first.
    offer.FlyChestEntity.Get<FlyChest>().VfxCoinSplash->SetActive(true);
    End(entity, offer);
    analyticsService->SendEvent(AnalyticKeys::GetFlyChest);
    uiService->HideActiveScreen();
}

void FlyChestSystem::Vanish(ecs::Entity chest) const {
    const FlyChest& view = chest.Get<FlyChest>();
    view.Collider->SetEnabled(false);
    view.Animator->CrossFade(DeactivateAnimationHash, 0);
    // The object outlives its offer by DestroyDelay, which leaves time for the animation and the
    // splash.
    chest.Set(Lifetime{.Transform = {}, .EndLifetimeType = EndLifetimeType::Destroy, .TotalTime = Data().DestroyDelay});
}

}  // namespace game
