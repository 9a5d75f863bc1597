/*
 * Builds the main window's controls once, then copies the game's view state into them at each
 * render. Input goes the other way: clicks, closes and moves leave as signals and change no
 * control here. The last rendered values are kept in m_shown so that unchanged labels and buttons
 * are left alone, while m_rendered forces them all out the first time. The bet buttons share one
 * array indexed by command number, which links layout, clicks and enabling.
 */
#include "main_window.h"

#include "fitted_text.h"
#include "race_card_grid.h"
#include "twips.h"
#include "wagering/bets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <optional>

namespace zelvaro {

namespace {

// Must stand before kHeadingLook: objects in one file are initialised in order, and that look
// calls Gothic, which reads this string.
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

const QColor kMagenta(255, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kLightBlue(128, 128, 255);
const QColor kPaleGreen(192, 255, 192);

QFont Gothic(double points, bool bold = true, bool italic = false)
{
    QFont font(kGothic);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// An empty optional makes MakeLabel leave the colour rule or the font call out, so the label goes
// on inheriting.
struct LabelLook {
    QColor Back;
    std::optional<QColor> Text; // none: the platform's text colour
    bool Border = false;        // a single black line
    Qt::Alignment Align = Qt::AlignCenter;
    std::optional<QFont> Font; // none: the window's font
};

const LabelLook kTallyLook{kBlack, kRed, true, Qt::AlignRight | Qt::AlignVCenter, std::nullopt};
const LabelLook kOddsLook{kWhite, std::nullopt, true, Qt::AlignLeft | Qt::AlignVCenter, std::nullopt};
const LabelLook kHeadingLook{kPaleGreen, std::nullopt, false, Qt::AlignCenter, Gothic(12)};

QLabel* MakeLabel(QWidget* parent, int number, const QRect& place, const QString& caption,
                  const LabelLook& look)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setGeometry(place);
    label->setAlignment(look.Align);
    // The sheet is built in pieces; kTallyLook gives "QLabel { background-color: #000000; color:
    // #ff0000; border: 1px solid black; }".
    QString sheet = QStringLiteral("QLabel { background-color: %1;").arg(look.Back.name());
    if (look.Text)
        sheet += QStringLiteral(" color: %1;").arg(look.Text->name());
    if (look.Border)
        sheet += QStringLiteral(" border: 1px solid black;");
    label->setStyleSheet(sheet + QStringLiteral(" }"));
    if (look.Font)
        label->setFont(*look.Font);
    return label;
}

QPushButton* MakeButton(QWidget* parent, int number, const QRect& place, const QString& caption,
                        const std::optional<QFont>& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("Command%1").arg(number));
    button->setGeometry(place);
    if (font)
        button->setFont(*font);
    return button;
}

// Fitting measures the text and may change the font, so it is skipped while the text stays the
// same. force is for the first render, when shown does not yet describe the label.
void ShowText(QLabel* label, const std::string& now, const std::string& shown, bool force)
{
    if (force || now != shown)
        ShowFitted(label, now);
}

} // namespace

MainWindow::MainWindow(const PixmapSet& pixmaps)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelvaro"));
    setWindowIcon(QIcon(pixmaps.Icon));
    resize(TwipsToPixels(10320), TwipsToPixels(8220));
    // paintEvent fills whatever is exposed, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    createHolders(pixmaps);
    // The view copies m_holders, so the struct must be complete by now; later changes to it would
    // not reach the view.
    m_course = new CourseView(pixmaps, m_holders, this);
    m_status = MakeLabel(this, 1, TwipRect(0, 5160, 10335, 375), QString(),
                         LabelLook{kBlack, kWhite, true, Qt::AlignCenter, Gothic(12)});
    createLowerPanel();
}

