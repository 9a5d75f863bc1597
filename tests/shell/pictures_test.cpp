/*
 * Checks the loaded picture set pixel by pixel: sizes, transparent ground, colours, symmetry and
 * the shapes of course, boats, clock, flags, spray, wake and water. One set is loaded on first use
 * and read by all the tests. Small helpers turn raw pixels into values that are easy to compare:
 * ExtentOf gives the bounding box of matching pixels, while Row and Column feed Runs, which gives
 * stretches of one colour. Several tests add up the mismatches over a picture and compare the
 * total with zero, so one bad drawing gives one failure and not hundreds.
 */
#include "shell/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zelvaro {
namespace {

// qRgb sets alpha to 255, so a comparison with these constants also demands a fully opaque pixel.
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kPink = qRgb(255, 0, 127);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);

// Indexed by lane number from 1; slot 0 is filler that the loops here do not read. Lane 1 is cyan,
// the colour the other lanes replace, and lane 3 is red.
constexpr PerLane<QRgb> kLaneColour{0, kCyan, kBlack, kRed, qRgb(0, 0, 128), kYellow, qRgb(0, 255, 0)};
constexpr Heading kHeadings[] = {Heading::Right, Heading::Up, Heading::Left, Heading::Down};

const PictureSet& Pictures()
{
    static const PictureSet set = LoadPictures();
    return set;
}

// Tests alpha alone, since the colour bits of a transparent pixel carry no meaning. A
// half-transparent pixel does not count as clear and then fails the comparisons with opaque
// colours.
bool Clear(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

// Inclusive pixel bounds. The defaults are inside out, so the first matching pixel replaces all
// four. If nothing matches they stay that way (Right = -1), which cannot equal the box of a real
// shape.
struct Box {
    int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
    bool operator==(const Box&) const = default;
};

// Lets GoogleTest print both boxes in words when an EXPECT_EQ on them fails.
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << "columns " << box.Left << "-" << box.Right << ", rows " << box.Top << "-" << box.Bottom;
}

// The area must lie within the image, because each of its pixels is read. QRect's right() and
// bottom() are the last column and row inside it, hence <= in the loops. The result is in image
// coordinates, not relative to the area.
Box ExtentOf(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& counts)
{
    Box box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!counts(image.pixel(x, y)))
                continue;
            box.Left = std::min(box.Left, x);
            box.Right = std::max(box.Right, x);
            box.Top = std::min(box.Top, y);
            box.Bottom = std::max(box.Bottom, y);
        }
    }
    return box;
}

Box OpaqueExtent(const QImage& image)
{
    return ExtentOf(image, image.rect(), [](QRgb p) { return !Clear(p); });
}

struct Stretch {
    int Start;
    int End; // inclusive
    QRgb Colour;
};

// Runs of one colour along a row or a column, transparent or listed ground skipped.
std::vector<Stretch> Runs(const std::vector<QRgb>& line, const std::set<QRgb>& ground = {})
{
    std::vector<Stretch> runs;
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
        const QRgb p = line[static_cast<std::size_t>(i)];
        // Skipped pixels still use up an index, so they split a run: red, red, clear, red gives
        // 0-1 and 3-3.
        if (Clear(p) || ground.count(p))
            continue;
        // A run grows only when it ended on the pixel just before and has the same colour, so two
        // colours that touch become two runs.
        if (!runs.empty() && runs.back().End == i - 1 && runs.back().Colour == p)
            runs.back().End = i;
        else
            runs.push_back({i, i, p});
    }
    return runs;
}

std::vector<QRgb> Row(const QImage& image, int y, int from = 0, int to = -1)
{
    // Clear padding for the columns before from keeps index equal to image column. With from =
    // 156, entries 0 to 155 are skipped by Runs and the first run can start at 156, not at 0.
    std::vector<QRgb> line(static_cast<std::size_t>(from), qRgba(0, 0, 0, 0));
    // A negative to means up to the last column; otherwise to is itself included.
    for (int x = from; x <= (to < 0 ? image.width() - 1 : to); ++x)
        line.push_back(image.pixel(x, y));
    return line;
}

std::vector<QRgb> Column(const QImage& image, int x)
{
    std::vector<QRgb> line;
    for (int y = 0; y < image.height(); ++y)
        line.push_back(image.pixel(x, y));
    return line;
}

