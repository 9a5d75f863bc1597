/*
 * Builds the splash window, About box, result dialog and message boxes and checks them against
 * tables of positions, texts, fonts and colours, in part by reading pixels from a grab.
 * ExpectLabel and ExpectButton find controls by object name, so those names are part of what the
 * tests pin. The rest is behaviour: the About box and the result dialog report OK and close as
 * signals and stay open, leaving the hiding to the game, while a message box deletes itself once
 * answered.
 */
#include "shell/about_box.h"
#include "shell/image_box.h"
#include "shell/message_boxes.h"
#include "shell/qt_app.h"
#include "shell/result_dialog.h"
#include "shell/splash_window.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zelvaro {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);

// Family names are compared as text. QFont::family returns the name that was asked for, so the
// checks hold where the font is not installed, and the full-width letters have to match.
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Plain colours, so a grab shows which picture lies where.
const QColor kIconColour(200, 0, 0);
const QColor kWaterColour(0, 0, 160);

QImage Filled(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

const PictureSet& TestPictures()
{
    // Built at the first call and kept for the whole run, so the reference stays good for windows
    // built in different tests. Icon and SplashWater are the only pictures set here.
    static const PictureSet set = [] {
        PictureSet pictures;
        pictures.Icon = Filled(32, 32, kIconColour);
        pictures.SplashWater = Filled(174, 174, kWaterColour);
        return pictures;
    }();
    return set;
}

// Family, size and style that a control's font must have. Sizes are in points and may be
// fractional, such as 39.75.
struct FontLook {
    QString Family;
    double Points;
    bool Bold;
    bool Italic = false;
};

// One row of a layout table. The rows are filled by position, so a closing true, true means Filled
// and then Border, and a new field belongs at the end or the values after it shift.
struct LabelCase {
    const char* Name;
    QRect Place; // logical pixels
    QString Text;
    std::optional<QColor> TextColour; // none: the platform's
    std::optional<FontLook> Font;     // none: the window's
    Qt::Alignment Align;
    bool Filled = false; // an opaque black ground, else transparent
    bool Border = false;
};

// A missing label ends just this call, since ASSERT returns from the function it stands in; the
// caller's loop goes on to the next label.
void ExpectLabel(const QWidget& window, const LabelCase& expected)
{
    SCOPED_TRACE(expected.Name);
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(expected.Name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), expected.Place);
    EXPECT_EQ(label->text(), expected.Text);
    // A label with no colour of its own must show the window's text colour. Asking the window
    // keeps the check independent of the desktop's theme.
    const QColor platformText = window.palette().color(QPalette::WindowText);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.TextColour.value_or(platformText));
    const QFont font = label->font();
    if (expected.Font) {
        EXPECT_EQ(font.family(), expected.Font->Family);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), expected.Font->Points);
        EXPECT_EQ(font.bold(), expected.Font->Bold);
        EXPECT_EQ(font.italic(), expected.Font->Italic);
    } else {
        // The whole font is compared here, so the label must take over the window's font
        // unchanged.
        EXPECT_EQ(font, window.font());
    }
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, expected.Align);
    // Vertical centring and the ground colour are asked of filled labels alone; the others may
    // differ in both.
    if (expected.Filled) {
        EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
    }
    EXPECT_EQ(label->autoFillBackground(), expected.Filled);
    if (expected.Filled) {
        EXPECT_EQ(label->palette().color(QPalette::Window), kBlack);
    }
    // Checked both ways, so a frame the table does not mention fails as well.
    EXPECT_EQ(label->frameShape(), expected.Border ? QFrame::Box : QFrame::NoFrame);
    if (expected.Border) {
        EXPECT_EQ(label->lineWidth(), 1);
    }
}

// Both dialogs name their OK button Command1, so one lookup serves for either.
void ExpectButton(const QWidget& window, const QRect& place, const QString& caption, const FontLook& look)
{
    const auto* button = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), place);
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(button->font().family(), look.Family);
    EXPECT_DOUBLE_EQ(button->font().pointSizeF(), look.Points);
    EXPECT_EQ(button->font().bold(), look.Bold);
    EXPECT_EQ(button->font().italic(), look.Italic);
}

// The colour a control's picture shows, read back from the picture itself.
QColor PictureColour(const QWidget& window, const QString& name)
{
    const auto* box = window.findChild<ImageBox*>(name);
    // A missing box and a box without a picture both give an invalid colour, which equals none of
    // the colours expected.
    if (!box || box->pixmap().isNull())
        return {};
    return box->pixmap().toImage().pixelColor(0, 0);
}

