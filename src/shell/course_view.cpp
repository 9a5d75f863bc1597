/*
 * Turns the game's view state into the painted course. A render brings the stacking up to date,
 * then passes the boats, marks and signal through follow, which asks for repaints just where
 * something differs. The paint event comes later and walks the same stacking from back to front,
 * reading place and picture from the boxes. The boxes, the stacking list and the stretched flag
 * pictures therefore have to be ready before the first render, which the constructor sees to.
 */
#include "course_view.h"

#include "common/layout.h"
#include "twips.h"

#include <QPaintEvent>
#include <QPainter>

namespace zelvaro {

namespace {

constexpr int kCourseHeight = 5175;
constexpr int kImageSize = 480;
constexpr int kSignalLeft = 4680;
constexpr int kSignalTop = 1200;
constexpr int kFlagWidth = 270;
constexpr int kFlagHeight = 5205;
constexpr int kLeftFlagLeft = 3000;
constexpr int kRightFlagLeft = 6960;

} // namespace

// The jump after lane 1 leaves out Image2 to Image5, which the main window gives to that lane's
// heading pictures.
QString BoatName(int lane)
{
    return QStringLiteral("Image%1").arg(lane == 1 ? 1 : lane + 4);
}

QString MarkName(int lane, int index)
{
    // Lane 2 with index 3 gives "Image34_3".
    return ElementName(QStringLiteral("Image%1").arg(32 + lane), index);
}

// The pixmap set is held by reference and must outlive this view. The holders struct is copied,
// but the boxes it points to must live on as well.
CourseView::CourseView(const PixmapSet& pixmaps, const PictureHolders& holders, QWidget* parent)
    : QWidget(parent), m_pixmaps(pixmaps), m_holders(holders)
{
    setObjectName(QStringLiteral("Picture1"));
    setGeometry(TwipRect(0, 0, kCourseWidth, kCourseHeight));
    // The box paints every pixel itself; nothing under it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QImage course = m_pixmaps.Course.toImage();
    // The water takes the colour of the picture's top-left pixel; a null image has no pixel to
    // read, so plain blue stands in.
    m_water = course.isNull() ? QColor(0, 0, 255) : course.pixelColor(0, 0);

    // Created back to front as laid out; the stacking below then only
    // changes when the game changes it.
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int index = 0; index < kWakeMarks; ++index) {
            auto* mark = new ImageBox(MarkName(lane, index), this);
            mark->setGeometry(TwipRect(kParkedMark, kParkedMark, kImageSize, kImageSize));
            mark->setPixmap(m_pixmaps.Wake);
            m_marks[lane][index] = mark;
        }
    }
    for (int lane = 1; lane <= kLanes; ++lane) {
        auto* boat = new ImageBox(BoatName(lane), this);
        boat->setGeometry(TwipRect(0, kStartTop + kLaneSpacing * (lane - 1), kImageSize, kImageSize));
        // Reads the holder's picture at once, so the holders must be filled before this view is
        // made.
        boat->setPixmap(m_holders.Headings[lane][static_cast<std::size_t>(Heading::Right)]->pixmap());
        m_boats[lane] = boat;
    }
    m_signal = new ImageBox(QStringLiteral("Image31"), this);
    m_signal->setGeometry(TwipRect(kSignalLeft, kSignalTop, kImageSize, kImageSize));
    m_signal->setPixmap(m_holders.Clock[0]->pixmap());
    m_leftFlag = new ImageBox(QStringLiteral("Image43"), this, ImageBox::Fit::Stretch);
    m_leftFlag->setGeometry(TwipRect(kLeftFlagLeft, 0, kFlagWidth, kFlagHeight));
    m_leftFlag->setPixmap(m_pixmaps.LeftFlag);
    m_rightFlag = new ImageBox(QStringLiteral("Image44"), this, ImageBox::Fit::Stretch);
    m_rightFlag->setGeometry(TwipRect(kRightFlagLeft, 0, kFlagWidth, kFlagHeight));
    m_rightFlag->setPixmap(m_pixmaps.RightFlag);
    // Stretched once, not at every paint.
    m_leftFlagDrawn =
        m_pixmaps.LeftFlag.scaled(m_leftFlag->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_rightFlagDrawn =
        m_pixmaps.RightFlag.scaled(m_rightFlag->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // Lists the items in the order their boxes were created, so nothing needs raising until a
    // different list arrives.
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int index = 0; index < kWakeMarks; ++index)
            m_stacking.push_back({CourseItem::Kind::WakeMark, lane, index});
    }
    for (int lane = 1; lane <= kLanes; ++lane)
        m_stacking.push_back({CourseItem::Kind::Boat, lane, 0});
    m_stacking.push_back({CourseItem::Kind::Signal, 0, 0});
    m_stacking.push_back({CourseItem::Kind::LeftFlag, 0, 0});
    m_stacking.push_back({CourseItem::Kind::RightFlag, 0, 0});
    for (const CourseItem& entry : m_stacking)
        item(entry)->setDrawnByParent();
    // Must follow the loop above, because setDrawnByParent marks each box as shown.
    m_signal->setShown(false);
}

