/*
 * Works out how fast objects may go and how long they have stood still. Speed factors are gathered
 * in SpeedModifiable, multiplied into ResultSpeed and then dropped, so whatever adds a factor must
 * run before SpeedModifiableSystem. ActualSpeed is only read here; the systems that move objects
 * measure it.
 */
#include "game/gameplay/movement/movable.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/data/runtime_data.h"

namespace game {
namespace {

constexpr float LeastSpeedUp = 1.001f;
constexpr float StandStillSpeed = 0.05f;
constexpr size_t UsualModifiers = 2;

class MovableProvider final : public EcsComponentProvider<Movable> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Has to come before the component is handed to the entity, so that movers find a usable
        // speed even before any factors are applied.
        Component.ResultSpeed = Component.BaseSpeed;
        EcsComponentProvider::AddComponentToEntity(object);
    }
};

class SpeedModifiableProvider final : public EcsComponentProvider<SpeedModifiable> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        EcsComponentProvider::AddComponentToEntity(object);
        // Room is reserved in the entity's own component, since copying a vector does not carry
        // its capacity over.
        SpeedModifiable& added = object.Entity.Get<SpeedModifiable>();
        added.SpeedModifiers.reserve(UsualModifiers);
        added.RotationSpeedModifiers.reserve(UsualModifiers);
    }
};

using SpeedUpReceiverProvider = EcsComponentProvider<SpeedUpReceiver>;

}  // namespace

REGISTER_COMPONENT(MovableProvider);
REGISTER_COMPONENT(SpeedModifiableProvider);
REGISTER_COMPONENT(SpeedUpReceiverProvider);

void SpeedUpReceiver::OnLoaded(const Content& source) const {
    source.Require(SpeedUpTrail != nullptr, "a SpeedUpTrail");
}

void SpeedUpReceiverSystem::Run() {
    for (auto [entity, receiver, modifiable] : receivers) {
        // The small margin over 1 keeps a rounding error from showing the trail.
        const bool isSpedUp = runtimeData->SpeedMultiplayer > LeastSpeedUp;
        receiver.SpeedUpTrail->SetActive(isSpedUp);
        if (isSpedUp) modifiable.SpeedModifiers.push_back(runtimeData->SpeedMultiplayer);
    }
}

void SpeedModifiableSystem::Run() {
    for (auto [entity, movable, modifiable] : modifiables) {
        // Starting again from BaseSpeed keeps factors from piling up: a base of 4 with factors 1.5
        // and 2 gives 12 in every frame, and 4 once they are gone.
        movable.ResultSpeed = movable.BaseSpeed;
        for (const float factor : modifiable.SpeedModifiers) movable.ResultSpeed *= factor;
        modifiable.SpeedModifiers.clear();
        modifiable.RotationSpeedModifiers.clear();
    }
}

void MovableSystem::Run() {
    const float delta = Time::Delta();
    for (auto [entity, movable] : movables) {
        // A speed of exactly 0.05 still counts as standing, which forgives physics jitter. One
        // faster frame resets the time to zero.
        movable.StandStillTime = movable.ActualSpeed <= StandStillSpeed ? movable.StandStillTime + delta : 0;
    }
}

}  // namespace game
