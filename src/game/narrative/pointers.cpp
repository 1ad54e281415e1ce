/*
 * Moves the two kinds of pointer each frame. Markers over a place turn and bob between two heights
 * measured from where they started. Arrows face their target and pulse until they come close to
 * it, then switch themselves off. Speeds, heights and curves come from the tutorials data, while
 * the phases live in the components.
 */
#include "game/narrative/pointers.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/data/config/tutorials_data.h"
#include "game/data/static_data.h"

namespace game {
namespace {

using NavigationPointerProvider = EcsComponentWithTransformProvider<NavigationPointer>;
REGISTER_COMPONENT(NavigationPointerProvider);

class TargetPointerProvider final : public EcsComponentWithTransformProvider<TargetPointer> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Recorded before the base call hands the component to the entity, because Hover measures
        // its height from here.
        Component.StartPositionY = GetTransform().Position().y;
        EcsComponentProvider::AddComponentToEntity(object);
    }
};
REGISTER_COMPONENT(TargetPointerProvider);

}  // namespace

// Lead uses the target and the first child without checking them, so both are demanded on loading.
void NavigationPointer::OnLoaded(const Content& source) const {
    source.Require(bool(TargetTransform), "a TargetTransform");
    source.Require(!source.Scope()->Children().empty(), "an object with a child");
}

void NavigationSystem::Run() {
    for (auto [entity, pointer] : targetPointers) Hover(pointer);
    for (auto [entity, pointer] : navigationPointers) Lead(pointer);
}

void NavigationSystem::Hover(TargetPointer& pointer) const {
    const TargetPointerData& data = staticData->Tutorials().TargetPointerData;
    Transform& body = *pointer.Transform;
    pointer.CurrentAngle += Time::Delta() * data.RotationSpeed;
    body.SetLocalRotation(Euler({0, pointer.CurrentAngle, 0}));

    const float height = body.Position().y - pointer.StartPositionY;
    // A zero direction means that it has not set off yet. Between FlyFrom and FlyTo the direction
    // is kept: with 0 and 1, a marker at 0.5 goes on the way it was going and turns only beyond
    // either end.
    if (pointer.MoveDirection == Vector3(0) || height < data.FlyFrom) {
        pointer.MoveDirection = data.MoveDirection;
    } else if (height > data.FlyTo) {
        pointer.MoveDirection = -data.MoveDirection;
    }
    body.SetPosition(body.Position() + pointer.MoveDirection * (Time::Delta() * data.MoveSpeed));
}

void NavigationSystem::Lead(NavigationPointer& pointer) const {
    Transform& body = *pointer.Transform;
    const Vector3 way = pointer.TargetTransform->Position() - body.Position();
    // Leaving here also means that LookRotation gets a way longer than ArrivalDistance, never a
    // zero vector.
    if (glm::length(way) <= ArrivalDistance || !body.Object().IsActiveSelf()) return body.Object().SetActive(false);
    body.SetRotation(LookRotation(way));

    // The pulse jumps from 1 back to 0, a cycle of about a second; the bounce runs to 1 and back,
    // about two. Clamp01 makes both land exactly on the ends that these tests look for.
    if (pointer.ScaleTime >= 1) pointer.ScaleTime = 0;
    pointer.ScaleTime = Clamp01(pointer.ScaleTime + Time::Delta());
    if (pointer.MoveTime <= 0) pointer.MoveDirection = 1;
    if (pointer.MoveTime >= 1) pointer.MoveDirection = -1;
    pointer.MoveTime = Clamp01(pointer.MoveTime + Time::Delta() * static_cast<float>(pointer.MoveDirection));

    const NavigationPointerData& data = staticData->Tutorials().NavigationPointerData;
    Transform& arrow = body.Object().Children().front()->GetTransform();
    const Vector3 place = arrow.LocalPosition();
    arrow.SetLocalPosition({place.x, place.y, data.MoveZCurve.Evaluate(pointer.MoveTime)});
    body.SetLocalScale({data.ScaleXCurve.Evaluate(pointer.ScaleTime), 1, data.ScaleZCurve.Evaluate(pointer.ScaleTime)});
}

}  // namespace game
