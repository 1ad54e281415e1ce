/*
 * Plays the show and hide clips of animated screens and reports their lengths, which UiService
 * uses to time them.
 */
#include "game/ui/framework/ui_screen.h"

#include "engine/animation/animator.h"
#include "engine/base/hash.h"
#include "game/data/service.h"
#include "game/ui/framework/ui_service.h"

namespace game {
namespace {

constexpr int32_t showTriggerHash = NameHash("Show");
constexpr int32_t hideTriggerHash = NameHash("Hide");

}  // namespace

void UiScreenWithAnimation::Init(const LevelContext& level) {
    UiScreen::Init(level);
    InitAnimation();
}

void UiScreenWithAnimation::InitAnimation() {
    // Clip lengths are read once per Init, so Show and Hide can return them without a lookup.
    Animator = RequireComponent<engine::Animator>();
    showDuration = Animator->ClipLength("Show");
    hideDuration = Animator->ClipLength("Hide");
}

float UiScreenWithAnimation::Show() {
    Animator->CrossFade(showTriggerHash, 0);
    return showDuration;
}

float UiScreenWithAnimation::Hide() {
    Animator->CrossFade(hideTriggerHash, 0);
    // A hide clip of 0.5 seconds gives 0.6.
    return hideDuration + HideMargin;
}

void UiScreenWithAnimation::Close() {
    Service<UiService>::Get().HideActiveScreen();
}

}  // namespace game
