/*
 * Reads the pictures out of the embedded resources and derives those that are not stored: the
 * boats of each lane by recolouring, left-facing boats and the right flag by mirroring. The
 * results are gathered in one PictureSet. The icon is taken from the finished boats, so it must
 * follow the lane loop.
 */
#include "pictures.h"

#include <QString>
#include <QtGlobal>

namespace zelvaro {

namespace {

// The boats are drawn once, in lane 1's colour; every lane repaints exactly
// those pixels and keeps all others.
constexpr QRgb kDrawnLaneColour = qRgb(0, 255, 255);
// Slot 0 is a filler, as lanes count from 1. Lane 1 has the drawn colour itself, so its repaint
// changes nothing.
constexpr PerLane<QRgb> kLaneColours{0,
                                     qRgb(0, 255, 255),
                                     qRgb(0, 0, 0),
                                     qRgb(255, 0, 0),
                                     qRgb(0, 0, 128),
                                     qRgb(255, 255, 0),
                                     qRgb(0, 255, 0)};

// A missing picture means the resources were built wrong, not a user error.
QImage Load(const QString& name, QImage::Format format = QImage::Format_ARGB32)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    const QImage image(path);
    if (image.isNull())
        qFatal("Picture %s is not among the resources", qPrintable(path));
    return image.convertToFormat(format);
}

// Compares whole 32-bit pixels, alpha included, so drawn must be in a 32-bit format, which Load
// gives by default; half-transparent cyan would stay as it is. The copy leaves drawn untouched for
// the next lane.
QImage InLaneColour(const QImage& drawn, QRgb colour)
{
    QImage image = drawn.copy();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == kDrawnLaneColour)
                line[x] = colour;
        }
    }
    return image;
}

QImage Mirror(const QImage& image)
{
    return image.mirrored(true, false);
}

} // namespace

PictureSet LoadPictures()
{
    PictureSet set;
    set.Course = Load("course.png", QImage::Format_RGB32);

    const QImage right = Load("boat_right.xpm");
    const QImage up = Load("boat_up.xpm");
    const QImage down = Load("boat_down.xpm");
    for (int lane = 1; lane <= kLanes; ++lane) {
        auto& boats = set.Boats[lane];
        const auto at = [](Heading heading) { return static_cast<std::size_t>(heading); };
        boats[at(Heading::Right)] = InLaneColour(right, kLaneColours[lane]);
        boats[at(Heading::Up)] = InLaneColour(up, kLaneColours[lane]);
        // Mirrors the boat already painted for this lane, so Right must be filled first.
        boats[at(Heading::Left)] = Mirror(boats[at(Heading::Right)]);
        boats[at(Heading::Down)] = InLaneColour(down, kLaneColours[lane]);
    }

    set.Spray = Load("spray.xpm");
    set.Wake = Load("wake.xpm");
    for (std::size_t k = 0; k < set.Clock.size(); ++k)
        set.Clock[k] = Load(QStringLiteral("clock_%1.xpm").arg(k));
    set.LeftFlag = Load("flag_line.xpm");
    set.RightFlag = Mirror(set.LeftFlag);
    set.Icon = set.Boat(3, Heading::Right);
    set.SplashWater = Load("splash_water.png", QImage::Format_RGB32);
    return set;
}

} // namespace zelvaro