// Widgets can be built only once a QApplication exists, hence QtApp in SetUp. The aliases below
// give each kind of window its own suite name over this one fixture.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { QtApp(); }
};

using SplashWindowTest = DialogsTest;
using AboutBoxTest = DialogsTest;
using ResultDialogTest = DialogsTest;
using MessageBoxesTest = DialogsTest;

TEST_F(SplashWindowTest, LaysOutTitleVersionAndBoatRows)
{
    const SplashWindow splash(TestPictures());
    EXPECT_EQ(splash.objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(splash.size(), QSize(323, 233));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());

    const LabelCase labels[] = {
        {"Label1",
         {16, 32, 297, 57},
         QStringLiteral("Zelvaro"),
         kYellow,
         FontLook{kMincho, 39.75, true, true},
         Qt::AlignLeft},
        {"Label3",
         {248, 80, 73, 17},
         QStringLiteral("Ver 1.0"),
         kGreen,
         FontLook{kGothic, 12, true, true},
         Qt::AlignLeft},
    };
    for (const LabelCase& expected : labels)
        ExpectLabel(splash, expected);

    const auto* water = splash.findChild<ImageBox*>(QStringLiteral("Image1"));
    ASSERT_NE(water, nullptr);
    // Wider than the window's 323 pixels, so the right-hand 14 are cut off.
    EXPECT_EQ(water->geometry(), QRect(0, 0, 337, 233));
    EXPECT_EQ(PictureColour(splash, QStringLiteral("Image1")), kWaterColour);
    // Qt paints children in list order, so the first one lies at the bottom.
    EXPECT_EQ(splash.children().indexOf(water), 0) << "the water lies behind every other control";

    for (int i = 0; i < 20; ++i) {
        const QString name = ElementName(QStringLiteral("Image2"), i);
        SCOPED_TRACE(name.toStdString());
        const auto* boat = splash.findChild<ImageBox*>(name);
        ASSERT_NE(boat, nullptr);
        // Two rows of ten: boat 3 stands at (96, 0) and boat 13 at (96, 192).
        const QPoint place = i < 10 ? QPoint(32 * i, 0) : QPoint(32 * (i - 10), 192);
        EXPECT_EQ(boat->geometry(), QRect(place, QSize(32, 32)));
        EXPECT_EQ(PictureColour(splash, name), kIconColour);
    }
}

TEST_F(SplashWindowTest, ShowsWaterThroughTheLabelsUpToTheRightEdge)
{
    SplashWindow splash(TestPictures());
    // grab draws the window without its having to be shown.
    const QImage shot = splash.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(323, 233));
    // Unstretched, the 174-pixel picture would end at column 173. The two points below lie inside
    // the labels' rectangles, where a ground of their own would hide the water.
    EXPECT_EQ(shot.pixelColor(322, 120), kWaterColour) << "the stretched water reaches the right edge";
    EXPECT_EQ(shot.pixelColor(300, 85), kWaterColour) << "Label1 has no ground of its own";
    EXPECT_EQ(shot.pixelColor(318, 95), kWaterColour) << "Label3 has no ground of its own";
    EXPECT_EQ(shot.pixelColor(5, 5), kIconColour);
    // Boat 19 covers columns 288 to 319 and rows 192 to 223, so this is its last pixel.
    EXPECT_EQ(shot.pixelColor(319, 223), kIconColour) << "the last boat of the bottom row";
    EXPECT_EQ(shot.pixelColor(321, 228), kWaterColour) << "the rows end short of the edges";
}

