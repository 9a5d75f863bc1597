/*
 * Builds the borderless start-up window in its constructor. The window is the parent of every
 * label and image made here, and so owns them. They are made back to front, because Qt puts a
 * later sibling above an earlier one: first the water, then the title, the two rows of boats and
 * the version. Places are given in twips and become whole pixels on the way.
 */
#include "splash_window.h"

#include "image_box.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>

namespace zelvaro {

namespace {

// Ten boats of 480 twips, 32 pixels each, take 320 of the window's 323 pixels.
constexpr int kBoatsPerRow = 10;
constexpr double kBoatTwips = 480;
// At 192 pixels from the top, the lower row ends at 224, inside the window's height of 233.
constexpr double kBottomRowTop = 2880;

QLabel* MakeTitleLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                       const QColor& colour, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    // No fill of its own: the water shows through around the letters.
    label->setAutoFillBackground(false);
    return label;
}

QFont StyledFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

SplashWindow::SplashWindow(const PictureSet& pictures, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zelvaro"));
    setFixedSize(TwipsToPixels(4845), TwipsToPixels(3495));

    // Wider than the window on purpose: the right edge cuts the water off.
    auto* water = new ImageBox(QStringLiteral("Image1"), this, ImageBox::Fit::Stretch);
    water->setGeometry(TwipRect(0, 0, 5055, 3495));
    water->setPixmap(QPixmap::fromImage(pictures.SplashWater));

    MakeTitleLabel(this, QStringLiteral("Label1"), QStringLiteral("Zelvaro"), TwipRect(240, 480, 4455, 855),
                   QColor(255, 255, 0), StyledFont(QStringLiteral("ＭＳ Ｐ明朝"), 39.75));

    const QPixmap boat = QPixmap::fromImage(pictures.Icon);
    for (int i = 0; i < 2 * kBoatsPerRow; ++i) {
        auto* image = new ImageBox(ElementName(QStringLiteral("Image2"), i), this);
        const int column = i % kBoatsPerRow;
        // Images 0 to 9 form the top row and 10 to 19 the bottom one, so image 13 lands in column
        // 3 below.
        const double top = i < kBoatsPerRow ? 0 : kBottomRowTop;
        image->setGeometry(TwipRect(kBoatTwips * column, top, kBoatTwips, kBoatTwips));
        image->setPixmap(boat);
    }

    MakeTitleLabel(this, QStringLiteral("Label3"), QStringLiteral("Ver 1.0"), TwipRect(3720, 1200, 1095, 255),
                   QColor(0, 255, 0), StyledFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // An ignored close event makes close() leave the window open; hiding or deleting it still
    // works.
    event->ignore();
}

} // namespace zelvaro
