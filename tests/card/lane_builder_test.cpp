/*
 * Checks how BuildLane turns four draws (entry, grade, engine and boat) into a lane's card entry
 * and its grid row. Most tests queue the four draws, build one lane and compare the entry with the
 * cells, which hold the same facts as text. The rating mark and the odds formula are also checked
 * on their own. The last test uses real draws, so it can only check that entry, row and roster
 * agree with each other.
 */
#include "card/lane_builder.h"

#include "card/rosters.h"
#include "common/number_text.h"
#include "support/scripted_draws.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvaro {
namespace {

using testing::ScriptedDraws;

// A bare game state: the builder needs only the card, the grid and the draws.
class LaneBuilder : public ::testing::Test {
protected:
    // The state keeps a pointer to draws, which is declared before it and therefore outlives it.
    LaneBuilder() { state.Random = &draws; }

    void Build(int lane, int entry, int grade, int engine, int boat)
    {
        // The draws have to be queued before the build that takes them, in just this order.
        draws.QueueLane(entry, grade, engine, boat);
        BuildLane(state, lane);
    }
    const LaneEntry& Entry(int lane) const { return state.Card.Lanes[lane]; }
    const std::string& Cell(int row, int column) const { return state.Screen.Main.Grid.Cells[row][column]; }

    ScriptedDraws draws;
    GameState state;
};

TEST_F(LaneBuilder, ComputesWinOddsAndShowsThemWithTheGradeLetterAndMarks)
{
    struct Case {
        int grade, engine, boat;
        const char* odds;
        const char* letter;
        const char* engineMark;
        const char* boatMark;
    };
    // Odds are ten less the mean of both ratings, times the grade: grade 3 with 2 and 3 gives (10
    // - 2.5) * 3 = 22.5. Two tens give 0 whatever the grade. The ratings 3, 4, 7 and 8 sit on both
    // sides of each change of mark.
    const Case cases[] = {
        {1, 10, 10, "0", "Ｓ", "○", "○"},  {4, 10, 10, "0", "Ｃ", "○", "○"},
        {1, 9, 10, "0.5", "Ｓ", "○", "○"}, {1, 3, 4, "6.5", "Ｓ", "×", "△"},
        {1, 1, 1, "9", "Ｓ", "×", "×"},    {2, 5, 6, "9", "Ａ", "△", "△"},
        {3, 2, 3, "22.5", "Ｂ", "×", "×"}, {4, 1, 1, "36", "Ｃ", "×", "×"},
        {2, 3, 8, "9", "Ａ", "×", "○"},    {3, 4, 7, "13.5", "Ｂ", "△", "△"},
        {4, 7, 4, "18", "Ｃ", "△", "△"},   {1, 8, 3, "4.5", "Ｓ", "○", "×"},
    };
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (const Case& c : cases) {
            // Entry 50 is an ordinary racer in every lane, lane 5 included, so the drawn values
            // are kept.
            Build(lane, 50, c.grade, c.engine, c.boat);
            const std::string where = "lane " + std::to_string(lane) + " grade " + std::to_string(c.grade) +
                                      " ratings " + std::to_string(c.engine) + "/" + std::to_string(c.boat);
            EXPECT_EQ(Entry(lane).Grade, c.grade) << where;
            EXPECT_EQ(Entry(lane).EngineRating, c.engine) << where;
            EXPECT_EQ(Entry(lane).BoatRating, c.boat) << where;
            EXPECT_EQ(NumberText(Entry(lane).WinOdds), c.odds) << where;
            EXPECT_EQ(Cell(lane, 5), c.odds) << where;
            EXPECT_EQ(Cell(lane, 2), c.letter) << where;
            EXPECT_EQ(Cell(lane, 3), c.engineMark) << where;
            EXPECT_EQ(Cell(lane, 4), c.boatMark) << where;
        }
    }
}

TEST(RatingMark, ChangesAtThreeToFourAndSevenToEight)
{
    // Index 0 is padding that lets the rating serve as the index.
    const char* const expected[] = {"", "×", "×", "×", "△", "△", "△", "△", "○", "○", "○"};
    for (int rating = 1; rating <= 10; ++rating)
        EXPECT_EQ(RatingMark(rating), expected[rating]) << rating;
}

