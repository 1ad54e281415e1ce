/*
 * Checks how large numbers become short text: plain below a thousand, then with a localized scale
 * name, then with letters, and finally with asterisks.
 */
#include "game/ui/common/large_number_formatting.h"

#include "engine/assets/localization.h"
#include "support/engine_test.h"

namespace game {
namespace {

using LargeNumberFormattingTest = EngineTest;

TEST_F(LargeNumberFormattingTest, ScalesByThousands) {
    content.Write("Resources/Localization/Scales.csv", "key,en\nui.thousand,thousand\nui.quadrillion,quadrillion\n");
    Localization::Read();

    // Halves go to the even neighbour, so 2.5 gives 2 and 999.5 gives 1000, which does not move up
    // a scale. In the last case the exponent leaves a remainder of 1 when divided by 3, hence
    // 25.00.
    const std::pair<LargeNumber, std::string> cases[] = {
        {0, "0 "},
        {2.5, "2 "},
        {999.5, "1000 "},
        {-5000, "-5000 "},
        {1000, "1.00 thousand"},
        {999'999, "1000.00 thousand"},
        {{1.234, 17}, "123.40 quadrillion"},
        {{1, 18}, "1.00 ab"},
        {{1, 39}, "1.00 aj"},
        {{9.9, 89}, "990.00 az"},
        {{1, 90}, "1.00 **"},
        {{2.5, 1'000'000'000'000'000}, "25.00 **"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToIdleGameFormat(value, false), text);
    EXPECT_EQ(ToIdleGameFormat(5, true), "5.00 ");
}

}  // namespace
}  // namespace game
