/*
 * Checks a freshly built main window against a fixed plan: where the listed controls stand, their
 * text, font and colours, what stays hidden and what the labels and buttons hold at load. The
 * fixture gives each test a new window fed from one shared picture set. Tests reach widgets by
 * object name through findChild, so renaming a control breaks them as surely as moving it. One
 * test walks a table of controls, another computes the thirty exacta rows by formula, and the rest
 * cover rules for the window as a whole.
 */
#include "qt_app.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "shell/race_card_grid.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace zelvaro {
namespace {

struct FontSpec {
    double Points;
    bool Bold;
    bool Italic = false;
};

// A row of expectations. An unset Back or Text, or a null Caption, leaves that aspect unchecked,
// whereas an empty Caption demands blank text. An unset Font beside a Caption demands that the
// control has no font of its own.
struct Control {
    const char* Name;
    QRect Place; // logical px: twips / 15
    const char* Caption = nullptr;
    std::optional<FontSpec> Font{}; // none: the window's own font, never set
    std::optional<QColor> Back{};
    std::optional<QColor> Text{};
};

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kPaleGreen(192, 255, 192);
constexpr FontSpec kBold12{12, true};

// Of the thirty exacta rows, which have their own test below, this holds rows 0, 9, 10 and 29
// (Command8, 17, 18 and 37), where a column starts or ends.
const Control kControls[] = {
    {"Picture1", {0, 0, 689, 345}},
    {"Label1", {0, 344, 689, 25}, "", kBold12, kBlack, kWhite},
    {"Label73", {8, 376, 57, 17}, "出走表", FontSpec{12.75, true}, QColor(128, 128, 255)},
    {"Grid1", {8, 400, 217, 105}},
    {"Label3", {8, 512, 41, 17}, "単勝", kBold12, kPaleGreen},
    {"Command2", {48, 512, 25, 17}, "1", kBold12},
    {"Command4", {144, 512, 25, 17}, "3", kBold12},
    {"Command5", {48, 528, 25, 17}, "4", kBold12},
    {"Command7", {144, 528, 25, 17}, "6", kBold12},
    {"Label4", {72, 512, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Label6", {168, 512, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Label9", {168, 528, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Label10", {224, 376, 73, 17}, "連勝単式", kBold12, kPaleGreen},
    {"Command8", {296, 376, 41, 17}, "1-2", kBold12},
    {"Label43", {336, 376, 41, 17}, "", std::nullopt, kWhite},
    {"Label11", {376, 376, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Command17", {296, 520, 41, 17}, "2-6", kBold12},
    {"Command18", {400, 376, 41, 17}, "3-1", kBold12},
    {"Label53", {440, 376, 41, 17}, "", std::nullopt, kWhite},
    {"Label21", {480, 376, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Command37", {504, 520, 41, 17}, "6-5", kBold12},
    {"Label72", {544, 520, 41, 17}, "", std::nullopt, kWhite},
    {"Label40", {584, 520, 25, 17}, "", std::nullopt, kBlack, kRed},
    {"Label42", {616, 376, 57, 17}, "COINS", kBold12, kYellow, kBlack},
    {"Label41", {624, 400, 49, 17}, "", std::nullopt, kBlack, kRed},
    {"Command39", {624, 480, 57, 25}, "ABOUT"},
    {"Command38", {624, 512, 57, 25}, "QUIT"},
    {"Command1", {160, 48, 497, 89}, "START", FontSpec{48, true, true}},
    {"Image1", {0, 192, 32, 32}},
    {"Image10", {0, 272, 32, 32}},
    {"Image33_0", {-33, -33, 32, 32}},
    {"Image38_4", {-33, -33, 32, 32}},
    {"Image31", {312, 80, 32, 32}},
    {"Image43", {200, 0, 18, 347}},
    {"Image44", {464, 0, 18, 347}},
};

// Each TEST_F builds its own window, so a resize or show in one test cannot leak into the next.
class MainWindowLayout : public ::testing::Test {
protected:
    static const PixmapSet& Pixmaps()
    {
        // Built on first use and kept until the program ends, so the pictures load once and
        // outlive each test's window.
        static const PixmapSet pixmaps(LoadPictures());
        return pixmaps;
    }

    // Members are built in this order, and a QWidget needs an existing QApplication, so app must
    // stay above window.
    QApplication& app = QtApp();
    MainWindow window{Pixmaps()};
};

TEST_F(MainWindowLayout, EveryControlStandsWhereTheLayoutPutsItWithItsLook)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.Name);
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(c.Name));
        ASSERT_NE(widget, nullptr);
        // Qt settles a widget's font and palette when it is polished, normally on first show. This
        // test never shows the window, so polishing is forced before they are read.
        widget->ensurePolished();
        EXPECT_EQ(widget->geometry(), c.Place);
        if (c.Caption) {
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_TRUE(label || button);
            EXPECT_EQ(label ? label->text() : button->text(), QString::fromUtf8(c.Caption));
        }
        if (c.Font) {
            EXPECT_EQ(widget->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.Font->Points);
            EXPECT_EQ(widget->font().bold(), c.Font->Bold);
            EXPECT_EQ(widget->font().italic(), c.Font->Italic);
        } else if (c.Caption) {
            EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont)) << "the window's font, not one of its own";
        }
        if (c.Back) {
            EXPECT_EQ(widget->palette().color(QPalette::Window), *c.Back);
        }
        if (c.Text) {
            EXPECT_EQ(widget->palette().color(QPalette::WindowText), *c.Text);
        }
    }
}

TEST_F(MainWindowLayout, ExactaControlsFillThreeColumnsOfTenInPairOrder)
{
    const char* captions[30] = {"1-2", "1-3", "1-4", "1-5", "1-6", "2-1", "2-3", "2-4", "2-5", "2-6",
                                "3-1", "3-2", "3-4", "3-5", "3-6", "4-1", "4-2", "4-3", "4-5", "4-6",
                                "5-1", "5-2", "5-3", "5-4", "5-6", "6-1", "6-2", "6-3", "6-4", "6-5"};
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(captions[k]);
        // Twips to pixels, 15 to one. k / 10 picks the column and k % 10 the row: k = 12 gives x =
        // (4440 + 1560) / 15 = 400 and y = (5640 + 480) / 15 = 408.
        const QPoint place((4440 + 1560 * (k / 10)) / 15, (5640 + 240 * (k % 10)) / 15);
        // Three number series run in step with k: k = 12 is Command20 with caption 3-4, odds in
        // Label55 and tally in Label23.
        auto* button = window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(8 + k));
        auto* odds = window.findChild<QLabel*>(QStringLiteral("Label%1").arg(43 + k));
        auto* tally = window.findChild<QLabel*>(QStringLiteral("Label%1").arg(11 + k));
        ASSERT_TRUE(button && odds && tally);
        EXPECT_EQ(button->text(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(button->pos(), place);
        EXPECT_EQ(odds->pos(), place + QPoint(40, 0));
        EXPECT_EQ(tally->pos(), place + QPoint(80, 0));
        // alignment() carries vertical flags too, so the mask keeps just the horizontal part for
        // the comparison.
        EXPECT_EQ(odds->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(tally->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

TEST_F(MainWindowLayout, WindowIsZelvaroWithFixedPlacesAndNoLayout)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelvaro"));
    EXPECT_EQ(window.size(), QSize(688, 548));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.layout(), nullptr);
    EXPECT_FALSE(window.isVisible());
    // Sizable: nothing pins the window's size.
    EXPECT_NE(window.minimumSize(), window.maximumSize());

    // Growing the window must leave its controls alone; a layout or resize handler that moved this
    // one would show here.
    window.resize(900, 700);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Command38"))->geometry(), QRect(624, 512, 57, 25));
}

TEST_F(MainWindowLayout, HiddenStartButtonAndSignalStayHidden)
{
    // A child of a hidden window reports isVisible() as false whatever its own state, so without
    // show() the hidden checks below would pass for nothing.
    window.show();
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Command1"))->isVisible());
    EXPECT_FALSE(window.findChild<ImageBox*>(QStringLiteral("Image31"))->shown());
    EXPECT_TRUE(window.findChild<ImageBox*>(QStringLiteral("Image1"))->shown());
    // The picture holders lie under the course and are never seen.
    for (const char* holder :
         {"Image2", "Image17", "Image30", "Image39", "Image42", "Image32_0", "Image32_6"}) {
        SCOPED_TRACE(holder);
        auto* box = window.findChild<QWidget*>(QString::fromLatin1(holder));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isVisible());
    }
}

TEST_F(MainWindowLayout, OnlyTheYellowButtonHasItsOwnBackColour)
{
    auto* yellow = window.findChild<QPushButton*>(QStringLiteral("Command6"));
    // Serves as the contrast: if the yellow came from the window's palette, both buttons would
    // have it and the second check would fail.
    auto* plain = window.findChild<QPushButton*>(QStringLiteral("Command5"));
    EXPECT_EQ(yellow->palette().color(QPalette::Button), kYellow);
    EXPECT_NE(plain->palette().color(QPalette::Button), kYellow);
    // The platform's look stays: no style sheet on any button.
    EXPECT_TRUE(yellow->styleSheet().isEmpty());
}

TEST_F(MainWindowLayout, TallyOddsAndCoinLabelsAreEmptyAndButtonsEnabledAtLoad)
{
    for (int n : {4, 9, 11, 40, 41, 43, 72}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text().isEmpty());
    }
    // Command1, the start button that stays hidden, is outside this range.
    for (int n = 2; n <= 39; ++n)
        EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(n))->isEnabled()) << n;
}

} // namespace
} // namespace zelvaro
