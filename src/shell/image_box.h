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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    Fit m_fit;
};

// An element of a control array, "Image33_0" for Image33(0): objectNames
// stay plain identifiers.
inline QString ElementName(const QString& array, int index)
{
    return array + QLatin1Char('_') + QString::number(index);
}

} // namespace zelvaro
