/*
 * Drives the whole shell with mouse clicks and a virtual clock, then compares what the widgets
 * show with fixed values or with the game's own Screen() and State(). Tests first run the 1500 ms
 * of the splash, because main() dereferences a window that does not exist before then; after that
 * they press buttons found by object name or advance the clock to a condition. Windows the shell
 * drops go by deferred deletion, so a test that expects one to be gone flushes those events first.
 */
#include "shell_fixture.h"

#include "shell/course_view.h"
#include "shell/race_card_grid.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScreen>

namespace zelvaro::testing {
namespace {

// Finds a label by object name at any depth under window, which must not be null. A label that is
// not found yields "<missing>", so the comparison fails with a readable value instead of a crash.
QString Text(const QWidget* window, const char* label)
{
    const auto* found = window->findChild<QLabel*>(QString::fromLatin1(label));
    return found ? found->text() : QStringLiteral("<missing>");
}

using ShellStartUp = ShellFixture;

TEST_F(ShellStartUp, SplashShowsFirstAndTheMainWindowAfter1500Ms)
{
    shell->start();
    ASSERT_NE(shell->splash(), nullptr);
    EXPECT_TRUE(shell->splash()->isVisible());
    EXPECT_EQ(shell->mainWindow(), nullptr);

    // One millisecond short of 1500 must still leave the splash alone; the next one brings the
    // main window.
    clock.Advance(1499);
    EXPECT_EQ(shell->mainWindow(), nullptr);

    clock.Advance(1);
    FlushDeletes();
    EXPECT_EQ(shell->splash(), nullptr);
    ASSERT_NE(shell->mainWindow(), nullptr);
    EXPECT_TRUE(main().isVisible());
    ASSERT_NE(shell->resultDialog(), nullptr);
    EXPECT_FALSE(shell->resultDialog()->isVisible());
    ASSERT_NE(shell->aboutBox(), nullptr);
    EXPECT_FALSE(shell->aboutBox()->isVisible());
    // Race 1 is prepared before the window first shows.
    EXPECT_EQ(Text(&main(), "Label41"), QStringLiteral("10"));
    EXPECT_EQ(Text(&main(), "Label4"), QStringLiteral("0"));
    EXPECT_FALSE(Text(&main(), "Label43").isEmpty());
    EXPECT_EQ(main().grid()->item(1, 0)->text(), QStringLiteral("1号艇"));
}

TEST_F(ShellStartUp, WindowsArePlacedByTheCentringRule)
{
    shell->start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Dividing by 2.0 keeps the half for lround: a window 688 wide on a screen 1025 wide leaves
    // 337, and 168.5 rounds to 169, where integer division would give 168.
    const auto centred = [&](const QWidget* w) {
        return QPoint(static_cast<int>(std::lround((screen.width() - w->width()) / 2.0)),
                      static_cast<int>(std::lround((screen.height() - w->height()) / 2.0)));
    };
    EXPECT_EQ(shell->splash()->pos(), centred(shell->splash()));

    // The main window is centred only across the screen; its top edge sits at 0.
    clock.Advance(1500);
    // Offscreen windows have no frame, so inner and outer sizes agree.
    EXPECT_EQ(main().pos(), QPoint(static_cast<int>(std::lround((screen.width() - 688) / 2.0)), 0));
    EXPECT_EQ(shell->resultDialog()->pos(), centred(shell->resultDialog()));
    Click(Child<QPushButton>(&main(), "Command39"));
    EXPECT_EQ(shell->aboutBox()->pos(), centred(shell->aboutBox()));
}

using ShellAbout = ShellFixture;

TEST_F(ShellAbout, AboutShowsTheBoxWithTheCountdownAndItsOkHidesIt)
{
    StartToMainWindow();
    clock.Advance(1000);
    Click(Child<QPushButton>(&main(), "Command39"));
    ASSERT_TRUE(shell->aboutBox()->isVisible());
    EXPECT_EQ(Text(shell->aboutBox(), "Label9").toStdString(), screen().About.CountdownLine);
    EXPECT_FALSE(screen().About.CountdownLine.empty());

    // A second press while the box is open leaves it open; the button does not toggle.
    Click(Child<QPushButton>(&main(), "Command39"));
    EXPECT_TRUE(shell->aboutBox()->isVisible());

    // The open box must keep following the countdown, not hold the line it had when it opened.
    clock.Advance(1000);
    EXPECT_EQ(Text(shell->aboutBox(), "Label9").toStdString(), screen().About.CountdownLine);

    Click(Child<QPushButton>(shell->aboutBox(), "Command1"));
    EXPECT_FALSE(shell->aboutBox()->isVisible());
    EXPECT_NE(shell->aboutBox(), nullptr);
}

TEST_F(ShellAbout, TitleBarCloseHidesTheBoxAsOkDoes)
{
    StartToMainWindow();
    Click(Child<QPushButton>(&main(), "Command39"));
    shell->aboutBox()->close();
    EXPECT_FALSE(shell->aboutBox()->isVisible());
    EXPECT_FALSE(screen().About.Visible);
}

using ShellQuit = ShellFixture;

TEST_F(ShellQuit, NoChangesNothingAndYesEndsTheProgram)
{
    StartToMainWindow();
    // One coin is spent first so that No has something to preserve: 9 coins, not a fresh 10.
    Click(Child<QPushButton>(&main(), "Command2"));
    Click(Child<QPushButton>(&main(), "Command38"));
    QMessageBox* box = shell->quitBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("このゲ－ムを終了しますか？"));

