#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/math.h"

/// The crowd that is timed with and without the engine: capsules walk to the rim of a hole and stop there, or behind
/// whoever their forward probe finds.
namespace crowd {

constexpr float Mass = 50;
constexpr float Radius = 0.4f;
constexpr float Height = 2;
constexpr float Speed = 2;
constexpr float Rim = 3;
constexpr float ProbeAhead = 0.8f;
constexpr float ProbeRadius = 0.2f;

/// Evenly spread round the hole, like the seeds of a sunflower.
inline engine::Vector3 StartOf(int walker) {
    constexpr float GoldenAngle = 2.39996f;
    constexpr float Spread = 0.7f;
    const auto index = static_cast<float>(walker);
    const float distance = std::sqrt(Rim * Rim + Spread * index);
    return {distance * std::cos(GoldenAngle * index), 0, distance * std::sin(GoldenAngle * index)};
}

inline engine::Vector3 VelocityOf(engine::Vector3 position, engine::Vector3 forward, bool isBlocked) {
    return isBlocked || glm::length(position) <= Rim ? engine::Vector3{} : forward * Speed;
}

/// Every crowd is timed over the same ten seconds of its walk.
inline void Schedule(benchmark::internal::Benchmark* run) {
    run->Arg(200)->Arg(2000)->Iterations(500)->Repetitions(5)->Unit(benchmark::kMillisecond);
}

}  // namespace crowd
