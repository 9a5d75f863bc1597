/*
 * Checks that CentredPlace halves the difference between screen and window on each axis, without
 * rounding to whole twips or clamping at zero.
 */
#include "common/centring.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(CentredPlace, CentresTheOuterSizeOnTheScreenKeepingHalfTwips)
{
    // A 800 x 600 screen at 15 twips a pixel.
    constexpr double kScreenWidth = 12000;
    constexpr double kScreenHeight = 9000;
    struct Case {
        const char* what;
        double width, height;
        double left, top;
    };
    // For the splash, (12000 - 4845) / 2 = 3577.5. A window wider than the screen gets a negative
    // place: (12000 - 13000) / 2 = -500.
    const Case cases[] = {
        {"borderless splash", 4845, 3495, 3577.5, 2752.5},     {"even differences", 4000, 3000, 4000, 3000},
        {"odd width only", 4455, 4000, 3772.5, 2500},          {"screen-sized", 12000, 9000, 0, 0},
        {"larger than the screen", 13000, 9501, -500, -250.5},
    };
    for (const Case& c : cases) {
        const TwipPlace place = CentredPlace(kScreenWidth, kScreenHeight, c.width, c.height);
        EXPECT_EQ(place.Left, c.left) << c.what;
        EXPECT_EQ(place.Top, c.top) << c.what;
    }
}

} // namespace
} // namespace zelvaro