    Click(box->button(QMessageBox::No));
    // box is dangling after this flush, so the second question further down asks quitBox() again.
    FlushDeletes();
    EXPECT_EQ(shell->quitBox(), nullptr);
    EXPECT_FALSE(shell->ended());
    EXPECT_EQ(Text(&main(), "Label41"), QStringLiteral("9"));
    EXPECT_TRUE(Child<QPushButton>(&main(), "Command2")->isEnabled());
    // A copy, since the game's own string changes as the clock runs.
    const std::string before = screen().About.CountdownLine;
    clock.Advance(1000);
    EXPECT_NE(screen().About.CountdownLine, before) << "the countdown goes on";

    Click(Child<QPushButton>(&main(), "Command38"));
    Click(shell->quitBox()->button(QMessageBox::Yes));
    EXPECT_TRUE(shell->ended());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(shell->aboutBox()->isVisible());
    EXPECT_FALSE(shell->resultDialog()->isVisible());
    EXPECT_EQ(clock.NextDue(), -1) << "no timer fires again";

    // Nothing the windows still send reaches the game.
    Click(Child<QPushButton>(&main(), "Command3"));
    EXPECT_EQ(screen().Main.WinTally[2], "0");
}

TEST_F(ShellQuit, TitleBarCloseOfTheMainWindowAsksTheQuitQuestion)
{
    StartToMainWindow();
    // The close request is refused: the window stays and the question decides, as it does after
    // QUIT.
    main().close();
    EXPECT_TRUE(main().isVisible());
    ASSERT_NE(shell->quitBox(), nullptr);
    EXPECT_TRUE(shell->quitBox()->isVisible());
}

using ShellBets = ShellFixture;

TEST_F(ShellBets, EachBetButtonRaisesItsOwnTallyAndSpendsACoin)
{
    struct Case {
        const char* Button;
        const char* Tally;
    };
    // Six of the 36 bet buttons, Command2 to Command37. The tally's number is 2 above the button's
    // for Command2 and Command7 but 3 above for the other four, so one offset does not serve them
    // all.
    const Case cases[] = {
        {"Command2", "Label4"},   {"Command7", "Label9"},   {"Command8", "Label11"},
        {"Command17", "Label20"}, {"Command18", "Label21"}, {"Command37", "Label40"},
    };
    StartToMainWindow();
    int coins = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        Click(Child<QPushButton>(&main(), c.Button));
        EXPECT_EQ(Text(&main(), c.Tally), QStringLiteral("1"));
        EXPECT_EQ(Text(&main(), "Label41"), QString::number(--coins));
    }
    Click(Child<QPushButton>(&main(), "Command2"));
    EXPECT_EQ(Text(&main(), "Label4"), QStringLiteral("2"));
    EXPECT_EQ(Text(&main(), "Label5"), QStringLiteral("0"));
}

TEST_F(ShellBets, BetWithNoCoinsLeftShowsTheRefusal)
{
    StartToMainWindow();
    // Ten presses spend the ten starting coins exactly. Reaching 0 raises no box; only the
    // eleventh press, which has nothing to spend, does.
    for (int i = 0; i < 10; ++i)
        Click(Child<QPushButton>(&main(), "Command8"));
    EXPECT_EQ(Text(&main(), "Label41"), QStringLiteral("0"));
    EXPECT_EQ(shell->noCoinsBox(), nullptr);

    Click(Child<QPushButton>(&main(), "Command8"));
    QMessageBox* box = shell->noCoinsBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("コインがありません。"));
    EXPECT_EQ(Text(&main(), "Label11"), QStringLiteral("10"));

    Click(box->button(QMessageBox::Ok));
    FlushDeletes();
    EXPECT_EQ(shell->noCoinsBox(), nullptr);
    EXPECT_EQ(Text(&main(), "Label41"), QStringLiteral("0"));
}

