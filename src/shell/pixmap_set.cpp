/*
 * Converts the loaded images to pixmaps, which Qt allows only once the GUI application object
 * exists. The loop starts at lane 1, so slot 0 keeps null pixmaps, and the splash picture is not
 * taken over.
 */
#include "pixmap_set.h"

namespace zelvaro {

PixmapSet::PixmapSet(const PictureSet& pictures)
    : Course(QPixmap::fromImage(pictures.Course)), Spray(QPixmap::fromImage(pictures.Spray)),
      Wake(QPixmap::fromImage(pictures.Wake)), LeftFlag(QPixmap::fromImage(pictures.LeftFlag)),
      RightFlag(QPixmap::fromImage(pictures.RightFlag)), Icon(QPixmap::fromImage(pictures.Icon))
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (std::size_t h = 0; h < Boats[lane].size(); ++h)
            Boats[lane][h] = QPixmap::fromImage(pictures.Boats[lane][h]);
    }
    for (std::size_t k = 0; k < Clock.size(); ++k)
        Clock[k] = QPixmap::fromImage(pictures.Clock[k]);
}

} // namespace zelvaro
