#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/data/fwd.h"
#include "game/gameplay/floating_text/announcer_requests.h"

namespace game {

class EcsEntitySceneObjectFactory;

/// A text in the world, which lives as long as its one sequence.
struct FloatingText {
    Ref<engine::Transform> Transform;
    Ref<Label> TextLabel;
    engine::Sequence Sequence;
};

struct MiniAnnouncer : FloatingText {};
struct CashMiniAnnouncer : FloatingText {};

/// Shows a text for each Request, and returns it to its pool when it has played.
template <class Text, class Request>
class FloatingTextSystem : public ecs::RunSystem {
public:
    void Run() final;
    void Destroy() final;

protected:
    /// At a scale of 0, somewhere within `scatter` of the position.
    ecs::Entity Produce(Vector3 position, float scatter, Quaternion rotation) const;

    ecs::Inject<const StaticData> staticData;

private:
    virtual void Show(const Request& request) = 0;

    ecs::Inject<EcsEntitySceneObjectFactory> factory;
    ecs::Filter<With<Request>> requests;
    ecs::Filter<With<Text>> texts;
};

/// Texts that pop up, drift and fade.
class MiniAnnouncerSystem final : public FloatingTextSystem<MiniAnnouncer, CreateMiniAnnouncerRequest> {
    void Show(const CreateMiniAnnouncerRequest& request) override;
};

/// Amounts that pop up and count their tips on.
class CashMiniAnnouncerSystem final : public FloatingTextSystem<CashMiniAnnouncer, CashMiniAnnouncerCreateRequest> {
    void Show(const CashMiniAnnouncerCreateRequest& request) override;
};

}  // namespace game
