#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

/// A bar that glides to the fill it is given. The fill stays between two bounds, so that art with padded ends can
/// still look empty and full.
class UIProgressBar final : public Behaviour {
public:
    /// A glide has reached its target.
    Signal<UIProgressBar&> OnFillEnd;
    /// A glide has reached the upper bound.
    Signal<UIProgressBar&> OnFillMaxEnd;
    Signal<float> OnFillValueChange;
    /// Like OnFillEnd, but also raised by an immediate fill.
    Signal<UIProgressBar&> OnFillEndEvent;

    void UpdateFill(float factor, bool immediately);

    float ProgressBarFill() const { return currentFill; }
    void SetProgressBarFill(float fill);
    /// From 0 at the lower bound to 1 at the upper.
    float ActualFill() const { return (currentFill - minFill) / (maxFill - minFill); }
    float FillSpeed() const;

    bool IsFilling() const { return isFilling; }
    /// It has glided to the upper bound, or was already where the last update wanted it.
    bool IsFill() const { return isFill; }

    Image& ProgressBarImage() const { return *progressBar; }
    /// The seconds that a glide from bound to bound takes.
    float FillTime() const { return fillTime; }
    float MinFill() const { return minFill; }
    float MaxFill() const { return maxFill; }
    void SetFillTime(float seconds) { fillTime = seconds; }
    void SetMinFill(float fill) { minFill = fill; }
    void SetMaxFill(float fill) { maxFill = fill; }

    FIELDS(progressBar, fillTime, minFill, maxFill, isRevertFill)
    void OnLoaded(const Content& source) const;

private:
    void OnCreate() override;
    void Update() override;

    Ref<Image> progressBar;
    float fillTime = 1;
    float minFill = 0.1f;
    float maxFill = 0.9f;
    bool isRevertFill = false;

    bool isFilling = false;
    bool isFill = false;
    bool wasFillSet = false;
    float resultFill = 0;
    float startFill = 0;
    float currentFill = 0;
};

}  // namespace game
