/*
 * Eases the scale of a transform towards TargetScale whenever the two differ. IsTargetScaleReached
 * switches each fit between watching for a difference and advancing, so setting a new TargetScale
 * is enough to start one.
 */
#include "game/gameplay/movement/scale_fit.h"

#include "engine/base/time.h"
#include "game/bridge/provider.h"
#include "game/data/static_data.h"

namespace game {
namespace {

/// A finished fit may miss its target by a rounding error, which must not start another.
constexpr float ScaleTolerance = 1e-5f;

class ScaleFitProvider final : public EcsComponentProvider<ScaleFit> {
    void AddComponentToEntity(EcsEntitySceneObject& object) override {
        // Starts in the watching state, so the first run compares the real scale with the target
        // and records a proper StartScale.
        Component.IsTargetScaleReached = true;
        EcsComponentProvider::AddComponentToEntity(object);
    }
};

}  // namespace

REGISTER_COMPONENT(ScaleFitProvider);

void ScaleFit::OnLoaded(const Content& source) const {
    source.Require(Transform != nullptr, "a Transform");
}

void ScaleFitSystem::Run() {
    for (auto [entity, fit] : fits) {
        if (fit.IsTargetScaleReached) StartIfOffTarget(fit);
        if (!fit.IsTargetScaleReached) Advance(fit);
    }
}

void ScaleFitSystem::StartIfOffTarget(ScaleFit& fit) {
    const Vector3 scale = fit.Transform->LocalScale();
    if (glm::distance(scale, fit.TargetScale) < ScaleTolerance) return;
    fit.StartScale = scale;
    fit.CurrentFitTime = 0;
    fit.IsTargetScaleReached = false;
}

void ScaleFitSystem::Advance(ScaleFit& fit) const {
    // A FitTime of zero or less jumps straight to the end and avoids the division.
    const float t = fit.FitTime > 0 ? Clamp01(fit.CurrentFitTime / fit.FitTime) : 1;
    const float eased = staticData->EasingCurves()[fit.EasingCurveType].Evaluate(t);
    // Unclamped, so a curve may overshoot the target on its way. It should end at 1, or the next
    // run finds the scale off target and starts over.
    fit.Transform->SetLocalScale(LerpUnclamped(fit.StartScale, fit.TargetScale, eased));
    fit.IsTargetScaleReached = t >= 1;
    fit.CurrentFitTime = fit.IsTargetScaleReached ? 0 : fit.CurrentFitTime + Time::Delta();
}

}  // namespace game
