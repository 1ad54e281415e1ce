#include "game/ui/common/ui_progress_bar.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float SlowestFillSpeed = 0.01f;

}  // namespace

REGISTER_COMPONENT(UIProgressBar);

void UIProgressBar::OnLoaded(const Content& source) const {
    source.Require(static_cast<bool>(progressBar), "a progressBar image");
    source.Field("maxFill").Require(maxFill > minFill, "a maxFill above minFill");
}

void UIProgressBar::OnCreate() {
    // A panel may fill its bars before it is first shown.
    if (!wasFillSet) SetProgressBarFill(minFill);
}

void UIProgressBar::UpdateFill(float factor, bool immediately) {
    factor = factor > minFill ? std::min(factor, maxFill) : minFill;
    if (immediately) {
        // A glide still under way would drag the bar back to its own target.
        isFilling = false;
        SetProgressBarFill(factor);
        return OnFillEndEvent(*this);
    }
    startFill = currentFill;
    resultFill = factor;
    isFill = Approximately(currentFill, factor);
    isFilling = !isFill;
}

void UIProgressBar::SetProgressBarFill(float fill) {
    currentFill = fill;
    wasFillSet = true;
    progressBar->SetFillAmount(isRevertFill ? 1 - fill : fill);
    OnFillValueChange(fill);
}

float UIProgressBar::FillSpeed() const {
    return fillTime > 0 ? std::max(SlowestFillSpeed, (maxFill - minFill) / fillTime) : SlowestFillSpeed;
}

void UIProgressBar::Update() {
    if (!isFilling) return;

    const float step = FillSpeed() * Time::Delta();
    const bool isGrowing = resultFill > startFill;
    SetProgressBarFill(isGrowing ? std::clamp(currentFill + step, startFill, resultFill)
                                 : std::clamp(currentFill - step, resultFill, startFill));

    if (Approximately(currentFill, resultFill)) {
        isFilling = false;
        OnFillEnd(*this);
        OnFillEndEvent(*this);
    }
    // A full bar that is to shrink does not move while time stands still, and must not take that for arriving.
    if (isGrowing && Approximately(currentFill, maxFill)) {
        isFilling = false;
        isFill = true;
        OnFillMaxEnd(*this);
    }
}

}  // namespace game
