#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/math.h"

namespace engine {

/// What a tween changes, apart from when. Tracks come from a pool, because crowds make them by the hundred.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// Once, before the first Apply: the moment to read start values.
    virtual void Begin() = 0;
    /// 0 at the start and 1 at the end; some eases go beyond both.
    virtual void Apply(float progress) = 0;

    static void* operator new(size_t size);
    static void operator delete(void* track, size_t size);
};

/// Takes a value in a straight line from where it is to `to`, and ends exactly there.
template <class Value, class Get, class Set>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Get get, Set set, Value to) : get(std::move(get)), set(std::move(set)), to(to) {}

    void Begin() override { from = get(); }
    void Apply(float progress) override { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); }

private:
    Get get;
    Set set;
    Value from{};
    Value to;
};

}  // namespace engine
