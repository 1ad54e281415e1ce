/*
 * Casts a ray through the screen position of each touch that counts, collects the mobs at or
 * around the spot it meets, and sets them moving. Run refills the touch list, handles the touches
 * one by one, and clears the trails once no touch is left. ProcessTouch goes from collecting
 * through pushing to the finger effect, and collectedColliders must be empty again before the next
 * touch. Init has to come first, since it sizes the buffer whose length caps a collection.
 */
#include "game/gameplay/input/player_input_system.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/bridge/contacts/collider_entity.h"
#include "game/bridge/factory/entity_factory.h"
#include "game/bridge/helpers/collections.h"
#include "game/bridge/provider.h"
#include "game/data/config/input_data.h"
#include "game/data/config/mobs_data.h"
#include "game/data/runtime_data.h"
#include "game/data/static_data.h"
#include "game/gameplay/big_mobs/big_mob.h"
#include "game/gameplay/input/highlightable.h"
#include "game/gameplay/mobs/mob.h"
#include "game/gameplay/movement/movement.h"
#include "game/services/audio/sound_requests.h"
#include "game/services/remote_config/remote_configs_service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr float RayLength = 300;

}  // namespace

using SwipeEffectProvider = EcsComponentWithTransformProvider<SwipeEffect>;
REGISTER_COMPONENT(SwipeEffectProvider);

void PlayerInputSystem::Init() {
    // resize takes an unsigned size, so a negative setting would turn into a huge one.
    mobCollidersBuffer.resize(std::max(0, staticData->Input().MobsMaxCountPerTouch));
    collectedColliders.reserve(mobCollidersBuffer.size());
    inputEntity = world->Post<PlayerInput>();
    runtimeData->IsSwipe = remoteConfigsService->IsSwipe;
    Input::SetMultiTouchEnabled(!runtimeData->IsSwipe);
}

void PlayerInputSystem::Run() {
    if (!uiService->IsInputEnabled()) return;

    UpdateTouchPositions(touches);
    for (int index = 0; const TouchInfo& touch : touches) ProcessTouch(index++, touch);
    // A finger that slides onto the UI drops out of the list, so ProcessTouch may not see it end.
    // This removes the trail it would leave behind.
    if (touches.empty()) {
        for (const ecs::Entity effect : swipeEffects.Entities()) effect.Ensure<DestroyRequest>();
    }
}

void PlayerInputSystem::Destroy() {
    inputEntity.Remove<PlayerInput>();
}

void PlayerInputSystem::UpdateTouchPositions(std::vector<TouchInfo>& list) const {
    list.clear();
    for (const Touch& touch : Input::Touches()) {
        const bool counts = runtimeData->IsSwipe || touch.Phase == TouchPhase::Began;
        if (counts && !IsPointerOverUiObject(touch.Position)) list.push_back({touch.Position, touch.Phase});
    }
}

bool PlayerInputSystem::IsPointerOverUiObject(Vector2 screenPosition) {
    return EventSystem::IsPointerOverUi(screenPosition);
}

void PlayerInputSystem::ProcessTouch(int index, const TouchInfo& touch) {
    const Ray ray = runtimeData->MainCamera->ScreenPointToRay(touch.TouchPosition);
    const std::optional<Vector3> point = CollectMobs(ray);
    for (Collider* collider : collectedColliders) Push(EntityOf(*collider));
    // Comes before the check of the point, so in tap mode even a touch that meets neither mob nor
    // ground posts the request.
    if (collectedColliders.empty() && !runtimeData->IsSwipe) world->Post<PushMobRequest>();
    collectedColliders.clear();
    if (!point) return;

    switch (touch.TouchPhase) {
        case TouchPhase::Began: BeginTouch(ray, *point); break;
        case TouchPhase::Moved: MoveSwipeEffect(index, *point); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (const ecs::Entity effect = FindSwipeEffect(index)) effect.Ensure<DestroyRequest>();
            break;
    }
}

std::optional<Vector3> PlayerInputSystem::CollectMobs(const Ray& ray) {
    if (const auto mob = Physics::Raycast(ray, RayLength, mobsMask)) {
        TryToAddMobCollider(mob->Collider);
        return mob->Point;
    }

    // No mob lies right under the finger, so those within TouchRadius of the ground point are
    // taken instead. A direct hit takes that one mob alone.
    const auto ground = Physics::Raycast(ray, RayLength, groundMask);
    if (!ground) return std::nullopt;
    const float radius = staticData->Input().TouchRadius;
    for (Collider* collider : Physics::OverlapSphere(ground->Point, radius, mobCollidersBuffer, mobsMask)) {
        TryToAddMobCollider(collider);
    }
    return ground->Point;
}

void PlayerInputSystem::TryToAddMobCollider(Collider* collider) {
    // With a limit of 3, a fourth collider is ignored, whichever of the two queries found it.
    const bool hasRoom = collectedColliders.size() < mobCollidersBuffer.size();
    if (hasRoom && !Contains(collectedColliders, collider)) collectedColliders.push_back(collider);
}

void PlayerInputSystem::Push(ecs::Entity entity) {
    // Only a Normal mob changes state, so a finger held on a Pushing one does not repeat the
    // sound, and a Dead one is not revived.
    if (Mob* mob = entity.TryGet<Mob>(); mob && mob->State == MobState::Normal) {
        mob->State = MobState::Pushing;
        world->Post(PlayUiSoundRequest{SoundId::TapMob});
    } else if (entity.Has<BigMob>()) {
        // Set rather than added, so a swipe that rests on a big mob for many frames does not pile
        // up speed.
        entity.Get<TransformMovement>().AdditionalSpeed = staticData->Mobs().BigMobsAdditionalSpeed;
    }
    entity.Ensure<Highlighted>();
}

void PlayerInputSystem::BeginTouch(const Ray& ray, Vector3 point) {
    world->Post(PlayUiSoundRequest{SoundId::Tap});
    factory->Produce(runtimeData->IsSwipe ? TemplateId::VfxSwipeFinger : TemplateId::VfxTapFinger, point);
    if (const auto tapped = Physics::Raycast(ray, RayLength, tapObjectMask)) {
        EntityOf(*tapped->Collider).Ensure<TapEvent>();
    }
}

void PlayerInputSystem::MoveSwipeEffect(int index, Vector3 point) {
    // The trail may be absent, as when the finger began over the UI and then moved onto the level.
    if (const ecs::Entity effect = FindSwipeEffect(index)) {
        effect.Get<SwipeEffect>().Transform->SetPosition(point);
    } else {
        factory->Produce(TemplateId::VfxSwipeFinger, point);
    }
}

ecs::Entity PlayerInputSystem::FindSwipeEffect(int index) const {
    // Counts down to the match: index 1 passes the first effect and returns the second. Pairing
    // touches with trails thus rests on the filter's order.
    for (const ecs::Entity effect : swipeEffects.Entities()) {
        if (index-- == 0) return effect;
    }
    return {};
}

}  // namespace game
