#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

namespace zelvaro {

// The layout is made for 96 dpi, where 15 twips are one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline QPoint TwipPoint(double left, double top)
{
    return QPoint(TwipsToPixels(left), TwipsToPixels(top));
}

inline QRect TwipRect(double left, double top, double width, double height)
{
    return QRect(TwipPoint(left, top), QSize(TwipsToPixels(width), TwipsToPixels(height)));
}

} // namespace zelvaro
