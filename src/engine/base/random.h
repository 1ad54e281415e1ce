#pragma once

#include <cstdint>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t state;
};

/// The stream that decides what happens in the game. What only decorates it, such as particles, keeps a
/// RandomStream of its own, so that a change of looks does not change a run.
class Random : public Current<Random> {
public:
    explicit Random(uint64_t seed) : stream(seed) {}

    static int Range(int min, int max) { return Instance().stream.Range(min, max); }
    static float Range(float min, float max) { return Instance().stream.Range(min, max); }
    static Vector2 InsideUnitCircle() { return Instance().stream.InsideUnitCircle(); }

private:
    RandomStream stream;
};

}  // namespace engine
