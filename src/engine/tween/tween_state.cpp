#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/scene/game_object.h"

namespace engine {

/// One move of a tween's playhead. A callback may kill the tween or move it elsewhere, which ends the move.
class TweenState::Run {
public:
    explicit Run(TweenState& root) : root(root), number(++root.runCount) {}

    bool GoesOn() const { return root.runCount == number && root.IsAlive(); }

private:
    const TweenState& root;
    uint32_t number;
};

TweenState::TweenState() {
    // Any state may come to be a sequence, in a frame that should not allocate.
    constexpr size_t UsualSteps = 4;
    steps.reserve(UsualSteps);
    CompletionCalls.reserve(1);
}

bool TweenState::IsAlive() const {
    const bool hasLostTarget = !Target && Target != Ref<Component>();
    return !IsKilled && !hasLostTarget && OwnedBy->IsAlive();
}

float TweenState::Duration() const {
    return Loops < 0 ? std::numeric_limits<float>::infinity() : Delay + Length * static_cast<float>(Loops);
}

bool TweenState::Changes(const GameObject& object) const {
    if (Target && Target->Object().IsWithin(object)) return true;
    return std::ranges::any_of(steps, [&](const TweenState* step) { return step->Changes(object); });
}

void TweenState::Insert(float at, TweenState& step) {
    if (step.Parent || &step == this) throw std::logic_error("A tween can be in one sequence only");
    if (step.Loops < 0) throw std::logic_error("A tween that loops forever cannot be in a sequence");
    step.Parent = this;
    step.StartsAt = at;
    steps.insert(std::ranges::upper_bound(steps, step.BeginsAt(), {}, &TweenState::BeginsAt), &step);
    Length = std::max(Length, at + step.Duration());
    IsComplete = false;
}

void TweenState::GoTo(double time) {
    const Run run(*this);
    if (Seek(time, run) && IsComplete && IsAutoKilled) Kill();
}

void TweenState::Rewind() {
    ++runCount;
    ShowStart();
}

void TweenState::Kill() {
    IsKilled = true;
    ExpireHandles();
    for (TweenState* step : steps) step->Kill();
}

void TweenState::Vacate(std::vector<TweenState*>& vacant) {
    for (TweenState* step : steps) step->Vacate(vacant);
    steps.clear();
    CompletionCalls.clear();
    static_cast<TweenRecord&>(*this) = {};
    ExpireHandles();
    vacant.push_back(this);
}

bool TweenState::Seek(double time, const Run& run) {
    const bool isAtEnd = time >= Duration();
    if (isAtEnd && IsComplete) return true;
    IsComplete = false;
    Elapsed = time;
    if (time < Delay) return true;

    if (!std::exchange(HasBegun, true) && Track) Track->Begin();
    const double loopsPlayed = Length > 0 ? (time - Delay) / Length : 0;
    const int64_t loop = isAtEnd ? Loops - 1 : SaturateTo<int64_t>(loopsPlayed);
    const float fraction = isAtEnd ? 1 : static_cast<float>(loopsPlayed - static_cast<double>(loop));
    if (!PassLoops(loop, run) || !Show(IsBackwards() ? 1 - fraction : fraction, run)) return false;

    if (isAtEnd) {
        IsComplete = true;
        MakeCompletionCalls();
    }
    return run.GoesOn();
}

/// A sequence plays out each loop that a long frame steps over, so that none of its callbacks is lost.
bool TweenState::PassLoops(int64_t loop, const Run& run) {
    for (; Loop < loop && !steps.empty(); ++Loop) {
        if (!Show(IsBackwards() ? 0 : 1, run)) return false;
        if (Looping == LoopType::Yoyo) continue;
        for (size_t i = steps.size(); i-- > 0;) steps[i]->ShowStart();
    }
    Loop = loop;
    return true;
}

bool TweenState::Show(float fraction, const Run& run) {
    const float progress = Evaluate(Easing, fraction);
    if (Track) Track->Apply(progress);

    // Going backwards, later steps give their start values back before earlier ones have their say.
    const float time = Clamp01(progress) * Length;
    for (size_t i = steps.size(); i-- > 0;) {
        if (time < steps[i]->BeginsAt()) steps[i]->ShowStart();
    }
    // By index, because a callback may add steps.
    for (size_t i = 0; i < steps.size() && steps[i]->BeginsAt() <= time && run.GoesOn(); ++i) {
        TweenState& step = *steps[i];
        const bool isOver = time >= step.StartsAt + step.Duration();
        if (step.IsAlive()) step.Seek(isOver ? step.Duration() : time - step.StartsAt, run);
    }
    return run.GoesOn();
}

void TweenState::ShowStart() {
    const bool hasMoved = HasBegun && (IsComplete || Elapsed > Delay);
    Elapsed = 0;
    Loop = 0;
    IsComplete = false;
    if (!hasMoved || !IsAlive()) return;
    if (Track) Track->Apply(0);
    for (size_t i = steps.size(); i-- > 0;) steps[i]->ShowStart();
}

/// Every call that was due is made, even if an earlier one kills the finished tween.
void TweenState::MakeCompletionCalls() {
    for (size_t i = 0, due = CompletionCalls.size(); i < due && OwnedBy->IsAlive(); ++i) {
        // Taken out while it runs, because it may add to the list.
        auto call = std::exchange(CompletionCalls[i], nullptr);
        if (!call) continue;
        call();
        CompletionCalls[i] = std::move(call);
    }
}

}  // namespace engine