TEST_F(SplashWindowTest, IsFramelessWithoutTaskBarEntry)
{
    const SplashWindow splash(TestPictures());
    EXPECT_TRUE(splash.isWindow());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A splash-type window gets no task-bar entry from the window manager.
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(AboutBoxTest, LaysOutIconTitleCountdownAndOk)
{
    const AboutBox about(TestPictures());
    EXPECT_EQ(about.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(297, 263));
    EXPECT_TRUE(about.autoFillBackground());
    EXPECT_EQ(about.palette().color(QPalette::Window), kCyan);
    EXPECT_FALSE(about.windowIcon().isNull());
    EXPECT_EQ(about.font().family(), kGothic);
    EXPECT_DOUBLE_EQ(about.font().pointSizeF(), 9);

    // The space in Label2 is U+3000, not an ordinary one. The escape takes exactly four digits, so
    // the 1.0 after it is plain text.
    const LabelCase labels[] = {
        {"Label1",
         {80, 16, 153, 25},
         QStringLiteral("Zelvaro"),
         std::nullopt,
         FontLook{kMincho, 14.25, true},
         Qt::AlignLeft},
        {"Label2",
         {200, 24, 49, 25},
         QStringLiteral("Ver\u30001.0"),
         std::nullopt,
         std::nullopt,
         Qt::AlignLeft},
        {"Label9", {48, 48, 209, 25}, QString(), kRed, FontLook{kMincho, 15.75, true}, Qt::AlignHCenter},
    };
    for (const LabelCase& expected : labels)
        ExpectLabel(about, expected);
    ExpectButton(about, {96, 232, 97, 25}, QStringLiteral("O  K"), FontLook{kGothic, 12, true});

    const auto* icon = about.findChild<ImageBox*>(QStringLiteral("Image1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->geometry(), QRect(16, 8, 32, 32));
    EXPECT_EQ(PictureColour(about, QStringLiteral("Image1")), kIconColour);
}

TEST_F(AboutBoxTest, HasCloseBoxButCannotBeMinimisedOrResized)
{
    const AboutBox about(TestPictures());
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_EQ(about.windowType(), Qt::Window);
    EXPECT_EQ(about.parentWidget(), nullptr);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // Non-modal, so the main window stays usable while the box is open.
    EXPECT_EQ(about.windowModality(), Qt::NonModal);
}

TEST_F(AboutBoxTest, ShowsTheCountdownLineItIsGiven)
{
    AboutBox about(TestPictures());
    const auto* line = about.findChild<QLabel*>(QStringLiteral("Label9"));
    ASSERT_NE(line, nullptr);
    about.setCountdownLine(QStringLiteral("競走締切12秒前"));
    EXPECT_EQ(line->text(), QStringLiteral("競走締切12秒前"));
    // An empty string must clear the line, or the last countdown would stay standing.
    about.setCountdownLine(QString());
    EXPECT_TRUE(line->text().isEmpty());
}

TEST_F(AboutBoxTest, OkAndCloseOnlyAskAndTheBoxStays)
{
    AboutBox about(TestPictures());
    // Separate spies show that neither way out sets off the other's signal.
    QSignalSpy ok(&about, &AboutBox::okClicked);
    QSignalSpy close(&about, &AboutBox::closeRequested);
    about.show();

    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(about.isVisible()) << "the game hides it, not the button";

    // close returns false when a window refuses its close event, which is how the close box
    // becomes a mere request.
    EXPECT_FALSE(about.close());
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(ResultDialogTest, LaysOutEveryLabelAndOk)
{
    const ResultDialog dialog(TestPictures());
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("結果"));
    EXPECT_EQ(dialog.size(), QSize(253, 276));
    EXPECT_TRUE(dialog.autoFillBackground());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), kBlack);
    EXPECT_FALSE(dialog.windowIcon().isNull());

    const FontLook heading{kGothic, 15.75, true};
    const FontLook boldText{kGothic, 12, true};
    const FontLook text{kGothic, 12, false};
    const FontLook lane{kGothic, 36, true};
    // Label3, Label6 and Label7 are the lane boxes, the three rows with a border. The captions
    // that depend on the race start out empty; the fixed ones have their text from the beginning.
    const LabelCase labels[] = {
        {"Label1", {8, 8, 161, 25}, QString(), kWhite, heading, Qt::AlignLeft, true},
        {"Label2", {8, 40, 209, 25}, QString(), kWhite, heading, Qt::AlignLeft, true},
        {"Label4", {8, 72, 41, 17}, QStringLiteral("単勝"), kWhite, boldText, Qt::AlignLeft, true},
        {"Label3", {8, 96, 49, 49}, QString(), kYellow, lane, Qt::AlignHCenter, true, true},
        {"Label9", {64, 128, 33, 17}, QString(), kWhite, text, Qt::AlignRight, true},
        {"Label11", {104, 128, 17, 17}, QStringLiteral("倍"), kWhite, text, Qt::AlignLeft, true},
        {"Label5", {8, 152, 73, 17}, QStringLiteral("連勝単式"), kWhite, boldText, Qt::AlignLeft, true},
        {"Label6", {8, 176, 49, 49}, QString(), kYellow, lane, Qt::AlignHCenter, true, true},
        {"Label8", {64, 176, 41, 49}, QStringLiteral("-"), kWhite, lane, Qt::AlignHCenter, true},
        {"Label7", {112, 176, 49, 49}, QString(), kYellow, lane, Qt::AlignHCenter, true, true},
        {"Label10", {168, 208, 49, 17}, QString(), kWhite, text, Qt::AlignRight, true},
        {"Label12", {224, 208, 17, 17}, QStringLiteral("倍"), kWhite, text, Qt::AlignLeft, true},
    };
    for (const LabelCase& expected : labels)
        ExpectLabel(dialog, expected);
    ExpectButton(dialog, {80, 240, 105, 25}, QStringLiteral("O   K"), FontLook{kGothic, 9.75, true});
}

// Rows of a label's inside, within its border, that show anything but black.
std::pair<int, int> InkRows(const QImage& shot, const QRect& inside)
{
    // Stays -1 when nothing but black is found, so a digit that was not drawn fails the check on
    // its top row.
    int first = -1;
    int last = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shot.pixelColor(x, y) != kBlack) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST_F(ResultDialogTest, DrawsTheLaneBoxesOnBlack)
{
    ResultDialog dialog(TestPictures());
    ResultView result;
    result.WinLane = "8";
    dialog.setCaptions(result);
    const QImage shot = dialog.grab().toImage();
    // Label3 covers columns 8 to 56 and rows 96 to 144. Without the 1-pixel border that leaves 47
    // by 47 from (9, 97), and the digit must keep at least one black row free at the top and at
    // the bottom.
    const auto [top, bottom] = InkRows(shot, QRect(9, 97, 47, 47));
    EXPECT_GT(top, 97) << "the lane's digit stays inside its box";
    EXPECT_LT(bottom, 143) << "the lane's digit stays inside its box";
    // Two opposite corners of the box; the border has the colour of the label's text.
    EXPECT_EQ(shot.pixelColor(8, 96), kYellow) << "Label3's border";
    EXPECT_EQ(shot.pixelColor(56, 144), kYellow) << "Label3's border";
    EXPECT_EQ(shot.pixelColor(64, 176), kBlack) << "Label8 has no border";
    EXPECT_EQ(shot.pixelColor(104, 224), kBlack) << "Label8 has no border";
    EXPECT_EQ(shot.pixelColor(250, 100), kBlack);
}

TEST_F(ResultDialogTest, NarrowsOddsTooWideForTheirLabelsOnly)
{
    struct OddsCase {
        std::string Odds;
        bool Narrowed;
    };
    // The flag is meant for Label9, which is 33 pixels wide. Label10 has 49 and may hold the same
    // text at normal width, so its stretch is not checked.
    const OddsCase cases[] = {
        {"6.5", false}, {"36", false}, {"2015", true}, {"2015.5", true}, {"1043.25", true}};
    ResultDialog dialog(TestPictures());
    for (const char* name : {"Label9", "Label10"}) {
        const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        for (const OddsCase& odds : cases) {
            SCOPED_TRACE(std::string(name) + " " + odds.Odds);
            ResultView result;
            result.WinOdds = odds.Odds;
            result.ExactaOdds = odds.Odds;
            dialog.setCaptions(result);
            // Measured anew in each round, because setCaptions may just have given the label
            // another font.
            const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
            EXPECT_LE(wide, label->contentsRect().width());
            // Narrowing works through the stretch; the size in points must stay.
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
            if (std::string(name) == "Label9") {
                // QFont reports 0 where no stretch was set and 100 for the normal width, so a
                // value between the two means narrowed.
                EXPECT_EQ(label->font().stretch() > 0 && label->font().stretch() < 100, odds.Narrowed);
            }
        }
    }
}

TEST_F(ResultDialogTest, IsASizableWindowOfItsOwn)
{
    const ResultDialog dialog(TestPictures());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Window);
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    for (const Qt::WindowType hint :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    // Differing limits leave the user room to resize the window.
    EXPECT_NE(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ResultDialogTest, FillsTheRaceCaptionsAndKeepsTheFixedOnes)
{
    ResultDialog dialog(TestPictures());
    ResultView result;
    result.Heading = "第7競走";
    result.Winner = "勝者   3号艇 山田";
    result.WinLane = "3";
    result.FirstLane = "3";
    result.SecondLane = "5";
    result.WinOdds = "6.5";
    result.ExactaOdds = "11.25";
    dialog.setCaptions(result);

    // The last five rows are the fixed captions, which setCaptions must leave alone.
    const std::pair<const char*, std::string> shown[] = {
        {"Label1", result.Heading},
        {"Label2", result.Winner},
        {"Label3", result.WinLane},
        {"Label6", result.FirstLane},
        {"Label7", result.SecondLane},
        {"Label9", result.WinOdds},
        {"Label10", result.ExactaOdds},
        {"Label4", "単勝"},
        {"Label5", "連勝単式"},
        {"Label8", "-"},
        {"Label11", "倍"},
        {"Label12", "倍"},
    };
    for (const auto& [name, text] : shown) {
        const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text().toStdString(), text) << name;
    }

    // An empty field has to clear its label too, or the last winner would still be shown.
    dialog.setCaptions(ResultView{});
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty())
        << "a new race overwrites";
}

