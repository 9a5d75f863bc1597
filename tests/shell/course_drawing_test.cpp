/*
 * Renders made-up scenes through the real course widget and compares pixels to learn what lies
 * over what. The fixture copies the main window's view into scene and clears boats and marks off
 * it, so a test places just the pictures it needs. Stacking is read by drawing the upper picture
 * alone and then both together. The repaint test compares what partial repaints leave in the
 * window with a complete drawing of the same scene.
 */
#include "common/layout.h"
#include "shell/course_view.h"
#include "shell/main_window.h"
#include "shell_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace zelvaro::testing {
namespace {

// What the course draws where its pictures overlap, read from rendered pixels.
class CourseDrawing : public ShellFixture {
protected:
    void SetUp() override
    {
        StartToMainWindow();
        scene = screen().Main;
        for (int lane = 1; lane <= kLanes; ++lane)
            MoveAway(lane);
    }

    void MoveAway(int lane)
    {
        BoatView& boat = scene.Boats[lane];
        // Positions are in twips, 15 to a pixel: -2000 is 133 pixels outside, farther than a
        // 32-pixel picture reaches.
        boat.Left = -2000;
        boat.Top = -2000;
        for (WakeMark& mark : boat.Wake)
            mark = {-2000, -2000};
    }

    QImage Render()
    {
        CourseView* course = main().course();
        course->render(scene);
        // grab paints the whole widget afresh, whatever is marked as changed. One format for all
        // images lets pixels be compared directly.
        return course->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the window holds once the course has repainted the places it
    // marked as changed, and nothing else.
    QImage OnScreen()
    {
        CourseView* course = main().course();
        course->render(scene);
        // Lets the pending paint events run; without it the window would still hold the previous
        // scene.
        QCoreApplication::processEvents();
        // grabWindow counts from the window's corner, so the course's place in the window is
        // needed.
        const QPoint at = course->mapTo(course->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(course->window()->winId(), at.x(), at.y(), course->width(), course->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The pixels of rect where over differs from under.
    static int CountDiffering(const QImage& over, const QImage& under, const QRect& rect)
    {
        // QRect's bottom and right are the last row and column inside, hence <=. The rectangle
        // must lie within both images.
        int differing = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                differing += over.pixel(x, y) != under.pixel(x, y);
        return differing;
    }

    // Wherever top alone covers the background, both together show top.
    static void ExpectOnTop(const QImage& together, const QImage& topAlone, const QImage& background,
                            const QRect& rect)
    {
        // Guards against an empty check: if topAlone showed nothing in rect, no pixel would be
        // compared and the test would pass.
        int covered = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (topAlone.pixel(x, y) == background.pixel(x, y))
                    continue;
                ++covered;
                ASSERT_EQ(together.pixel(x, y), topAlone.pixel(x, y)) << "at " << x << ", " << y;
            }
        }
        EXPECT_GT(covered, 0);
    }

    // A copy of the view: changes here reach the course through render, not the game's state.
    MainWindowView scene;
};

TEST_F(CourseDrawing, FlagLineCordAndPennantsCoverABoatPassingUnderIt)
{
    // Above the marks the course is plain water but for the left flag line at 200 px.
    const QImage flagAlone = Render();
    // Render draws the flag line even with the boats away, so the bare background has to be made
    // by hand.
    QImage water(flagAlone.size(), QImage::Format_RGB32);
    water.fill(QColor(0, 0, 255));
    scene.Boats[1].Left = 2850;
    scene.Boats[1].Top = 1500;
    const QImage together = Render();
    // 2850 / 15 = 190 and 1500 / 15 = 100, so the boat spans columns 190 to 221 and the line at
    // 200 crosses it.
    const QRect boat(190, 100, 32, 32);

    ExpectOnTop(together, flagAlone, water, boat);
    // The white cord (columns 3 and 4 of the line) runs over the boat's middle.
    for (int y = boat.top(); y <= boat.bottom(); ++y)
        EXPECT_EQ(QColor(together.pixel(203, y)), QColor(Qt::white)) << "row " << y;
    // Beside the flag line the boat shows.
    EXPECT_GT(CountDiffering(together, flagAlone, QRect(190, 100, 10, 32)), 20);
}

TEST_F(CourseDrawing, BoatCoversAWakeMarkUnderIt)
{
    const QImage water = Render();
    const QRect place(6000 / 15, 4400 / 15, 32, 32);

    scene.MarkPictures[2] = MarkPicture::Spray;
    scene.Boats[2].Wake[0] = {6000, 4400};
    const QImage markAlone = Render();
    // Takes the mark off again, so that the next picture holds the boat alone.
    MoveAway(2);
    scene.Boats[2].Left = 6000;
    scene.Boats[2].Top = 4400;
    const QImage boatAlone = Render();
    scene.Boats[2].Wake[0] = {6000, 4400};
    const QImage together = Render();

    ExpectOnTop(together, boatAlone, water, place);
    // Spray shows through where the boat's picture is transparent.
    int sprayShowing = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            sprayShowing += boatAlone.pixel(x, y) == water.pixel(x, y) &&
                            markAlone.pixel(x, y) != water.pixel(x, y) &&
                            together.pixel(x, y) == markAlone.pixel(x, y);
    EXPECT_GT(sprayShowing, 10);
}

TEST_F(CourseDrawing, RepaintingOnlyWhatChangedLeavesNoTrailsAndNothingStale)
{
    ASSERT_TRUE(main().isVisible());
    // Brings the window up to date with the cleared scene, so that the first step has just its own
    // change to repaint.
    OnScreen();
    // The course picture: the box's last row and column lie under the window's
    // edge and the status line.
    const QRect picture(0, 0, 685, 343);
    const std::vector<CourseItem> laidOut = scene.Stacking;
    // The steps build on one another: each changes the scene the one before left, so old places
    // have to be cleared as well as new ones drawn.
    const struct {
        const char* Change;
        std::function<void(MainWindowView&)> Apply;
    } steps[] = {
        {"boat under the flag line",
         [](MainWindowView& s) {
             s.Boats[1].Left = 2850;
             s.Boats[1].Top = 1500;
         }},
        {"boat a tick on", [](MainWindowView& s) { s.Boats[1].Left += 90; }},
        {"boat turns", [](MainWindowView& s) { s.Boats[1].Picture = Heading::Down; }},
        {"boat leaves",
         [](MainWindowView& s) {
             s.Boats[1].Left = -2000;
             s.Boats[1].Top = -2000;
         }},
        {"mark laid",
         [](MainWindowView& s) {
             s.Boats[2].Wake[0] = {6000, 4400};
         }},
        {"mark turns to spray", [](MainWindowView& s) { s.MarkPictures[2] = MarkPicture::Spray; }},
        {"boat over the mark",
         [](MainWindowView& s) {
             // 6030 against the mark's 6000 puts the boat 2 pixels to the right, overlapping the
             // mark.
             s.Boats[2].Left = 6030;
             s.Boats[2].Top = 4400;
         }},
        {"mark picked up",
         [](MainWindowView& s) {
             s.Boats[2].Wake[0] = {kParkedMark, kParkedMark};
         }},
        {"signal shows", [](MainWindowView& s) { s.SignalVisible = true; }},
        {"signal ticks", [](MainWindowView& s) { s.SignalPicture = 3; }},
        {"signal hides", [](MainWindowView& s) { s.SignalVisible = false; }},
        {"boat under the other flag line",
         [](MainWindowView& s) {
             s.Boats[3].Left = 6900;
             s.Boats[3].Top = 1500;
         }},
        {"flag lines sent to the back",
         [&](MainWindowView& s) {
             s.Stacking = laidOut;
             // Rotating in reverse moves the last two items to the front in their old order: a b c
             // d e becomes d e a b c.
             std::rotate(s.Stacking.rbegin(), s.Stacking.rbegin() + 2, s.Stacking.rend());
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Change);
        step.Apply(scene);
        const QImage shown = OnScreen();
        const QImage whole = main().course()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(CountDiffering(shown, whole, picture), 0);
    }
}

} // namespace
} // namespace zelvaro::testing