// Where the image differs from the expected one, as a short message.
std::string FirstDifference(const QImage& actual, const QImage& expected)
{
    // Must come first: the loops take their limits from actual, so a smaller expected image would
    // be read outside its bounds.
    if (actual.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "first at column " + std::to_string(x) + ", row " + std::to_string(y);
        }
    }
    return {};
}

TEST(PictureSet, EveryPictureHasItsPixelSize)
{
    const PictureSet& set = Pictures();
    // Holds the image by reference, which works because the pictures live in the static set and
    // outlast this list.
    struct Case {
        const char* name;
        const QImage& image;
        QSize size;
    };
    std::vector<Case> cases = {
        {"course", set.Course, {685, 343}},
        {"spray", set.Spray, {32, 32}},
        {"wake", set.Wake, {32, 32}},
        {"left flag", set.LeftFlag, {18, 307}},
        {"right flag", set.RightFlag, {18, 307}},
        {"icon", set.Icon, {32, 32}},
        {"splash water", set.SplashWater, {174, 174}},
    };
    for (const QImage& frame : set.Clock)
        cases.push_back({"clock frame", frame, {32, 32}});
    // Lanes count from 1, so the last one is kLanes itself.
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (Heading heading : kHeadings)
            cases.push_back({"boat", set.Boat(lane, heading), {32, 32}});
    }
    for (const Case& c : cases) {
        EXPECT_FALSE(c.image.isNull()) << c.name;
        EXPECT_EQ(c.image.size(), c.size) << c.name;
    }
}

TEST(PictureSet, CourseAndSplashWaterAreOpaqueAndTheRestStandOnAClearGround)
{
    const PictureSet& set = Pictures();
    // Stronger than looking at pixels: the image format itself must have no alpha channel.
    EXPECT_FALSE(set.Course.hasAlphaChannel());
    EXPECT_FALSE(set.SplashWater.hasAlphaChannel());
    for (const QImage* image : {&set.Spray, &set.Wake, &set.LeftFlag, &set.RightFlag, &set.Icon,
                                &set.Clock[0], &set.Boat(1, Heading::Up), &set.Boat(1, Heading::Down)})
        EXPECT_TRUE(Clear(image->pixel(0, 0)));
}

TEST(PictureSet, IconIsLaneThreeFacingRight)
{
    const PictureSet& set = Pictures();
    EXPECT_EQ(FirstDifference(set.Icon, set.Boat(3, Heading::Right)), "");
}

// The course: blue water, two cones and the rope of floats between them.
struct Cone {
    int Left, Top;
};
constexpr Cone kCones[] = {{135, 154}, {521, 153}};
// Both corner points belong to the rectangle, making it 365 columns by 5 rows. It ends at column
// 520, right beside the second cone, and starts two blue columns after the first.
const QRect kRopeArea(QPoint(156, 172), QPoint(520, 176));

TEST(Course, IsPureBlueAwayFromTheMarksAndTheRope)
{
    const QImage& course = Pictures().Course;
    int strays = 0;
    for (int y = 0; y < course.height(); ++y) {
        for (int x = 0; x < course.width(); ++x) {
            const QPoint at(x, y);
            // A pixel is excused if it lies in the rope's strip or in either cone's box; the
            // others must be exactly blue.
            bool marked = kRopeArea.contains(at);
            for (const Cone& cone : kCones)
                marked = marked || QRect(cone.Left, cone.Top, 19, 24).contains(at);
            if (!marked && course.pixel(at) != kBlue)
                ++strays;
        }
    }
    EXPECT_EQ(strays, 0);
}

