/*
 * Lays out the result window from a table of labels given in twips and fills it with the race's
 * captions. The constructor makes the labels and keeps pointers to the seven that change;
 * setCaptions() writes those. OK, Escape and the title bar's close end in signals, and the window
 * stays open until its owner hides or deletes it.
 */
#include "result_dialog.h"

#include "fitted_text.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace zelvaro {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

QFont Gothic(double points, bool bold)
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    // The fractional setter is needed for sizes such as 15.75 and 9.75.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One label of the form. Number is both the suffix of the object name and the index the
// constructor stores the label under, so it must be unique and from 1 to 12.
struct LabelPlace {
    int Number;
    QRect Place; // twips
    const char* Caption;
    QColor Text;
    double Points;
    bool Bold;
    Qt::Alignment Align;
    bool Border;
};

// Each odds figure ends level with the lane box beside it: 1920 + 255 and 1440 + 735 are both
// 2175, and 3120 + 255 and 2640 + 735 are both 3375.
const std::array<LabelPlace, 12> kLabels{{
    {1, {120, 120, 2415, 375}, "", kWhite, 15.75, true, Qt::AlignLeft, false},
    {2, {120, 600, 3135, 375}, "", kWhite, 15.75, true, Qt::AlignLeft, false},
    {4, {120, 1080, 615, 255}, "単勝", kWhite, 12, true, Qt::AlignLeft, false},
    {3, {120, 1440, 735, 735}, "", kYellow, 36, true, Qt::AlignHCenter, true},
    {9, {960, 1920, 495, 255}, "", kWhite, 12, false, Qt::AlignRight, false},
    {11, {1560, 1920, 255, 255}, "倍", kWhite, 12, false, Qt::AlignLeft, false},
    {5, {120, 2280, 1095, 255}, "連勝単式", kWhite, 12, true, Qt::AlignLeft, false},
    {6, {120, 2640, 735, 735}, "", kYellow, 36, true, Qt::AlignHCenter, true},
    {8, {960, 2640, 615, 735}, "-", kWhite, 36, true, Qt::AlignHCenter, false},
    {7, {1680, 2640, 735, 735}, "", kYellow, 36, true, Qt::AlignHCenter, true},
    {10, {2520, 3120, 735, 255}, "", kWhite, 12, false, Qt::AlignRight, false},
    {12, {3360, 3120, 255, 255}, "倍", kWhite, 12, false, Qt::AlignLeft, false},
}};

QLabel* MakeLabel(QWidget* parent, const LabelPlace& look)
{
    auto* label = new QLabel(QString::fromUtf8(look.Caption), parent);
    label->setObjectName(QStringLiteral("Label%1").arg(look.Number));
    const QRect& twips = look.Place;
    label->setGeometry(TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Centred in height: at the top, a 36 pt digit would run out of its box.
    label->setAlignment(look.Align | Qt::AlignVCenter);
    label->setFont(Gothic(look.Points, look.Bold));
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, kBlack);
    colours.setColor(QPalette::WindowText, look.Text);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    if (look.Border) {
        // A plain frame draws in the text colour: a yellow box round the lane.
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

} // namespace

// There is no parent, so the creator must delete the dialog.
ResultDialog::ResultDialog(const PictureSet& pictures)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("結果"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures.Icon)));
    resize(TwipsToPixels(3795), TwipsToPixels(4140));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBlack);
    setPalette(colours);
    setAutoFillBackground(true);

    // Thirteen slots let the numbers 1 to 12 index directly; slot 0 stays null.
    std::array<QLabel*, 13> labels{};
    for (const LabelPlace& look : kLabels)
        labels[look.Number] = MakeLabel(this, look);
    m_heading = labels[1];
    m_winner = labels[2];
    m_winLane = labels[3];
    m_firstLane = labels[6];
    m_secondLane = labels[7];
    m_winOdds = labels[9];
    m_exactaOdds = labels[10];

    auto* ok = new QPushButton(QStringLiteral("O   K"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(TwipRect(1200, 3600, 1575, 375));
    ok->setFont(Gothic(9.75, true));
    connect(ok, &QPushButton::clicked, this, &ResultDialog::okClicked);
}

// Rewrites all seven captions on every call; the shell calls it just for a new dialog or a changed
// caption.
void ResultDialog::setCaptions(const ResultView& result)
{
    ShowFitted(m_heading, result.Heading);
    ShowFitted(m_winner, result.Winner);
    ShowFitted(m_winLane, result.WinLane);
    ShowFitted(m_firstLane, result.FirstLane);
    ShowFitted(m_secondLane, result.SecondLane);
    ShowFitted(m_winOdds, result.WinOdds);
    ShowFitted(m_exactaOdds, result.ExactaOdds);
}

// QDialog calls this on Escape. The base version is left out because it would hide the dialog.
void ResultDialog::reject()
{
    emit closeRequested();
}

void ResultDialog::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open. QDialog's own handler would call reject() and so
    // send the request a second time.
    event->ignore();
    emit closeRequested();
}

} // namespace zelvaro
