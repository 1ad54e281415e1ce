/*
 * Keeps the authored goal of a scale change and its running state side by side in one component,
 * so that the system which eases it stores nothing per entity.
 */
#pragma once

#include "engine/ecs/system.h"
#include "engine/scene/transform.h"
#include "game/bridge/lifecycle/lifetime.h"
#include "game/data/config/easing_curves_data.h"

namespace game {

class StaticData;

struct ScaleFit {
    Ref<engine::Transform> Transform;
    Vector3 TargetScale;
    float FitTime = 0;
    game::EasingCurveType EasingCurveType = game::EasingCurveType::None;
    Vector3 StartScale;
    float CurrentFitTime = 0;
    bool IsTargetScaleReached = false;

    // The other fields are running state and start from their defaults, so they are not listed as
    // content.
    FIELDS(Transform, TargetScale, FitTime, EasingCurveType)
    void OnLoaded(const Content& source) const;
};

/// Eases a scale to its target whenever the two differ. No level runs it.
class ScaleFitSystem final : public ecs::RunSystem {
public:
    void Run() override;

private:
    static void StartIfOffTarget(ScaleFit& fit);
    void Advance(ScaleFit& fit) const;

    ecs::Inject<const StaticData> staticData;
    ecs::Filter<With<ScaleFit>, Without<Dead>> fits;
};

}  // namespace game
