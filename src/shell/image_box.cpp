/*
 * Stores and paints one picture; after setDrawnByParent a new picture is stored without a repaint,
 * so the parent has to ask for its own.
 */
#include "image_box.h"

#include <QPainter>

namespace zelvaro {

ImageBox::ImageBox(const QString& name, QWidget* parent, Fit fit) : QWidget(parent), m_fit(fit)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageBox::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.cacheKey() == m_pixmap.cacheKey())
        return;
    m_pixmap = pixmap;
    if (!m_drawnByParent)
        update();
}

void ImageBox::setDrawnByParent()
{
    m_drawnByParent = true;
    // From here on shown() reads this flag, since isVisible() is false for a hidden box.
    m_shown = true;
    hide();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_fit == Fit::Stretch)
        painter.drawPixmap(rect(), m_pixmap);
    else
        painter.drawPixmap(0, 0, m_pixmap);
}

} // namespace zelvaro