// Creates the hidden boxes the race pictures are taken from and records them in m_holders. The
// window owns them as their parent.
void MainWindow::createHolders(const PixmapSet& pixmaps)
{
    // Image numbers of each lane's pictures, in Heading order: right, up, left, down.
    constexpr int kHeadingImages[kLanes][4] = {
        {3, 4, 5, 2},     {13, 12, 11, 14}, {17, 16, 15, 18},
        {21, 20, 19, 22}, {25, 24, 23, 26}, {29, 28, 27, 30},
    };
    const auto holder = [this](const QString& name, const QPixmap& pixmap) {
        auto* box = new ImageBox(name, this);
        box->setGeometry(TwipRect(0, 0, 480, 480));
        box->setPixmap(pixmap);
        // An explicit hide is needed, because showing the window would show its other children
        // with it. A hidden box still hands out its pixmap.
        box->hide();
        return box;
    };
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (std::size_t h = 0; h < 4; ++h) {
            // Lanes count from 1 and table rows from 0: lane 2 heading left reads row 1, entry 2,
            // which is Image11.
            m_holders.Headings[lane][h] =
                holder(QStringLiteral("Image%1").arg(kHeadingImages[lane - 1][h]), pixmaps.Boats[lane][h]);
        }
    }
    for (int number = 39; number <= 42; ++number) {
        ImageBox* spray = holder(QStringLiteral("Image%1").arg(number), pixmaps.Spray);
        if (number == 42)
            m_holders.Spray = spray;
    }
    // The holder array has seven places, so the loaded clock set must not be larger.
    for (std::size_t k = 0; k < pixmaps.Clock.size(); ++k)
        m_holders.Clock[k] =
            holder(ElementName(QStringLiteral("Image32"), static_cast<int>(k)), pixmaps.Clock[k]);
}

void MainWindow::createLowerPanel()
{
    MakeLabel(this, 73, TwipRect(120, 5640, 855, 255), QStringLiteral("出走表"),
              LabelLook{kLightBlue, std::nullopt, false, Qt::AlignCenter, Gothic(12.75)});
    m_grid = new RaceCardGrid(this);

    MakeLabel(this, 3, TwipRect(120, 7680, 615, 255), QStringLiteral("単勝"), kHeadingLook);
    for (int lane = 1; lane <= kLanes; ++lane) {
        const Bet bet = Bet::Win(lane);
        // Two rows of three: lane 5 has index 4, so x is 720 + 720 = 1440 and y is 7680 + 240 =
        // 7920.
        const int x = 720 + 720 * ((lane - 1) % 3);
        const int y = 7680 + 240 * ((lane - 1) / 3);
        QPushButton* button =
            MakeButton(this, CommandNumber(bet), TwipRect(x, y, 375, 255), QString::number(lane), Gothic(12));
        // The offset turns a command number into an array index; the connect loop below reverses
        // it, so both must use the same base.
        m_betButtons[CommandNumber(bet) - kFirstBetCommand] = button;
        // Starts 15 twips before the button ends, so the two edges overlap and leave no gap.
        m_winTallies[lane] =
            MakeLabel(this, TallyLabelNumber(bet), TwipRect(x + 360, y, 375, 255), QString(), kTallyLook);
    }
    // Only the win button of lane 5 gets its own ground colour; the lookup needs the button stored
    // by the loop above.
    QPushButton* yellow = m_betButtons[CommandNumber(Bet::Win(5)) - kFirstBetCommand];
    QPalette yellowBack = yellow->palette();
    yellowBack.setColor(QPalette::Button, kYellow);
    yellow->setPalette(yellowBack);

    MakeLabel(this, 10, TwipRect(3360, 5640, 1095, 255), QStringLiteral("連勝単式"), kHeadingLook);
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        const Bet bet = Bet::Exacta(pair);
        const ExactaPair lanes = ExactaPair::FromIndex(pair);
        // Pairs fill columns of ten from the top: pair 23 goes to column 2, row 3, so x is 4440 +
        // 3120 = 7560 and y is 5640 + 720 = 6360.
        const int x = 4440 + 1560 * (pair / 10);
        const int y = 5640 + 240 * (pair % 10);
        QPushButton* button =
            MakeButton(this, CommandNumber(bet), TwipRect(x, y, 615, 255),
                       QStringLiteral("%1-%2").arg(lanes.First).arg(lanes.Second), Gothic(12));
        m_betButtons[CommandNumber(bet) - kFirstBetCommand] = button;
        // Odds labels are numbered on from 43, so pair 23 is Label66. The tally beside it takes
        // its number from the bet instead.
        m_exactaOdds[pair] = MakeLabel(this, 43 + pair, TwipRect(x + 600, y, 615, 255), QString(), kOddsLook);
        m_exactaTallies[pair] =
            MakeLabel(this, TallyLabelNumber(bet), TwipRect(x + 1200, y, 375, 255), QString(), kTallyLook);
    }
    for (int i = 0; i < kBetButtons; ++i) {
        const int command = kFirstBetCommand + i;
        // The number is captured by value, so each button keeps its own after the loop has ended.
        connect(m_betButtons[i], &QPushButton::clicked, this, [this, command] { emit betClicked(command); });
    }

    MakeLabel(this, 42, TwipRect(9240, 5640, 855, 255), QStringLiteral("COINS"),
              LabelLook{kYellow, kBlack, false, Qt::AlignCenter, Gothic(12)});
    m_coins = MakeLabel(this, 41, TwipRect(9360, 6000, 735, 255), QString(), kTallyLook);
    m_about = MakeButton(this, 39, TwipRect(9360, 7200, 855, 375), QStringLiteral("ABOUT"), std::nullopt);
    m_quit = MakeButton(this, 38, TwipRect(9360, 7680, 855, 375), QStringLiteral("QUIT"), std::nullopt);
    connect(m_about, &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(m_quit, &QPushButton::clicked, this, &MainWindow::quitClicked);

    // The race start's button stands as laid out but is never shown: the start
    // signal's tick starts the race itself.
    QPushButton* start =
        MakeButton(this, 1, TwipRect(2400, 720, 7455, 1335), QStringLiteral("START"), Gothic(48, true, true));
    start->hide();
}

