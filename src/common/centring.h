#pragma once

namespace zelvaro {

struct TwipPlace {
    double Left = 0;
    double Top = 0;
};

// A window's place that centres its outer size on the screen, all in twips.
// Half twips stay; a window larger than the screen goes negative.
constexpr TwipPlace CentredPlace(double screenWidth, double screenHeight, double outerWidth,
                                 double outerHeight)
{
    return TwipPlace{(screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 2};
}

} // namespace zelvaro
