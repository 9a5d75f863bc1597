/*
 * Checks that the boats in the view keep the same place, picture and wake marks as the boats in
 * the game state, from before the start, through a race, to the next preparation.
 */
#include "support/game_fixture.h"

namespace zelvaro::testing {
namespace {

class BoatsView : public GameFixture {
protected:
    // The windows draw the boats from the view alone, so it must follow every move.
    void ExpectViewMatchesBoats() const
    {
        for (int lane = 1; lane <= kLanes; ++lane) {
            // A failed ASSERT leaves only this helper; the calling test goes on.
            const BoatState& boat = state().Progress.Boats[lane];
            const BoatView& shown = screen().Main.Boats[lane];
            ASSERT_EQ(shown.Left, boat.Left) << "lane " << lane;
            ASSERT_EQ(shown.Top, boat.Top) << "lane " << lane;
            ASSERT_EQ(shown.Picture, boat.Picture) << "lane " << lane;
            for (int mark = 0; mark < kWakeMarks; ++mark) {
                ASSERT_EQ(shown.Wake[mark].Left, boat.Wake[mark].Left) << "lane " << lane << " mark " << mark;
                ASSERT_EQ(shown.Wake[mark].Top, boat.Wake[mark].Top) << "lane " << lane << " mark " << mark;
            }
        }
    }
};

TEST_F(BoatsView, FollowsEveryRaceTickAndTheNextPreparation)
{
    ExpectViewMatchesBoats();
    StartToMainWindow();
    ExpectViewMatchesBoats();
    RunCountdown();
    // The time limit keeps a race that never ends from looping forever; the ASSERT after the loop
    // then reports it.
    while (!screen().Result.Visible && clock.Now() < 120000) {
        clock.Advance(65);
        ExpectViewMatchesBoats();
    }
    ASSERT_TRUE(screen().Result.Visible);
    game.ClickResultOk();
    // OK on the result prepares the next race, which puts lane 1 back at the left edge; the view
    // must show that at once.
    EXPECT_EQ(screen().Main.Boats[1].Left, 0);
    ExpectViewMatchesBoats();
}

} // namespace
} // namespace zelvaro::testing
