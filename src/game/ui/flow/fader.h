#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/ecs/system.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "game/game.h"

namespace game {

struct FaderId {
    static constexpr int Main = 1;
};

/// A curtain that can cover the picture for a moment.
struct Fader {
    Ref<GameObject> FadeRoot;
    Ref<Image> FadeImage;
    int Id = 0;
    /// Owns the running fade, which ends when this is replaced or the level ends.
    std::shared_ptr<Tracked> CurrentRoutine;
    FIELDS(Id)
};

/// Fades a curtain in, waits, and fades it out again. Times are in seconds.
struct PlayFaderSequenceRequest {
    int FaderId = 0;
    engine::Color Color;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float WaitTime = 0;
    std::function<void()> OnMiddleAction;
    std::function<void()> OnFinishAction;
};

/// Makes the fade in or out that is under way finish at once.
struct SkipFaderStepRequest {
    int FaderId = 0;
};

/// Plays the requested fades. It is not in the schedule.
class FaderSystem final : public ecs::RunSystem {
public:
    void Init() override;
    void Run() override;

private:
    Fader* FindFader(int id);
    Routine Play(Ref<GameObject> root, Ref<Image> image, PlayFaderSequenceRequest request);
    Routine Fade(Ref<Image> image, int faderId, float from, float to, float duration);
    bool TakeSkipRequest(int faderId);

    ecs::Filter<With<Fader>> faders;
    ecs::Filter<With<PlayFaderSequenceRequest>> playRequests;
    ecs::Filter<With<SkipFaderStepRequest>> skipRequests;
};

/// The faders' place in the UI's part of a schedule. They need nothing there.
class FaderUiSystem final : public ecs::RunSystem {
public:
    void Run() override {}
};

}  // namespace game