TEST_F(ShellBets, BettingClosesWhenTheCountdownEnds)
{
    StartToMainWindow();
    // Betting lasts 24 ticks of one second: still open after 23, closed at the 24th.
    clock.Advance(23 * 1000);
    EXPECT_TRUE(Child<QPushButton>(&main(), "Command2")->isEnabled());
    clock.Advance(1000);
    for (int n = 2; n <= 37; ++n)
        EXPECT_FALSE(main().betButton(n)->isEnabled()) << n;
    EXPECT_TRUE(main().course()->signal()->shown());

    // The race starts at the signal's first tick and locks QUIT and ABOUT.
    clock.Advance(250);
    EXPECT_FALSE(Child<QPushButton>(&main(), "Command38")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(&main(), "Command39")->isEnabled());
    EXPECT_EQ(main().status()->text().toStdString(), screen().Main.Status);
}

using ShellRace = ShellFixture;

TEST_F(ShellRace, WholeRaceOpensAModalResultAndItsOkPreparesRaceTwo)
{
    StartToMainWindow();
    Click(Child<QPushButton>(&main(), "Command2"));
    // The run covers the countdown, the signal and the race in virtual time; the limit keeps a
    // race that never finishes from hanging the test.
    ASSERT_TRUE(RunToResult());
    ResultDialog* dialog = shell->resultDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(Text(dialog, "Label1").toStdString(), screen().Result.Heading);
    EXPECT_EQ(Text(dialog, "Label2").toStdString(), screen().Result.Winner);
    EXPECT_FALSE(screen().Result.Heading.empty());

    Click(Child<QPushButton>(dialog, "Command1"));
    FlushDeletes();
    EXPECT_EQ(shell->resultDialog(), nullptr);
    EXPECT_EQ(shell->game().State().RaceNumber, 2);
    EXPECT_TRUE(Child<QPushButton>(&main(), "Command2")->isEnabled());
    EXPECT_EQ(Text(&main(), "Label4"), QStringLiteral("0"));
    EXPECT_EQ(Text(&main(), "Label41").toStdString(), std::to_string(shell->game().State().Purse.Coins));

    // Race 2's dialog is a new one, centred again; closing it answers as OK does.
    ASSERT_TRUE(RunToResult(120000));
    ResultDialog* second = shell->resultDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    second->close();
    EXPECT_EQ(shell->game().State().RaceNumber, 3);
}

TEST_F(ShellRace, EmptyPurseAfterSettlementEndsWithGameOver)
{
    StartToMainWindow();
    // No bet has been placed, so settlement has nothing to pay and the purse stays at 0. render()
    // is called by hand because this change bypasses the clicks and ticks that otherwise redraw.
    shell->game().MutableState().Purse.Coins = 0;
    shell->render();
    ASSERT_TRUE(RunToResult());
    Click(Child<QPushButton>(shell->resultDialog(), "Command1"));
    QMessageBox* box = shell->gameOverBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("GAMEOVER"));
    EXPECT_TRUE(shell->resultDialog()->isVisible()) << "the dialog stays under the box";
    EXPECT_EQ(shell->game().State().RaceNumber, 1);

    Click(box->button(QMessageBox::Ok));
    EXPECT_TRUE(shell->ended());
    EXPECT_FALSE(main().isVisible());
}

using ShellCourse = ShellFixture;

TEST_F(ShellCourse, BoatsAndWakeMarksStandWhereTheRaceHasThem)
{
    StartToMainWindow();
    ASSERT_TRUE(
        clock.AdvanceUntil([this] { return shell->game().State().Progress.Boats[6].Leg >= 3; }, 60000));
    const RaceProgress& progress = shell->game().State().Progress;
    for (int lane = 1; lane <= kLanes; ++lane) {
        SCOPED_TRACE(lane);
        const BoatState& boat = progress.Boats[lane];
        ImageBox* box = main().course()->boat(lane);
        // The game's units are 15 to the pixel, so a Left of 1500 puts the box at x 100.
        EXPECT_EQ(box->pos(), QPoint(std::lround(boat.Left / 15), std::lround(boat.Top / 15)));
        for (int mark = 0; mark < kWakeMarks; ++mark) {
            EXPECT_EQ(main().course()->mark(lane, mark)->pos(),
                      QPoint(std::lround(boat.Wake[mark].Left / 15), std::lround(boat.Wake[mark].Top / 15)));
            // Equal cache keys mean the pixmaps share one image, so each mark must show the very
            // picture held by Image42, not a lookalike.
            EXPECT_EQ(main().course()->mark(lane, mark)->pixmap().cacheKey(),
                      Child<ImageBox>(&main(), "Image42")->pixmap().cacheKey());
        }
    }
}