TEST(WinOddsFor, FollowsTheFormulaOverEveryGradeAndRating)
{
    for (int grade = 1; grade <= 4; ++grade) {
        for (int engine = 1; engine <= 10; ++engine) {
            for (int boat = 1; boat <= 10; ++boat) {
                // Dividing by 2.0 keeps the halves, so a rating of 3 counts 1.5. Every result is a
                // multiple of 0.5, which a double holds exactly, so comparing with EXPECT_EQ needs
                // no tolerance.
                const double expected = (10 - (engine / 2.0 + boat / 2.0)) * grade;
                EXPECT_EQ(WinOddsFor(grade, engine, boat).AsDouble(), expected)
                    << grade << " " << engine << " " << boat;
            }
        }
    }
}

TEST_F(LaneBuilder, WritesTheSurnameOfItsOwnLanesRoster)
{
    struct Case {
        int lane, entry;
        const char* surname;
    };
    // Some entries appear under two lanes on purpose: entry 12 is a different surname in lane 2
    // than in lane 1, so reading the wrong lane's roster shows.
    const Case cases[] = {
        {1, 1, "青木"}, {6, 101, "和田"}, {2, 12, "飯島"}, {1, 12, "今井"}, {2, 37, "城"},
        {3, 2, "大原"}, {1, 2, "阿久津"}, {4, 67, "本田"}, {3, 73, "藤崎"}, {5, 50, "滝本"},
    };
    for (const Case& c : cases) {
        Build(c.lane, c.entry, 2, 5, 5);
        EXPECT_EQ(Entry(c.lane).RacerName, c.surname) << c.lane << "/" << c.entry;
        EXPECT_EQ(Cell(c.lane, 1), c.surname) << c.lane << "/" << c.entry;
    }
}

TEST_F(LaneBuilder, LaneFiveOnEntrySeventySevenFixesTheSpecialRacerOverTheDraws)
{
    // The drawn grade 4 with ratings 1 and 1 would give odds of 36, and the fixed ratings of 10
    // would give 0 by the formula. The expected 2015 can come from neither.
    Build(5, 77, 4, 1, 1);
    EXPECT_TRUE(state.SpecialRacer);
    EXPECT_EQ(Entry(5).RacerName, "ピカ虫");
    EXPECT_EQ(Entry(5).Grade, 1);
    EXPECT_EQ(Entry(5).EngineRating, 10);
    EXPECT_EQ(Entry(5).BoatRating, 10);
    EXPECT_EQ(Entry(5).WinOdds, Odds::Whole(2015));
    EXPECT_EQ(Cell(5, 1), "ピカ虫");
    EXPECT_EQ(Cell(5, 2), "Ｓ");
    EXPECT_EQ(Cell(5, 3), "○");
    EXPECT_EQ(Cell(5, 4), "○");
    EXPECT_EQ(Cell(5, 5), "2015");

    // The dropped draws were still made: lane 6 gets its own script.
    EXPECT_EQ(draws.Pending(), 0u);
    // Any draw left over from lane 5 would be taken here first and shift these values; (10 - 5.5)
    // * 2 gives the 9.
    Build(6, 10, 2, 5, 6);
    EXPECT_EQ(Entry(6).RacerName, "宇野");
    EXPECT_EQ(Cell(6, 5), "9");
    EXPECT_EQ(Cell(6, 2), "Ａ");
}

TEST_F(LaneBuilder, SpecialRacerHoldsOnlyForTheBuildThatDrewIt)
{
    Build(5, 77, 4, 1, 1);
    // Without the flag set first, finding it cleared below would prove nothing.
    ASSERT_TRUE(state.SpecialRacer);

    Build(5, 50, 3, 2, 3);
    EXPECT_FALSE(state.SpecialRacer);
    EXPECT_EQ(Entry(5).RacerName, "滝本");
    EXPECT_EQ(Entry(5).Grade, 3);
    EXPECT_EQ(Entry(5).EngineRating, 2);
    EXPECT_EQ(Entry(5).BoatRating, 3);
    EXPECT_EQ(Cell(5, 5), "22.5");
    EXPECT_EQ(Cell(5, 2), "Ｂ");
    EXPECT_EQ(Cell(5, 3), "×");
    EXPECT_EQ(Cell(5, 4), "×");
}

