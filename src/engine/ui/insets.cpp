/*
 * Reads insets and rectangle points from content, accepting the short forms that people write by
 * hand. Malformed values are reported through Require before they are used.
 */
#include "engine/ui/insets.h"

#include "engine/assets/content.h"

namespace engine {

void Load(const Content& from, Insets& insets) {
    const auto sides = from.IsList() ? from.As<std::vector<float>>() : std::vector{from.As<float>()};
    const size_t count = sides.size();
    from.Require(count == 1 || count == 2 || count == 4,
                 "a number, [horizontal, vertical] or [left, top, right, bottom]");
    // The remainder repeats a short list: [8, 4] gives 8 left and right and 4 top and bottom, and
    // a single number goes to all four sides.
    insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Vector2 LoadRectPoint(const Content& from) {
    static const std::map<std::string_view, Vector2> Points{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (from.IsList()) return from.As<Vector2>();
    const auto named = Points.find(from.Text());
    from.Require(named != Points.end(), "[x, y] or a name such as center, top or bottom-left");
    return named->second;
}

}  // namespace engine