TEST(Course, ConesStandInTheirBoxesRedAndWhiteBandedRedAtTheFoot)
{
    const QImage& course = Pictures().Course;
    for (const Cone& cone : kCones) {
        const QRect box(cone.Left, cone.Top, 19, 24);
        SCOPED_TRACE(cone.Left);
        // The search area is three pixels larger on each side than the box, so red or white
        // spilling over widens the extent and fails. The rope reaches into this margin, but its
        // yellow is not counted.
        EXPECT_EQ(
            ExtentOf(course, box.adjusted(-3, -3, 3, 3), [](QRgb p) { return p == kRed || p == kWhite; }),
            (Box{box.left(), box.top(), box.right(), box.bottom()}));
        std::set<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                colours.insert(course.pixel(x, y));
        }
        EXPECT_EQ(colours, (std::set<QRgb>{kBlue, kRed, kWhite}));

        // Down the middle: a red tip, then white, red, white and a red foot.
        std::vector<QRgb> middle;
        // Column 9 is the centre of the 19. Indexes count from the top of the box, so the foot
        // ends at 23. No ground is given to Runs, so a blue pixel here would add a band and break
        // the count of five.
        for (int y = box.top(); y <= box.bottom(); ++y)
            middle.push_back(course.pixel(cone.Left + 9, y));
        const std::vector<Stretch> bands = Runs(middle);
        ASSERT_EQ(bands.size(), 5U);
        for (std::size_t i = 0; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].Colour, i % 2 == 0 ? kRed : kWhite) << i;
        EXPECT_EQ(bands.front().Start, 0);
        EXPECT_EQ(bands.back().End, 23);

        // Narrow at the tip, the full width at the foot.
        const auto width = [&](int row) {
            int n = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                n += course.pixel(x, box.top() + row) != kBlue;
            return n;
        };
        EXPECT_EQ(width(0), 1);
        EXPECT_EQ(width(23), 19);
        for (int row = 1; row < 24; ++row)
            EXPECT_GE(width(row), width(row - 1)) << row;
    }
}

TEST(Course, RopeRunsAlongRow174BetweenTheCones)
{
    const QImage& course = Pictures().Course;
    // This row also cuts through the cones, so red and white runs appear beside the rope. The
    // search below therefore looks for the first yellow run and does not take the first run of
    // all.
    const std::vector<Stretch> rope = Runs(Row(course, 174), {kBlue});
    ASSERT_FALSE(rope.empty());
    const auto yellow =
        std::find_if(rope.begin(), rope.end(), [](const Stretch& r) { return r.Colour == kYellow; });
    ASSERT_NE(yellow, rope.end());
    EXPECT_EQ(yellow->Start, 156);
    EXPECT_EQ(yellow->End, 520);
    // Exactly one yellow run means the rope has no break and the floats on it are yellow in this
    // row too.
    EXPECT_EQ(std::count_if(rope.begin(), rope.end(), [](const Stretch& r) { return r.Colour == kYellow; }),
              1);
}

TEST(Course, ElevenOvalFloatsEvenlySpreadOnTheRope)
{
    const QImage& course = Pictures().Course;
    // The rows just above and below the rope's own. On row 174 the rope joins the floats into one
    // run; here they stand apart and can be measured.
    for (int y : {173, 175}) {
        SCOPED_TRACE(y);
        const std::vector<Stretch> floats = Runs(Row(course, y, 156, 520), {kBlue});
        ASSERT_EQ(floats.size(), 11U);
        EXPECT_GE(floats.front().Start, 156);
        EXPECT_LE(floats.back().End, 520);
        for (std::size_t i = 0; i < floats.size(); ++i) {
            EXPECT_EQ(floats[i].Colour, kYellow);
            // End is inclusive, hence + 1 for a length and - 1 for a gap. The limits agree with
            // the width: eleven floats of 31 take 341 of the 365 columns, leaving 24 for ten gaps,
            // or 2 to 3 each.
            const int length = floats[i].End - floats[i].Start + 1;
            EXPECT_GE(length, 28) << i;
            EXPECT_LE(length, 34) << i;
            if (i > 0) {
                const int gap = floats[i].Start - floats[i - 1].End - 1;
                EXPECT_GE(gap, 2) << i;
                EXPECT_LE(gap, 3) << i;
            }
        }
        // Each float is rounded: shorter in its top and bottom rows, nothing above or below.
        for (const Stretch& f : floats) {
            for (int edge : {172, 176}) {
                const std::vector<Stretch> cap = Runs(Row(course, edge, 156, 520), {kBlue});
                // The float's end rows must hold a run strictly inside its span here, shorter on
                // both sides; equal ends would mean a square corner.
                const auto inside = std::find_if(cap.begin(), cap.end(), [&](const Stretch& r) {
                    return r.Start > f.Start && r.End < f.End;
                });
                EXPECT_NE(inside, cap.end()) << f.Start;
            }
            for (int x = f.Start; x <= f.End; ++x) {
                EXPECT_EQ(course.pixel(x, 171), kBlue);
                EXPECT_EQ(course.pixel(x, 177), kBlue);
            }
        }
    }
}