TEST_F(LaneBuilder, EntrySeventySevenIsAnOrdinaryRacerOutsideLaneFive)
{
    for (int lane : {1, 2, 3, 4, 6}) {
        Build(lane, 77, 4, 1, 1);
        EXPECT_FALSE(state.SpecialRacer) << lane;
        EXPECT_EQ(Entry(lane).RacerName, "村田") << lane;
        EXPECT_EQ(Entry(lane).Grade, 4) << lane;
        EXPECT_EQ(Entry(lane).EngineRating, 1) << lane;
        EXPECT_EQ(Entry(lane).BoatRating, 1) << lane;
        EXPECT_EQ(Cell(lane, 5), "36") << lane;
        EXPECT_EQ(Cell(lane, 2), "Ｃ") << lane;
    }
}

TEST_F(LaneBuilder, MakesFourDrawsEachAfterItsOwnReseed)
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        Build(lane, 77, 1, 1, 1);
        EXPECT_EQ(draws.Pending(), 0u) << lane;
        // The reseed count runs on over all lanes: 4 after lane 1 and 24 after lane 6. Lane 5 is
        // the special racer here and still has to make all four draws.
        EXPECT_EQ(draws.Reseeds(), 4 * lane) << lane;
    }
}

TEST_F(LaneBuilder, RewritesItsWholeRowAndNothingElseEndingOnTheBoatCell)
{
    // No build writes "old", so a cell that still holds it was not touched.
    for (auto& row : state.Screen.Main.Grid.Cells) {
        for (std::string& cell : row)
            cell = "old";
    }
    Build(3, 1, 1, 10, 10);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            // Column 0 holds the lane's label, which is not the builder's to write.
            const bool rebuilt = row == 3 && column >= 1;
            EXPECT_EQ(Cell(row, column) == "old", !rebuilt) << row << "," << column;
        }
    }
    EXPECT_EQ(state.Screen.Main.Grid.CurrentRow, 3);
    // The odds stand in column 5, yet the current cell has to end on column 4, the boat mark.
    EXPECT_EQ(state.Screen.Main.Grid.CurrentColumn, 4);
}

TEST(LaneBuilderOnTheClock, EveryBuildKeepsTheCardConsistent)
{
    // Real draws: every built row agrees with its entry and its own roster.
    ClockSeededSource source;
    GameState state;
    state.Random = &source;
    for (int round = 0; round < 2000; ++round) {
        // ASSERT stops at the first mismatch, so one fault does not repeat itself over 12000
        // builds.
        for (int lane = 1; lane <= kLanes; ++lane) {
            BuildLane(state, lane);
            const LaneEntry& e = state.Card.Lanes[lane];
            const auto& row = state.Screen.Main.Grid.Cells[lane];
            ASSERT_GE(e.Grade, 1);
            ASSERT_LE(e.Grade, 4);
            ASSERT_GE(e.EngineRating, 1);
            ASSERT_LE(e.EngineRating, 10);
            ASSERT_GE(e.BoatRating, 1);
            ASSERT_LE(e.BoatRating, 10);
            bool inRoster = false;
            int entry = 0;
            // The search ends on the first entry with this surname. For the special racer that has
            // to be the special entry itself, or the next check fails.
            for (int n = 1; n <= kRosterSize && !inRoster; ++n) {
                inRoster = RosterSurname(lane, n) == e.RacerName;
                entry = n;
            }
            ASSERT_TRUE(inRoster) << e.RacerName << " in lane " << lane;
            const bool special = lane == kSpecialLane && entry == kSpecialEntry;
            // The flag is compared for the special lane alone; what it holds while another lane is
            // built does not matter here.
            ASSERT_EQ(state.SpecialRacer && lane == kSpecialLane, special);
            ASSERT_EQ(e.WinOdds,
                      special ? Odds::Whole(2015) : WinOddsFor(e.Grade, e.EngineRating, e.BoatRating));
            ASSERT_EQ(row[1], e.RacerName);
            ASSERT_EQ(row[2], GradeLetter(e.Grade));
            ASSERT_EQ(row[3], RatingMark(e.EngineRating));
            ASSERT_EQ(row[4], RatingMark(e.BoatRating));
            ASSERT_EQ(row[5], NumberText(e.WinOdds));
        }
    }
}

} // namespace
} // namespace zelvaro
