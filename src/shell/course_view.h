#pragma once

#include "common/view.h"
#include "image_box.h"
#include "pixmap_set.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <vector>

class QPainter;
class QRegion;

namespace zelvaro {

// The main window's pictures the race copies from; they lie under the course.
struct PictureHolders {
    PerLane<std::array<ImageBox*, 4>> Headings{}; // [lane][Heading]
    ImageBox* Spray = nullptr;                    // all holders carry the same spray
    std::array<ImageBox*, 7> Clock{};             // Image32(0) to Image32(6)
};

// Picture1: the course picture with the boats, wake marks, start signal and
// flag lines on it, all placed in twips inside the box. The box draws them
// all itself in one pass; their image controls only keep place and picture.
class CourseView final : public QWidget {
    Q_OBJECT
public:
    CourseView(const PixmapSet& pixmaps, const PictureHolders& holders, QWidget* parent);

    // Called after every event; moves and repaints only what changed.
    void render(const MainWindowView& main);

    ImageBox* boat(int lane) const { return m_boats[lane]; }
    ImageBox* mark(int lane, int index) const { return m_marks[lane][index]; }
    ImageBox* signal() const { return m_signal; }
    ImageBox* leftFlag() const { return m_leftFlag; }
    ImageBox* rightFlag() const { return m_rightFlag; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageBox* item(const CourseItem& item) const;
    void applyStacking(const std::vector<CourseItem>& stacking);
    // Brings box to its new place, picture and shown state, repainting
    // only where it was and where it now is.
    void follow(ImageBox* box, double left, double top, const QPixmap& picture, bool shown);
    void drawItem(QPainter& painter, const QRegion& dirty, const ImageBox* box) const;

    const PixmapSet& m_pixmaps;
    PictureHolders m_holders;
    QColor m_water;
    PerLane<ImageBox*> m_boats{};
    PerLane<std::array<ImageBox*, kWakeMarks>> m_marks{};
    ImageBox* m_signal = nullptr;
    ImageBox* m_leftFlag = nullptr;
    ImageBox* m_rightFlag = nullptr;
    QPixmap m_leftFlagDrawn; // stretched over their boxes
    QPixmap m_rightFlagDrawn;
    std::vector<CourseItem> m_stacking; // back to front
};

// Image1, Image6 to Image10.
QString BoatName(int lane);
// Image33 to Image38, elements 0 to 4.
QString MarkName(int lane, int index);

} // namespace zelvaro