// The boats: one drawing per heading, each lane repainting lane 1's cyan.
TEST(Boats, EachLaneRepaintsLaneOnesCyanAndNothingElse)
{
    const PictureSet& set = Pictures();
    for (Heading heading : kHeadings) {
        const QImage& first = set.Boat(1, heading);
        // Makes sure there is something to repaint. Without cyan in lane 1 the comparison below
        // would merely prove the lanes identical.
        int cyan = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                cyan += first.pixel(x, y) == kCyan;
        }
        EXPECT_GT(cyan, 10) << static_cast<int>(heading);
        for (int lane = 2; lane <= kLanes; ++lane) {
            const QImage& boat = set.Boat(lane, heading);
            int wrong = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb drawn = first.pixel(x, y);
                    // Where lane 1 is cyan the lane's own colour is expected, elsewhere lane 1's
                    // pixel unchanged. In lane 3, cyan must become red while a white pixel stays
                    // white.
                    wrong += boat.pixel(x, y) != (drawn == kCyan ? kLaneColour[lane] : drawn);
                }
            }
            EXPECT_EQ(wrong, 0) << "lane " << lane << ", heading " << static_cast<int>(heading);
        }
    }
}

TEST(Boats, FacingLeftIsTheMirrorOfFacingRight)
{
    const PictureSet& set = Pictures();
    for (int lane = 1; lane <= kLanes; ++lane) {
        const QImage& right = set.Boat(lane, Heading::Right);
        const QImage& left = set.Boat(lane, Heading::Left);
        int wrong = 0;
        for (int y = 0; y < 32; ++y) {
            // Column x is held against 31 - x in the same row, so 0 pairs with 31 and the rows are
            // not flipped.
            for (int x = 0; x < 32; ++x)
                wrong += left.pixel(x, y) != right.pixel(31 - x, y);
        }
        EXPECT_EQ(wrong, 0) << "lane " << lane;
    }
}

TEST(Boats, UseOnlyTheHullRiderAndLaneColours)
{
    const PictureSet& set = Pictures();
    for (int lane = 1; lane <= kLanes; ++lane) {
        // Cyan is allowed for lane 1 alone, as its lane colour. Lanes 2 and 5 add black and
        // yellow, which are in the set already, so they gain no extra colour.
        const std::set<QRgb> allowed = {kWhite, kGrey, kLightGrey, kYellow, kBlack, kLaneColour[lane]};
        for (Heading heading : kHeadings) {
            const QImage& boat = set.Boat(lane, heading);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb p = boat.pixel(x, y);
                    EXPECT_TRUE(Clear(p) || allowed.count(p))
                        << "lane " << lane << " heading " << static_cast<int>(heading) << " at " << x << ","
                        << y;
                }
            }
        }
    }
}

TEST(Boats, EachHeadingCoversItsOwnExtent)
{
    const PictureSet& set = Pictures();
    // Side views run the picture's whole length; hull and shadow end at row 26.
    for (Heading heading : {Heading::Right, Heading::Left}) {
        // Lane 1 can speak for the others: the repaint test ties their pixels to it, and a lane
        // colour is as opaque as cyan.
        const Box box = OpaqueExtent(set.Boat(1, heading));
        EXPECT_EQ(box.Left, 0);
        EXPECT_EQ(box.Right, 31);
        EXPECT_EQ(box.Bottom, 26);
    }
    // Left, top, right, bottom, all inclusive: 22 columns by 12 rows for Up, 23 by 12 for Down.
    EXPECT_EQ(OpaqueExtent(set.Boat(1, Heading::Up)), (Box{4, 16, 25, 27}));
    EXPECT_EQ(OpaqueExtent(set.Boat(1, Heading::Down)), (Box{3, 15, 25, 26}));
}