TEST_F(ShellCourse, EachBoatShowsItsLanesPictureForItsHeading)
{
    StartToMainWindow();
    // Holders per lane in heading order: right, up, left, down.
    const char* holders[kLanes + 1][4] = {{},
                                          {"Image3", "Image4", "Image5", "Image2"},
                                          {"Image13", "Image12", "Image11", "Image14"},
                                          {"Image17", "Image16", "Image15", "Image18"},
                                          {"Image21", "Image20", "Image19", "Image22"},
                                          {"Image25", "Image24", "Image23", "Image26"},
                                          {"Image29", "Image28", "Image27", "Image30"}};
    // Looks up the holder by lane and by the boat's Picture, used as an index from 0 to 3: lane 2
    // with value 2 must show the picture of Image11. Row 0 of the table is empty because lanes
    // count from 1.
    const auto check = [&] {
        for (int lane = 1; lane <= kLanes; ++lane) {
            const auto heading = static_cast<std::size_t>(shell->game().State().Progress.Boats[lane].Picture);
            EXPECT_EQ(main().course()->boat(lane)->pixmap().cacheKey(),
                      Child<ImageBox>(&main(), holders[lane][heading])->pixmap().cacheKey())
                << "lane " << lane << " heading " << heading;
        }
    };
    check();
    // Lane 1's legs are met in rising order, as the clock only runs forward. All six boats are
    // compared at each stop, whatever leg the others are on.
    for (int leg = 2; leg <= 5; ++leg) {
        ASSERT_TRUE(
            clock.AdvanceUntil([&] { return shell->game().State().Progress.Boats[1].Leg == leg; }, 90000));
        check();
    }
}

TEST_F(ShellCourse, FlagLinesLieOverTheBoatsAndTheBoatsOverTheWakeMarks)
{
    StartToMainWindow();
    const QObjectList& order = main().course()->children(); // back to front
    const auto place = [&](const QWidget* w) { return order.indexOf(w); };
    CourseView* course = main().course();
    // These widgets are siblings, so their order in children() is their stacking order. Each
    // lane's marks are compared with boat 1, since a wake must also lie under another lane's boat.
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int mark = 0; mark < kWakeMarks; ++mark)
            EXPECT_LT(place(course->mark(lane, mark)), place(course->boat(1)));
        EXPECT_LT(place(course->boat(lane)), place(course->leftFlag()));
        EXPECT_LT(place(course->boat(lane)), place(course->rightFlag()));
    }
}

// Counts what a widget repaints.
class PaintCounter final : public QObject {
public:
    // The filter sees only events sent to watched itself, not to its children, so each widget of
    // interest needs its own counter.
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }

    int Paints = 0;
    qint64 Area = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            // The region's rectangles do not overlap, so their sum is the area really repainted; a
            // bounding rectangle would also count the gaps between boats.
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                Area += qint64(rect.width()) * rect.height();
        }
        // False lets the event through, so the widget still paints as usual.
        return false;
    }
};

TEST_F(ShellCourse, RaceTickRepaintsOnlyAroundWhatMoved)
{
    StartToMainWindow();
    ASSERT_TRUE(clock.AdvanceUntil(
        [this] {
            // 28500 ms is the splash, the betting and three seconds more, which puts the check
            // past the close of betting while lane 1 is still on leg 1.
            return shell->game().State().Progress.Boats[1].Leg == 1 && clock.Now() > 1500 + 24000 + 3000;
        },
        60000));
    // Paints left over from the run-up are delivered before the counters exist, so only the next
    // 65 ms are counted.
    QCoreApplication::processEvents();
    PaintCounter window(&main());
    PaintCounter course(main().course());
    // The table paints its cells into its viewport, so that is the widget to watch.
    PaintCounter grid(main().grid()->viewport());

    clock.Advance(65);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Paints, 0) << "the panel behind the controls is not repainted";
    EXPECT_EQ(grid.Paints, 0);
    EXPECT_GT(course.Paints, 0);
    // A quarter of 689 by 345 is 59426 pixels, so one full repaint of that area would already
    // fail.
    EXPECT_LT(course.Area, 689 * 345 / 4) << "only the places the boats and marks left and took";
}

