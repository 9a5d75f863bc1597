#pragma once

#include "pictures.h"

#include <QPixmap>

#include <array>

namespace zelvaro {

// The picture set made ready for the screen, once at start-up.
struct PixmapSet {
    QPixmap Course;
    PerLane<std::array<QPixmap, 4>> Boats;
    QPixmap Spray;
    QPixmap Wake;
    std::array<QPixmap, 7> Clock;
    QPixmap LeftFlag;
    QPixmap RightFlag;
    QPixmap Icon;

    explicit PixmapSet(const PictureSet& pictures);

    const QPixmap& Boat(int lane, Heading heading) const
    {
        return Boats[lane][static_cast<std::size_t>(heading)];
    }
};

} // namespace zelvaro