TEST(Boats, FacingRightHasItsHullUnderTheRiderAndTheVisorToTheFront)
{
    const QImage& boat = Pictures().Boat(1, Heading::Right);
    // The hull (and its shadow) are the rows the drawing crosses in one long stretch.
    std::vector<int> hullRows;
    for (int y = 0; y < 32; ++y) {
        int longest = 0, stretch = 0;
        for (int x = 0; x < 32; ++x) {
            // Length of the opaque stretch ending at this column; a clear pixel sets it back to 0.
            stretch = Clear(boat.pixel(x, y)) ? 0 : stretch + 1;
            longest = std::max(longest, stretch);
        }
        // More than half the picture's width in one piece. The narrower rider rows stay below
        // this, which leaves rows 18 to 26 as the hull.
        if (longest > 16)
            hullRows.push_back(y);
    }
    EXPECT_EQ(hullRows, (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25, 26}));

    // Columns 8 to 23 and rows 0 to 17, which stops just above the first hull row so that no hull
    // pixel can stretch the rider's box.
    const Box rider = ExtentOf(boat, QRect(8, 0, 16, 18), [](QRgb p) { return p == kCyan || p == kYellow; });
    EXPECT_EQ(rider.Top, 12);
    const Box visor = ExtentOf(boat, QRect(0, 0, 32, 32), [](QRgb p) { return p == kYellow; });
    // The boat faces right, so the front is the right half: the visor must begin beyond the
    // rider's middle column.
    EXPECT_GT(visor.Left, (rider.Left + rider.Right) / 2);
    EXPECT_GE(visor.Top, 12);
    EXPECT_LE(visor.Bottom, 19);
}

// The start-signal clock.
QPoint AlongHour(int hour, double radius)
{
    // Thirty degrees an hour, clockwise from twelve. Rows grow downwards, so the cosine is
    // subtracted. The centre (16, 16) is the meeting corner of the four middle pixels, and floor
    // picks the pixel a point falls in: hour 0 at radius 9 is (16, 7).
    const double angle = hour * std::numbers::pi / 6;
    return {static_cast<int>(std::floor(16 + radius * std::sin(angle))),
            static_cast<int>(std::floor(16 - radius * std::cos(angle)))};
}

TEST(Clock, FramesAreRoundYellowRimmedBlackFacesOnAClearGround)
{
    for (const QImage& frame : Pictures().Clock) {
        std::set<QRgb> colours;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = frame.pixel(x, y);
                // Clear pixels fold into the single value 0, whatever their colour bits. Opaque
                // black has alpha 255, so the two stay distinct in the set.
                colours.insert(Clear(p) ? 0 : p);
            }
        }
        EXPECT_EQ(colours, (std::set<QRgb>{0, kBlack, kYellow, kRed}));
        for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            EXPECT_TRUE(Clear(frame.pixel(corner)));
        // Half past each hour: the rim outside, the face inside.
        for (int half = 0; half < 12; ++half) {
            // The extra half hour puts the samples midway between two hours, away from the hour
            // marks and from the hand, which points at a full hour.
            const double angle = (half + 0.5) * std::numbers::pi / 6;
            const auto at = [&](double r) {
                return frame.pixel(static_cast<int>(std::floor(16 + r * std::sin(angle))),
                                   static_cast<int>(std::floor(16 - r * std::cos(angle))));
            };
            EXPECT_EQ(at(14.8), kYellow) << half;
            EXPECT_EQ(at(12.5), kBlack) << half;
            EXPECT_EQ(at(7.0), kBlack) << half;
        }
    }
}

TEST(Clock, RimIsTwoPixelsWideAlongEveryRowAndColumn)
{
    const auto& frames = Pictures().Clock;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const QImage& frame = frames[k];
        for (int i = 0; i < 32; ++i) {
            for (const bool across : {true, false}) {
                std::vector<QRgb> line;
                for (int j = 0; j < 32; ++j)
                    line.push_back(across ? frame.pixel(j, i) : frame.pixel(i, j));
                SCOPED_TRACE("frame " + std::to_string(k) + (across ? ", row " : ", column ") +
                             std::to_string(i));
                // One iterator comes from each end. The second runs backwards, so last[1] is the
                // pixel one step further in, not further out.
                const auto first = std::find_if(line.begin(), line.end(), [](QRgb p) { return !Clear(p); });
                const auto last = std::find_if(line.rbegin(), line.rend(), [](QRgb p) { return !Clear(p); });
                // A line without opaque pixels gives a distance of 0 and ends the test before
                // first[1] is read. The face must therefore touch each of the 32 rows and columns.
                ASSERT_GE(line.end() - first, 2);
                EXPECT_TRUE(first[0] == kYellow && first[1] == kYellow) << "from the start";
                EXPECT_TRUE(last[0] == kYellow && last[1] == kYellow) << "from the end";
            }
        }
    }
}

