/*
 * Lays out a small window from positions in twips; after construction only the countdown text
 * changes. The button and the title bar's close each end in a signal of their own, so the listener
 * decides what happens to the window.
 */
#include "about_box.h"

#include "image_box.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace zelvaro {

namespace {

// Takes a fractional size such as 14.25, which the whole-number setter could not hold.
QFont BoldFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Labels stay unfilled so the cyan ground shows through.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // Callers give only the horizontal part; the vertical one is the same for all labels.
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

} // namespace

// CustomizeWindowHint turns off the default title bar buttons, so only the hints named after it
// apply and there is no minimise or maximise button. With no parent, the window has no Qt owner to
// delete it.
AboutBox::AboutBox(const PictureSet& pictures)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures.Icon)));
    setFixedSize(TwipsToPixels(4455), TwipsToPixels(3945));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(colours);
    setAutoFillBackground(true);
    // The face and size a label has when the layout names none.
    QFont plain(QStringLiteral("ＭＳ Ｐゴシック"));
    plain.setPointSizeF(9);
    // Children inherit this font unless given their own, which here leaves only the version label
    // using it.
    setFont(plain);

    auto* icon = new ImageBox(QStringLiteral("Image1"), this);
    icon->setGeometry(TwipRect(240, 120, 480, 480));
    icon->setPixmap(QPixmap::fromImage(pictures.Icon));

    QLabel* title = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Zelvaro"),
                              TwipRect(1200, 240, 2295, 375), Qt::AlignLeft);
    title->setFont(BoldFont(QStringLiteral("ＭＳ Ｐ明朝"), 14.25));

    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("Ver\u30001.0"), TwipRect(3000, 360, 735, 375),
              Qt::AlignLeft);

    // Starts empty and is kept in a member so that setCountdownLine can reach it.
    m_countdown =
        MakeLabel(this, QStringLiteral("Label9"), QString(), TwipRect(720, 720, 3135, 375), Qt::AlignHCenter);
    m_countdown->setFont(BoldFont(QStringLiteral("ＭＳ Ｐ明朝"), 15.75));
    // Works on a copy of this label's palette, so the other labels keep their text colour.
    QPalette red = m_countdown->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_countdown->setPalette(red);

    auto* ok = new QPushButton(QStringLiteral("O  K"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipRect(1440, 3480, 1455, 375));
    ok->setFont(BoldFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    connect(ok, &QPushButton::clicked, this, &AboutBox::okClicked);
}

void AboutBox::setCountdownLine(const QString& line)
{
    m_countdown->setText(line);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // The countdown goes on writing to this window: it must stay.
    event->ignore();
    emit closeRequested();
}

} // namespace zelvaro
