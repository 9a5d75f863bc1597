#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zelvaro {

// An image control: shows its picture at the picture's own size from its
// top-left corner, or stretched over the whole box, never smoothed. Where
// the picture is transparent, whatever lies under the box shows; clicks pass
// through to it.
class ImageBox final : public QWidget {
    Q_OBJECT
public:
    enum class Fit { OwnSize, Stretch };

    explicit ImageBox(const QString& name, QWidget* parent, Fit fit = Fit::OwnSize);

    // Repaints only when the picture is another one.
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return m_pixmap; }

    // The parent draws this picture itself: the box stays hidden and only
    // keeps its place and picture, so moving it costs Qt no repaint.
    void setDrawnByParent();
    // Whether the picture is shown, by the box itself or by its parent.
    bool shown() const { return m_drawnByParent ? m_shown : isVisible(); }
    // For a picture the parent draws; the parent repaints.
    void setShown(bool shown) { m_shown = shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    Fit m_fit;
    bool m_drawnByParent = false;
    bool m_shown = false;
};

// An element of a control array, "Image33_0" for Image33(0): objectNames
// stay plain identifiers.
inline QString ElementName(const QString& array, int index)
{
    return array + QLatin1Char('_') + QString::number(index);
}

} // namespace zelvaro