TEST(Clock, MarksEveryHourInYellowWithDiamondsAtTheQuarters)
{
    const QImage& frame = Pictures().Clock[0];
    for (int hour = 0; hour < 12; ++hour) {
        int marks = 0;
        // Eighteen samples from 9.0 to 13.25: beyond the hand, which is sampled up to 8.5, and
        // short of the rim, sampled at 14.8.
        for (double r = 9.0; r < 13.5; r += 0.25) {
            const QPoint p = AlongHour(hour, r);
            marks += frame.pixel(p) == kYellow;
        }
        EXPECT_GT(marks, 0) << hour;
    }
    // A diamond is wider across than a dot: the 12 o'clock one spans four columns.
    const Box twelve = ExtentOf(frame, QRect(12, 3, 8, 3), [](QRgb p) { return p == kYellow; });
    EXPECT_EQ(twelve.Right - twelve.Left + 1, 4);
}

TEST(Clock, FrameKShowsTheHandAtSixPlusKOClock)
{
    const auto& frames = Pictures().Clock;
    for (int k = 0; k < 7; ++k) {
        // The other eleven hours are checked as well, so a second or misplaced hand fails.
        for (int hour = 0; hour < 12; ++hour) {
            int red = 0;
            // Ten samples, 4.0 to 8.5, all of which must be red at the hand's hour. The step of
            // 0.5 is exact in binary, so the last one is reached. Starting at 4 avoids the centre,
            // where neighbouring hours fall on nearly the same pixels.
            for (double r = 4.0; r <= 8.5; r += 0.5)
                red += frames[static_cast<std::size_t>(k)].pixel(AlongHour(hour, r)) == kRed;
            // The remainder takes frame 6 from 12 to hour 0, the top of the face.
            if (hour == (6 + k) % 12)
                EXPECT_EQ(red, 10) << "frame " << k;
            else
                EXPECT_EQ(red, 0) << "frame " << k << ", hour " << hour;
        }
    }
}

// The flag lines.
TEST(FlagLines, RightIsTheExactMirrorOfLeft)
{
    const PictureSet& set = Pictures();
    // Flips left and right only. In a picture 18 wide, column x goes to 17 - x, so the cord at 3
    // and 4 lands on 14 and 13.
    EXPECT_EQ(FirstDifference(set.RightFlag, set.LeftFlag.mirrored(true, false)), "");
}

TEST(FlagLines, CordIsWhiteDownTheWholeHeight)
{
    const PictureSet& set = Pictures();
    for (int y = 0; y < 307; ++y) {
        for (int x : {3, 4})
            EXPECT_EQ(set.LeftFlag.pixel(x, y), kWhite) << y;
        for (int x : {13, 14})
            EXPECT_EQ(set.RightFlag.pixel(x, y), kWhite) << y;
        for (int x : {0, 1, 2})
            EXPECT_TRUE(Clear(set.LeftFlag.pixel(x, y))) << y;
    }
}