// Maps a stacking entry to its box. Mark counts only for wake marks, and neither number counts for
// the signal and flags, whose entries carry zeros. A kind outside the enum gives null, which the
// callers skip.
ImageBox* CourseView::item(const CourseItem& item) const
{
    switch (item.What) {
    case CourseItem::Kind::Boat:
        return m_boats[item.Lane];
    case CourseItem::Kind::WakeMark:
        return m_marks[item.Lane][item.Mark];
    case CourseItem::Kind::Signal:
        return m_signal;
    case CourseItem::Kind::LeftFlag:
        return m_leftFlag;
    case CourseItem::Kind::RightFlag:
        return m_rightFlag;
    }
    return nullptr;
}

void CourseView::applyStacking(const std::vector<CourseItem>& stacking)
{
    if (stacking == m_stacking)
        return;
    // Raising each in turn, back to front, leaves the last one on top; the
    // children's order then tells the drawing order too.
    for (const CourseItem& entry : stacking) {
        if (ImageBox* box = item(entry))
            box->raise();
    }
    m_stacking = stacking;
    // A new order can change any overlap, so the whole box is repainted; an unchanged list has
    // already returned above.
    update();
}

void CourseView::follow(ImageBox* box, double left, double top, const QPixmap& picture, bool shown)
{
    // Saved before the move below overwrites it: the old place has to be repainted as well.
    const QRect before = box->geometry();
    const bool wasShown = box->shown();
    // Copies of one pixmap share a cache key, so this compares identities and not pixels.
    const bool samePicture = box->pixmap().cacheKey() == picture.cacheKey();
    // Rounded to whole pixels before the comparison, so a move in twips too small to change the
    // pixel place costs no repaint.
    const QPoint place = TwipPoint(left, top);
    if (before.topLeft() == place && samePicture && wasShown == shown)
        return;
    box->move(place);
    box->setPixmap(picture);
    box->setShown(shown);
    const QRect after = box->geometry();
    // Overlapping places are repainted as one: a 32-pixel box moved 4 pixels right needs a strip
    // 36 wide. Places far apart are updated separately below, which leaves the water between them
    // alone.
    if (wasShown && shown && before.intersects(after)) {
        update(before.united(after));
        return;
    }
    // A box that has just been hidden repaints only its old place, one that has just appeared only
    // its new one, and one that stays hidden neither.
    if (wasShown)
        update(before);
    if (shown)
        update(after);
}

void CourseView::render(const MainWindowView& main)
{
    applyStacking(main.Stacking);
    for (int lane = 1; lane <= kLanes; ++lane) {
        const BoatView& state = main.Boats[lane];
        follow(m_boats[lane], state.Left, state.Top,
               m_holders.Headings[lane][static_cast<std::size_t>(state.Picture)]->pixmap(), true);
        // All marks of a lane share one picture, so a change between spray and wake swaps them
        // together.
        const QPixmap& markPicture =
            main.MarkPictures[lane] == MarkPicture::Spray ? m_holders.Spray->pixmap() : m_pixmaps.Wake;
        for (int index = 0; index < kWakeMarks; ++index)
            follow(m_marks[lane][index], state.Wake[index].Left, state.Wake[index].Top, markPicture, true);
    }
    // SignalPicture is used as an index even while the signal is hidden, so it must stay within 0
    // to 6.
    follow(m_signal, kSignalLeft, kSignalTop,
           m_holders.Clock[static_cast<std::size_t>(main.SignalPicture)]->pixmap(), main.SignalVisible);
}

void CourseView::drawItem(QPainter& painter, const QRegion& dirty, const ImageBox* box) const
{
    const QRect place = box->geometry();
    // The test uses the exact region and not its bounding rectangle, so items lying between two
    // separate dirty areas are skipped.
    if (!box->shown() || box->pixmap().isNull() || !dirty.intersects(place))
        return;
    if (box == m_leftFlag || box == m_rightFlag) {
        painter.drawPixmap(place.topLeft(), box == m_leftFlag ? m_leftFlagDrawn : m_rightFlagDrawn);
        return;
    }
    // Every other picture is the size of its box.
    painter.drawPixmap(place.topLeft(), box->pixmap());
}

void CourseView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRegion& dirty = event->region();
    // The box is a little larger than the course picture: the margin is
    // water too, so no seam shows.
    const QRect bounds = event->rect();
    // Qt does not clear an opaque widget first, so pixels beyond the picture must be filled here.
    // A null course picture has an empty rectangle and gets water everywhere.
    if (!m_pixmaps.Course.rect().contains(bounds))
        painter.fillRect(bounds, m_water);
    painter.drawPixmap(0, 0, m_pixmaps.Course);
    for (const CourseItem& entry : m_stacking) {
        if (const ImageBox* box = item(entry))
            drawItem(painter, dirty, box);
    }
}

} // namespace zelvaro