using ShellNumbers = ShellFixture;

// Where the label draws its text: its contents, less half an "x" on the side
// it aligns to when it has a frame and no indent of its own.
int DrawingRoom(const QLabel& label)
{
    // With an "x" 6 pixels wide, contents of 50 leave 47 for a framed label aligned left or right,
    // and the full 50 for a centred one.
    const QFontMetrics metrics(label.font());
    const int indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment sides = label.alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label.contentsRect().width() - (sides ? indent : 0);
}

TEST_F(ShellNumbers, LongOddsCoinsAndTalliesShowWholeAndOrdinaryOddsKeepThePlainFont)
{
    // Lane 1 at 6.5, lane 2 at 11 and lane 3 at 5.5 (so "2-3" is 13.75), lane 5 the special racer.
    draws.QueueLane(1, 1, 3, 4);
    draws.QueueLane(1, 2, 4, 5);
    draws.QueueLane(1, 1, 4, 5);
    draws.QueueLane(1, 2, 5, 5);
    draws.QueueLane(77, 3, 2, 2);
    draws.QueueLane(1, 2, 5, 5);
    // The draws are queued before this call because race 1's card is drawn on the way to the main
    // window.
    StartToMainWindow();
    ASSERT_EQ(main().grid()->item(1, 5)->text(), QStringLiteral("6.5"));
    ASSERT_EQ(main().grid()->item(5, 5)->text(), QStringLiteral("2015"));

    struct Shown {
        const char* Label;
        const char* Text;
        bool Plain = false; // needs no narrowing: the window's own font
        // When set, a press of "1" on a tally of 999 first leaves this many coins.
        std::int64_t CoinsAfter = 0;
    };
    // An exacta shows the first boat's odds plus half the second's: 5-1 is 2015 + 6.5 / 2 =
    // 2018.25, and 1-5 is 6.5 + 2015 / 2 = 1014. The row order matters: the 1000 on Label4 is left
    // there by the press made for the row above it.
    const Shown cases[] = {
        {"Label63", "2018.25"},     // 5-1
        {"Label46", "1014"},        // 1-5
        {"Label64", "2020.5"},      // 5-2
        {"Label49", "13.75", true}, // 2-3
        {"Label41", "1234567", false, 1234567},
        {"Label4", "1000"},
        {"Label41", "123456789", false, 123456789},
        {"Label41", "42", true, 42}, // narrowed before, plain again
    };
    const QFont plain = main().font();
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::string(c.Label) + " " + c.Text);
        // The values are set one step short and a real bet finishes them: for 1234567 the purse is
        // set to 1234568, and the press takes one coin, lifts the tally from 999 to 1000 and
        // redraws both labels.
        if (c.CoinsAfter > 0) {
            shell->game().MutableState().Purse.Coins = c.CoinsAfter + 1;
            shell->game().MutableState().Tallies.Win[1] = 999;
            Click(Child<QPushButton>(&main(), "Command2"));
        }
        const auto* label = Child<QLabel>(&main(), c.Label);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->text(), QString::fromLatin1(c.Text));
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), DrawingRoom(*label));
        // Size and family must match the window's font even for long texts, so the narrowing has
        // to come from another font property.
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), plain.pointSizeF());
        EXPECT_EQ(label->font().family(), plain.family());
        if (c.Plain) {
            // Whole-font equality also proves that no narrowing is left over from the longer
            // number Label41 showed before.
            EXPECT_EQ(label->font(), plain);
        }
    }
}

using ShellLook = ShellFixture;

TEST_F(ShellLook, PanelIsMagentaAndTheCourseWaterRunsToTheBoxEdges)
{
    StartToMainWindow();
    const QImage shot = main().grab().toImage();
    // The samples below are absolute pixel positions, so a grab of another size stops the test
    // here.
    ASSERT_EQ(shot.size(), QSize(688, 548));
    const QColor magenta(255, 0, 255);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(shot.pixelColor(2, 372), magenta);   // between the status line and the race card
    EXPECT_EQ(shot.pixelColor(300, 545), magenta); // under the exacta block
    EXPECT_EQ(shot.pixelColor(600, 40), blue);     // open water
    EXPECT_EQ(shot.pixelColor(687, 100), blue);    // the box's margin past the course picture
    EXPECT_EQ(shot.pixelColor(100, 343), blue);
    EXPECT_EQ(shot.pixelColor(300, 360), QColor(0, 0, 0)); // the status line
}

} // namespace
} // namespace zelvaro::testing
