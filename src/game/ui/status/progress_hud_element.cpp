/*
 * Shows the progress towards a gift as a bar and a "current/total" label. UpdateView draws it at
 * once, and from then on Update refreshes it with animation.
 */
#include "game/ui/status/progress_hud_element.h"

#include "engine/base/hash.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/save/save_data.h"
#include "game/ui/common/ui_progress_bar.h"

namespace game {
namespace {

constexpr int32_t ActiveHash = NameHash("Activate");

}  // namespace

REGISTER_COMPONENT(ProgressHudElement);
REGISTER_COMPONENT(ProgressItem);

void ProgressHudElement::UpdateView() {
    ShowProgress(true);
    IsShown = true;
}

void ProgressHudElement::Update() {
    // A new fill waits until the bar has finished the last one, and needs an active gift.
    if (IsShown && !progressBar->IsFilling() && SaveData->NarrativeProgress.ActiveGift) ShowProgress(false);
}

void ProgressHudElement::ShowProgress(bool isImmediately) {
    const GiftProgressData& gift = SaveData->NarrativeProgress.CurrentGiftProgressData;
    const auto total = static_cast<float>(gift.TotalCount);
    // A total of zero gives an empty bar instead of a division by zero; 3 of 4 gives 0.75.
    progressBar->UpdateFill(total > 0 ? static_cast<float>(gift.CurrentCount) / total : 0, isImmediately);
    progressLabel->SetText(fmt::format("{}/{}", gift.CurrentCount, gift.TotalCount));
}

void ProgressItem::SetActive(bool immediate) {
    if (immediate) {
        // Full alpha makes the sprite visible without the animator; SetInactive sets alpha to 0.
        activeSprite->SetColor({1, 1, 1, 1});
    } else {
        animator->CrossFade(ActiveHash, 0);
    }
}

void ProgressItem::SetInactive(bool immediate) {
    if (immediate) activeSprite->SetColor({1, 1, 1, 0});
}

}  // namespace game
