/*
 * Plays full-screen fades on request. Each run takes the play requests, finds the fader with the
 * matching id and starts a routine that fades in, waits and fades out over later frames. The fader
 * holds the handle that keeps its routine alive, and skip requests are read by the running fade
 * itself.
 */
#include "game/ui/flow/fader.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "game/bridge/provider.h"

namespace game {

class FaderProvider final : public EcsComponentProvider<Fader> {
    void Prepare(EcsEntitySceneObject&) override {
        Component.FadeRoot = Object();
        Component.FadeImage = Object().GetComponentInChildren<Image>();
    }
};
REGISTER_COMPONENT(FaderProvider);

void FaderSystem::Init() {
    for (auto [entity, fader] : faders) fader.FadeRoot->SetActive(false);
}

void FaderSystem::Run() {
    for (auto [entity, request] : playRequests) {
        if (Fader* fader = FindFader(request.FaderId)) {
            // Replacing the handle ends a fade still running on this fader, so two routines never
            // drive one image.
            fader->CurrentRoutine = std::make_shared<Tracked>();
            // The routine takes its own copy of the request, since the entity loses the original
            // just below while the fade goes on.
            Routines::Start(*fader->CurrentRoutine, Play(fader->FadeRoot, fader->FadeImage, request));
        } else {
            Log::Warning("Fader with id {} not found", request.FaderId);
        }
        entity.Remove<PlayFaderSequenceRequest>();
    }
}

Fader* FaderSystem::FindFader(int id) {
    for (auto [entity, fader] : faders) {
        if (fader.Id == id) return &fader;
    }
    return nullptr;
}

Routine FaderSystem::Play(Ref<GameObject> root, Ref<Image> image, PlayFaderSequenceRequest request) {
    root->SetActive(true);
    image->SetColor(request.Color);
    co_await Fade(image, request.FaderId, 0, 1, request.FadeInTime);
    if (request.OnMiddleAction) request.OnMiddleAction();
    co_await WaitForSeconds(request.WaitTime);
    co_await Fade(image, request.FaderId, 1, 0, request.FadeOutTime);
    root->SetActive(false);
    if (request.OnFinishAction) request.OnFinishAction();
}

Routine FaderSystem::Fade(Ref<Image> image, int faderId, float from, float to, float duration) {
    float time = 0;
    // With a duration of 0.5 and frames of 0.2, alpha from 0 to 1 goes 0, 0.4, 0.8 and then 1. A
    // duration of 0 skips the loop, and so the division.
    while (time < duration && !TakeSkipRequest(faderId)) {
        image->SetAlpha(Lerp(from, to, time / duration));
        co_await NextFrame();
        time += Time::Delta();
    }
    image->SetAlpha(to);
}

// Uses up one matching request per call, so one skip ends one fade.
bool FaderSystem::TakeSkipRequest(int faderId) {
    for (auto [entity, request] : skipRequests) {
        if (request.FaderId != faderId) continue;
        entity.Remove<SkipFaderStepRequest>();
        return true;
    }
    return false;
}

}  // namespace game
