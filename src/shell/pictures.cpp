#include "pictures.h"

// Placeholder pictures of the right sizes until the drawn set lands.
namespace zelvaro {

namespace {

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

PictureSet LoadPictures()
{
    PictureSet set;
    set.Course = QImage(685, 343, QImage::Format_RGB32);
    set.Course.fill(QColor(0, 0, 255));
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (QImage& boat : set.Boats[lane]) {
            boat = Blank(32, 32);
            boat.fill(QColor(255, 255, 255));
        }
    }
    set.Spray = Blank(32, 32);
    set.Wake = Blank(32, 32);
    for (QImage& frame : set.Clock) {
        frame = Blank(32, 32);
        frame.fill(QColor(0, 0, 0));
    }
    set.LeftFlag = Blank(18, 307);
    set.RightFlag = Blank(18, 307);
    set.Icon = set.Boats[3][0];
    set.SplashWater = QImage(174, 174, QImage::Format_RGB32);
    set.SplashWater.fill(QColor(0, 64, 192));
    return set;
}

} // namespace zelvaro
