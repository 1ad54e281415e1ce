#pragma once

#include <vector>

namespace engine {

class Content;

/// A value over time, drawn through keys with a slope on either side. Before its first key and after its last it
/// stays level. Unless told otherwise it runs straight from (0, 0) to (1, 1).
///
/// In content it is a list of keys: `[time, value]` is joined to its neighbours by straight lines, and
/// `[time, value, slope]` or `[time, value, slope in, slope out]` bends. One number is a constant.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InTangent = 0;
        float OutTangent = 0;
    };

    Curve() : keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}
    /// At least one key, in rising order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value) { return Curve({Key{0, value}}); }

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

void Load(const Content& from, Curve& curve);

}  // namespace engine