TEST_F(ResultDialogTest, OkClickIsReportedAndTheDialogStays)
{
    ResultDialog dialog(TestPictures());
    QSignalSpy ok(&dialog, &ResultDialog::okClicked);
    QSignalSpy close(&dialog, &ResultDialog::closeRequested);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    // QDialog::accept would have set the result to 1 and hidden the dialog.
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ResultDialogTest, CloseBoxAndEscapeOnlyAsk)
{
    // By default QDialog answers Escape with reject, which hides it and emits finished. Here both
    // ways must end in closeRequested instead.
    const std::pair<const char*, std::function<void(ResultDialog&)>> ways[] = {
        {"title-bar close", [](ResultDialog& dialog) { EXPECT_FALSE(dialog.close()); }},
        {"Escape", [](ResultDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [way, request] : ways) {
        SCOPED_TRACE(way);
        ResultDialog dialog(TestPictures());
        QSignalSpy ok(&dialog, &ResultDialog::okClicked);
        QSignalSpy close(&dialog, &ResultDialog::closeRequested);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        request(dialog);
        EXPECT_EQ(close.count(), 1);
        EXPECT_EQ(ok.count(), 0);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(dialog.isVisible());
    }
}

// One message box as its maker must build it. Make is a plain function pointer that takes the
// owner and returns a new box.
struct BoxCase {
    const char* Maker;
    QMessageBox* (*Make)(QWidget*);
    QString Name;
    QString Caption;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default;
};

TEST_F(MessageBoxesTest, AskWithTheirOwnTextsAndNoIcon)
{
    // The quit text has U+FF0D where the usual spelling has the long-vowel sign, and the
    // comparison is exact.
    const BoxCase boxes[] = {
        {"no coins", &makeNoCoinsBox, QStringLiteral("NoCoinsBox"), QStringLiteral("Zelvaro"),
         QStringLiteral("コインがありません。"), QMessageBox::Ok, QMessageBox::Ok},
        {"quit", &makeQuitConfirmBox, QStringLiteral("QuitConfirmBox"), QStringLiteral("終了確認"),
         QStringLiteral("このゲ\uFF0Dムを終了しますか？"), QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes},
        {"game over", &makeGameOverBox, QStringLiteral("GameOverBox"), QStringLiteral("Zelvaro"),
         QStringLiteral("GAMEOVER"), QMessageBox::Ok, QMessageBox::Ok},
    };
    QWidget owner;
    for (const BoxCase& expected : boxes) {
        SCOPED_TRACE(expected.Maker);
        // The box is also a child of owner. The pointer deletes it at the end of each round, which
        // takes it off owner's list of children, so it is not deleted twice.
        const std::unique_ptr<QMessageBox> box(expected.Make(&owner));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), expected.Name);
        EXPECT_EQ(box->windowTitle(), expected.Caption);
        EXPECT_EQ(box->text(), expected.Text);
        EXPECT_EQ(box->standardButtons(), expected.Buttons);
        EXPECT_EQ(box->buttons().size(), expected.Buttons == QMessageBox::Ok ? 1 : 2);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->standardButton(box->defaultButton()), expected.Default);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->iconPixmap().isNull());
        // A desktop style may put icons on standard buttons; the boxes must come without them.
        for (const QAbstractButton* button : box->buttons())
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        // With the modality set, a plain show is enough to block the other windows; exec is not
        // needed.
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(box->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_FALSE(box->isVisible());
    }
}

TEST_F(MessageBoxesTest, DeleteThemselvesOnceAnswered)
{
    QWidget owner;
    // QPointer turns null when its object is destroyed, so the box can still be asked about
    // afterwards.
    QPointer<QMessageBox> box = makeQuitConfirmBox(&owner);
    box->show();
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    // Closing a window that has WA_DeleteOnClose just posts its deletion, and no event loop runs
    // here to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

} // namespace
} // namespace zelvaro