TEST(FlagLines, PennantsRunRedYellowCyanPinkFromTheTopAndPointRight)
{
    const QImage& flag = Pictures().LeftFlag;
    // Column 5 lies right beside the cord, where each pennant has its base, so a run down this
    // column is a pennant's full height.
    const std::vector<Stretch> pennants = Runs(Column(flag, 5));
    ASSERT_EQ(pennants.size(), 29U);
    const QRgb order[] = {kRed, kYellow, kCyan, kPink};
    for (std::size_t i = 0; i < pennants.size(); ++i) {
        const Stretch& p = pennants[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Colour, order[i % 4]);
        EXPECT_EQ(p.End - p.Start + 1, 9);
        if (i > 0) {
            // Pennants are nine rows high, so a pitch of 10 or 11 leaves one or two clear rows
            // between them.
            const int pitch = p.Start - pennants[i - 1].Start;
            EXPECT_TRUE(pitch == 10 || pitch == 11) << pitch;
        }
        // 13 long: the middle row alone reaches the tip at the right edge.
        const int middle = p.Start + 4;
        for (int y = p.Start; y <= p.End; ++y) {
            // White is listed as ground to drop the cord, leaving the pennant as the one run in
            // the row.
            const std::vector<Stretch> row = Runs(Row(flag, y), {kWhite});
            ASSERT_EQ(row.size(), 1U) << y;
            EXPECT_EQ(row[0].Start, 5);
            if (y == middle)
                EXPECT_EQ(row[0].End, 17);
            else
                EXPECT_LT(row[0].End, 17);
        }
        // Rows equally far from the middle must reach equally far, which makes the pennant
        // symmetrical. Taking element 0 relies on the loop above, which asserted one run in each
        // of these rows.
        for (int dy = 1; dy <= 4; ++dy) {
            EXPECT_EQ(Runs(Row(flag, middle - dy), {kWhite})[0].End,
                      Runs(Row(flag, middle + dy), {kWhite})[0].End);
        }
    }
}

// Spray and the wake marks' own picture.
TEST(Spray, ScattersAboutOneHundredThirtySingleDroplets)
{
    const QImage& spray = Pictures().Spray;
    int droplets = 0, middle = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = spray.pixel(x, y);
            if (Clear(p))
                continue;
            ASSERT_EQ(p, kWhite);
            EXPECT_GE(y, 8);
            EXPECT_LE(y, 30);
            ++droplets;
            middle += y >= 14 && y <= 24;
            // Looking right and down is enough, since a neighbour to the left or above made the
            // same check when it was visited. Diagonal contact is allowed, and valid() covers the
            // last row and column.
            for (QPoint n : {QPoint(x + 1, y), QPoint(x, y + 1)})
                EXPECT_TRUE(!spray.valid(n) || Clear(spray.pixel(n))) << x << "," << y;
        }
    }
    EXPECT_GE(droplets, 120);
    EXPECT_LE(droplets, 140);
    // Rows 14 to 24 are 11 of the 23 allowed, so an even spread would put about 48 percent there.
    // With 130 droplets the limit is 78, and at least 79 are needed.
    EXPECT_GT(middle, droplets * 3 / 5);
}

TEST(Wake, IsAVOpeningLeftFromItsPointAtTheRightEdge)
{
    const QImage& wake = Pictures().Wake;
    EXPECT_EQ(wake.pixel(31, 21), kWhite);
    EXPECT_EQ(ExtentOf(wake, QRect(31, 0, 1, 32), [](QRgb p) { return !Clear(p); }), (Box{31, 21, 31, 21}));
    // At the left edge the arms must reach at least eight rows above and below the point's row 21,
    // and the check on row 21 itself keeps the V open between them.
    const Box open = ExtentOf(wake, QRect(0, 0, 1, 32), [](QRgb p) { return !Clear(p); });
    EXPECT_LE(open.Top, 13);
    EXPECT_GE(open.Bottom, 29);
    EXPECT_TRUE(Clear(wake.pixel(0, 21)));
    int blue = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = wake.pixel(x, y);
            EXPECT_TRUE(Clear(p) || p == kWhite || p == kBlue);
            blue += p == kBlue;
        }
    }
    EXPECT_GT(blue, 0);
}

TEST(SplashWater, IsRipplingBlue)
{
    const QImage& water = Pictures().SplashWater;
    std::set<QRgb> shades;
    int blueish = 0;
    for (int y = 0; y < water.height(); ++y) {
        for (int x = 0; x < water.width(); ++x) {
            const QRgb p = water.pixel(x, y);
            shades.insert(p);
            // Blue must exceed red and at least equal green, so shades towards cyan pass and grey
            // does not. The total must equal the pixel count, 174 x 174 = 30276.
            blueish += qBlue(p) > qRed(p) && qBlue(p) >= qGreen(p);
        }
    }
    // A flat fill would give a single shade; the ripples need at least six.
    EXPECT_GE(shades.size(), 6U);
    EXPECT_EQ(blueish, water.width() * water.height());
}

} // namespace
} // namespace zelvaro
