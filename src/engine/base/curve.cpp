/*
 * Reads curves from content and evaluates them. Loading turns straight joins into slopes, so that
 * evaluation needs just one formula for straight and bent stretches.
 */
#include "engine/base/curve.h"

#include <algorithm>

#include "engine/assets/content.h"

namespace engine {

float Curve::Evaluate(float time) const {
    // Finds the first key later than `time`. A time that falls on a key starts the stretch after
    // it, and rising key times keep `length` above 0.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (to == keys.begin()) return keys.front().Value;
    if (to == keys.end()) return keys.back().Value;

    // A cubic Hermite spline.
    const Key& from = *std::prev(to);
    const float length = to->Time - from.Time;
    const float t = (time - from.Time) / length;
    // When both slopes equal that of the straight line, this cancels the easing below: the default
    // curve at 0.25 gives 0.15625 + 0.09375 = 0.25.
    const float bend = length * t * (1 - t) * ((1 - t) * from.OutTangent - t * to->InTangent);
    return LerpUnclamped(from.Value, to->Value, t * t * (3 - 2 * t)) + bend;
}

void Load(const Content& from, Curve& curve) {
    if (from.IsScalar()) {
        curve = Curve::Constant(from.As<float>());
        return;
    }

    std::vector<Curve::Key> keys;
    bool isPreviousStraight = false;
    for (const Content& item : from.Items()) {
        const auto numbers = item.As<std::vector<float>>();
        item.Require(numbers.size() >= 2 && numbers.size() <= 4, "a time, a value and up to two slopes");
        const bool isStraight = numbers.size() == 2;
        Curve::Key key{numbers[0], numbers[1], isStraight ? 0 : numbers[2], isStraight ? 0 : numbers.back()};
        if (!keys.empty()) {
            Curve::Key& previous = keys.back();
            item.Require(key.Time > previous.Time, "a key that is later than the one before");
            const float slope = (key.Value - previous.Value) / (key.Time - previous.Time);
            // A straight key's outgoing slope is known only once the next key is read. A bent
            // neighbour keeps its own slopes.
            if (isPreviousStraight) previous.OutTangent = slope;
            if (isStraight) key.InTangent = slope;
        }
        keys.push_back(key);
        isPreviousStraight = isStraight;
    }
    from.Require(!keys.empty(), "at least one key");
    curve = Curve(std::move(keys));
}

}  // namespace engine