void MainWindow::render(const MainWindowView& main)
{
    // Before the first render m_shown holds only defaults. A default flag could equal the new one
    // while the button itself stands otherwise, so comparing is not enough yet.
    const bool all = !m_rendered;
    ShowText(m_status, main.Status, m_shown.Status, all);
    // Handed over at every render, as m_shown keeps no copy of the grid's state to compare with.
    m_grid->render(main.Grid);
    for (int lane = 1; lane <= kLanes; ++lane)
        ShowText(m_winTallies[lane], main.WinTally[lane], m_shown.WinTally[lane], all);
    for (int pair = 0; pair < kExactaPairs; ++pair) {
        ShowText(m_exactaTallies[pair], main.ExactaTally[pair], m_shown.ExactaTally[pair], all);
        ShowText(m_exactaOdds[pair], main.ExactaOdds[pair], m_shown.ExactaOdds[pair], all);
    }
    ShowText(m_coins, main.Coins, m_shown.Coins, all);
    // One flag governs win and exacta buttons alike, so a single comparison decides for the whole
    // array.
    if (all || main.BetButtonsEnabled != m_shown.BetButtonsEnabled) {
        for (QPushButton* button : m_betButtons)
            button->setEnabled(main.BetButtonsEnabled);
    }
    if (all || main.QuitEnabled != m_shown.QuitEnabled)
        m_quit->setEnabled(main.QuitEnabled);
    if (all || main.AboutEnabled != m_shown.AboutEnabled)
        m_about->setEnabled(main.AboutEnabled);
    m_course->render(main);

    // The course's own state is compared by its widgets; keep only the rest.
    m_shown.Status = main.Status;
    // Each field compared above needs its copy here; without it, later renders would compare
    // against an old value and could miss a change back to it.
    m_shown.WinTally = main.WinTally;
    m_shown.ExactaTally = main.ExactaTally;
    m_shown.ExactaOdds = main.ExactaOdds;
    m_shown.Coins = main.Coins;
    m_shown.BetButtonsEnabled = main.BetButtonsEnabled;
    m_shown.QuitEnabled = main.QuitEnabled;
    m_shown.AboutEnabled = main.AboutEnabled;
    m_rendered = true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The game answers a close as it answers QUIT.
    event->ignore();
    // An accepted close would hide the window before the listener could answer.
    emit closeRequested();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    // Painted rather than set in the palette, which the buttons and the grid
    // would inherit.
    QPainter(this).fillRect(event->rect(), kMagenta);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The signal carries no position, so a listener has to read the new place from the window.
    emit placeChanged();
}

} // namespace zelvaro
