#pragma once

#include "common/records.h"

#include <QImage>

#include <array>

namespace zelvaro {

// Every picture the windows carry, read once from the embedded resources
// before the main window first shows; the game only copies them afterwards.
struct PictureSet {
    QImage Course;                        // 685 x 343, opaque
    PerLane<std::array<QImage, 4>> Boats; // [lane][Heading], 32 x 32
    QImage Spray;                         // 32 x 32
    QImage Wake;                          // 32 x 32, a mark's own picture
    std::array<QImage, 7> Clock;          // hand at 6 + k o'clock
    QImage LeftFlag;                      // 18 x 307, pennants point right
    QImage RightFlag;                     // its mirror
    QImage Icon;                          // lane 3 facing right
    QImage SplashWater;                   // 174 x 174

    const QImage& Boat(int lane, Heading heading) const
    {
        return Boats[lane][static_cast<std::size_t>(heading)];
    }
};

PictureSet LoadPictures();

} // namespace zelvaro
