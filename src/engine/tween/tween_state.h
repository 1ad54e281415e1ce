#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/fwd.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_track.h"

namespace engine {

class TweenState;

/// Whether every other loop plays backwards.
enum class LoopType { Restart, Yoyo };

enum class TweenClock { Scaled, Unscaled };

/// Everything about a tween that is forgotten when its state is used again.
struct TweenRecord {
    std::optional<Owner> OwnedBy;
    Ref<Component> Target;
    std::unique_ptr<TweenTrack> Track;
    Ease Easing = Ease::Linear;
    /// Of one loop.
    float Length = 0;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    TweenClock Clock = TweenClock::Scaled;
    bool IsAutoKilled = true;

    TweenState* Parent = nullptr;
    /// Its place on the parent's timeline.
    float StartsAt = 0;
    float LastAppendedAt = 0;

    double Elapsed = 0;
    int64_t Loop = 0;
    bool HasBegun = false;
    bool IsComplete = false;
    bool IsPaused = false;
    bool IsKilled = false;
};

/// The timeline behind a handle. A tween has a track, a sequence has steps, and a callback or a delayed call has
/// nothing but its completion calls.
class TweenState : public Tracked, public TweenRecord {
public:
    TweenState();

    std::vector<std::function<void()>> CompletionCalls;

    bool IsAlive() const;
    /// With delay and loops; infinite when it loops forever.
    float Duration() const;
    bool Changes(const GameObject& object) const;

    /// Takes `step` into this sequence.
    void Insert(float at, TweenState& step);
    /// Moves a tween that is in no sequence to that time, in either direction.
    void GoTo(double time);
    void Rewind();
    void Kill();

    /// Forgets everything, but keeps the memory of its lists. Its steps are added to `vacant`, and so is this.
    void Vacate(std::vector<TweenState*>& vacant);

private:
    class Run;

    // These give false once a callback has taken the tween out of the hands of this run.
    bool Seek(double time, const Run& run);
    bool PassLoops(int64_t loop, const Run& run);
    bool Show(float fraction, const Run& run);

    float BeginsAt() const { return StartsAt + Delay; }
    bool IsBackwards() const { return Looping == LoopType::Yoyo && Loop % 2 == 1; }
    void ShowStart();
    void MakeCompletionCalls();

    /// In the order in which they begin, which is the order in which one frame moves them.
    std::vector<TweenState*> steps;
    uint32_t runCount = 0;
};

}  // namespace engine
