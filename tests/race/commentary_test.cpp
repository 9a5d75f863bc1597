/*
 * Checks the race commentary, where Ana handles one timed tick: it takes a phrase draw, may write
 * a sentence to the status line, make the named lane's row current and change the wait for the
 * next tick, and raises Phase by one. The Commentary fixture sets phase and boats by hand and runs
 * single ticks. RankValues, which orders one value per lane, is tested alone. CommentaryRace plays
 * whole races on the virtual clock and checks the moment of the ticks, so the intervals checked
 * singly have to add up there.
 */
#include "race/commentary.h"
#include "support/game_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace zelvaro::testing {
namespace {

// The mark in タ－ン: U+FF0D, not the katakana long-vowel sign U+30FC.
const std::string kDash = "\xEF\xBC\x8D";
// This has to match the text the game itself shows from the race start, since the whole-race tests
// compare against it too. In the single-tick tests it is put there by hand, and finding it
// unchanged shows that a tick was silent.
const std::string kStartText = "各艇一斉にスタートしました。";

// Lanes 1 to 6: 青木, 飯島, 植本, 岡田, 井沢, 藍田.
constexpr int kEntries[] = {1, 12, 3, 4, 5, 6};

// One commentary tick at a time on a prepared race 1, boats placed by hand.
class Commentary : public GameFixture {
protected:
    // The lane draws are queued before the game starts and takes them. Ratings are all 5, so a
    // test that raises one lane makes it stand out. Phases 0 and 1 speak while all boats are on
    // leg 1, hence the legs set here.
    void SetUp() override
    {
        for (int entry : kEntries)
            draws.QueueLane(entry, 1, 5, 5);
        StartToMainWindow();
        for (int lane = 1; lane <= kLanes; ++lane)
            S().Progress.Boats[lane].Leg = 1;
        S().Screen.Main.Status = kStartText;
    }

    // Writable access for arranging a case; the checks read through the fixture's state() and
    // screen().
    GameState& S() { return game.MutableState(); }

    void SetLefts(const std::array<double, kLanes>& lefts)
    {
        // The array counts from 0 and lanes from 1, so lefts[0] belongs to lane 1.
        for (int lane = 1; lane <= kLanes; ++lane)
            S().Progress.Boats[lane].Left = lefts[lane - 1];
    }

    // One tick of the given phase with the given phrase choice.
    void Tick(int phase, int choice = 1)
    {
        // Setting the phase directly lets a test try one without running those before it. Phase 1
        // is the exception: it names a boat from the samples phase 0 took.
        S().Commentary.Phase = phase;
        draws.Queue(choice, 3);
        Ana(S());
        // Holds for silent ticks and for phases with a single wording as well. A tick that skipped
        // its draw would shift the later draws of the race.
        EXPECT_EQ(draws.Pending(), 0u) << "every tick draws once";
        EXPECT_EQ(state().Commentary.Phase, phase + 1);
    }

    // The wait until the next tick, as the tick just run has left it.
    int Interval() const { return state().Timers.Commentary->Interval(); }
    int CurrentRow() const { return screen().Main.Grid.CurrentRow; }
};

TEST_F(Commentary, FixedSentencesFollowThePhraseChoice)
{
    struct Case {
        int phase;
        int choice;
        std::string text;
        int interval;
    };
    // The interval is the wait after the phase: in the schedule test below phase 9 falls at 13550
    // and phase 10 at 17150, which is 3600 later.
    const Case cases[] = {
        {2, 1, "各艇これから第1タ" + kDash + "ンに向かってまいります。", 1400},
        {2, 2, "各艇いま第1タ" + kDash + "ンに入ってきました。", 1400},
        {2, 3, "各艇第1タ" + kDash + "ンへとさしかかってまいりました。", 1400},
        {4, 1, "向こう正面にはいってきました。", 800},
        {4, 2, "向こう正面にむいて各艇速度を上げてきます。", 800},
        {4, 3, "各艇向こう正面へとさしかかってまいりました。", 800},
        {9, 1, "各艇勝負の分かれ目第2タ" + kDash + "ンへと殺到しております。", 3600},
        {9, 2, "各艇いま第2タ" + kDash + "ンに入ってきました。", 3600},
        {9, 3, "各艇第2タ" + kDash + "ンへとさしかかって勝負をかけてきた。", 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("phase " + std::to_string(c.phase) + " choice " + std::to_string(c.choice));
        // Put back before each case, or an interval set by the previous case could pass for one
        // set by this phase.
        S().Timers.Commentary->SetInterval(1600);
        Tick(c.phase, c.choice);
        EXPECT_EQ(screen().Main.Status, c.text);
        EXPECT_EQ(Interval(), c.interval);
    }
}

TEST_F(Commentary, RankingPhasesNameTheLeaderInTheirOwnWords)
{
    struct Case {
        const char* name;
        int phase;
        int choice;
        // Sets the values the phase ranks by. The state is not reset between cases, so a case has
        // to set all of those for its phase.
        std::function<void(GameState&)> place;
        std::string text;
        int lane;
        int interval; // 1600 where the phase leaves it
    };
    const auto lefts = [](std::array<double, kLanes> v) {
        // Captures the array by value, because the returned function is called long after the
        // argument is gone.
        return [v](GameState& s) {
            for (int lane = 1; lane <= kLanes; ++lane)
                s.Progress.Boats[lane].Left = v[lane - 1];
        };
    };
    const auto tops = [](std::array<double, kLanes> v) {
        return [v](GameState& s) {
            for (int lane = 1; lane <= kLanes; ++lane)
                s.Progress.Boats[lane].Top = v[lane - 1];
        };
    };
    const auto ratings = [](std::array<int, kLanes> engine, std::array<int, kLanes> boat) {
        return [engine, boat](GameState& s) {
            for (int lane = 1; lane <= kLanes; ++lane) {
                s.Card.Lanes[lane].EngineRating = engine[lane - 1];
                s.Card.Lanes[lane].BoatRating = boat[lane - 1];
            }
        };
    };
    // Which value leads depends on where the boats are: they run towards greater Left on the start
    // and home straights (phases 0 and 10) and towards smaller Left on the back straight (phases 5
    // and 7). Phase 3 weighs engine and boat together: lanes 1 and 6 both have boat 10, and engine
    // 3 against 2 decides. Phase 11 goes by the engine: lane 6 wins with 9 despite boat 1.
    const Case cases[] = {
        {"0: greatest Left", 0, 1, lefts({100, 500, 200, 300, 0, 50}), "まずは2号艇飯島が先手を取りました。",
         2, 1600},
        {"3: turn value, choice 1", 3, 1, ratings({5, 5, 5, 8, 5, 5}, {5, 5, 5, 9, 5, 5}),
         "4号艇岡田がインをつく。", 4, 1600},
        {"3: choice 2", 3, 2, ratings({5, 5, 5, 8, 5, 5}, {5, 5, 5, 9, 5, 5}), "4号艇岡田がインを攻める。", 4,
         1600},
        {"3: choice 3", 3, 3, ratings({5, 5, 5, 8, 5, 5}, {5, 5, 5, 9, 5, 5}),
         "4号艇岡田が素晴らしいタ" + kDash + "ンを見せています。", 4, 1600},
        {"3: engine halves count", 3, 1, ratings({3, 5, 5, 5, 5, 2}, {10, 5, 5, 5, 5, 10}),
         "1号艇青木がインをつく。", 1, 1600},
        {"5: smallest Left, half a twip ahead", 5, 1, lefts({8000, 7000, 6999.5, 7500, 9000, 7000}),
         "ここで3号艇植本が先頭に立ちました。", 3, 1050},
        {"7: lane 5 in front", 7, 1, lefts({5000, 5000, 5000, 5000, 4000, 5000}),
         "向こう正面中ほどにきて先頭は5号艇井沢が先頭に立ちました。", 5, 1600},
        {"7: another lane in front", 7, 1, lefts({5000, 4000, 5000, 5000, 5000, 5000}),
         "向こう正面中ほどにきて先頭は2号艇飯島", 2, 1600},
        {"8: smallest Top", 8, 1, tops({900, 800, 1000, 700.5, 700, 1200}),
         "5号艇井沢は大きくアウト側に膨らんでしまった。", 5, 1400},
        {"10: greatest Left, half a twip ahead", 10, 1, lefts({3000, 3000.5, 3000, 3000, 2000, 3000}),
         "直線に入ってきて先頭は2号艇飯島", 2, 2000},
        {"11: lane 6 alone on top", 11, 1, ratings({5, 5, 5, 5, 5, 9}, {9, 9, 9, 9, 9, 1}),
         "6号艇藍田が猛然と追い込んでくる。", 6, 1600},
        {"11: a tie names the higher lane", 11, 1, ratings({10, 5, 10, 5, 5, 5}, {1, 1, 1, 1, 1, 1}),
         "3号艇植本が猛然と追い込んでくる。", 3, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().Timers.Commentary->SetInterval(1600);
        c.place(S());
        Tick(c.phase, c.choice);
        EXPECT_EQ(screen().Main.Status, c.text);
        EXPECT_EQ(CurrentRow(), c.lane) << "the named lane's surname cell is current";
        EXPECT_EQ(screen().Main.Grid.CurrentColumn, 1);
        EXPECT_EQ(Interval(), c.interval);
    }
}

// Phase 0 samples 500 for lane 2 and 300 for lane 4, so lane 4 is second. Lane 6 then moves to
// 1000 and would be named if phase 1 sampled afresh.
TEST_F(Commentary, PhaseOneNamesSlotTwoOfPhaseZerosSamples)
{
    SetLefts({100, 500, 200, 300, 0, 50});
    Tick(0);
    ASSERT_EQ(screen().Main.Status, "まずは2号艇飯島が先手を取りました。");
    EXPECT_EQ(Interval(), 1600);

    // Phase 1 takes nothing: boats that moved since do not count.
    SetLefts({100, 500, 200, 300, 0, 1000});
    Tick(1);
    EXPECT_EQ(screen().Main.Status, "つづいて4号艇岡田が2番手につけました。");
    EXPECT_EQ(CurrentRow(), 4);
    EXPECT_EQ(Interval(), 2200);
}

// Ranking keeps values and not lanes. Lanes 1, 3 and 5 share 300, so slots 1 and 2 both hold 300,
// and both lead back to the highest lane with that value, 5.
TEST_F(Commentary, LevelLeadersAtTheStartAreNamedTwiceByTheHighestLane)
{
    SetLefts({300, 100, 300, 0, 300, 200});
    Tick(0);
    EXPECT_EQ(screen().Main.Status, "まずは5号艇井沢が先手を取りました。");
    EXPECT_EQ(CurrentRow(), 5);

    Tick(1);
    EXPECT_EQ(screen().Main.Status, "つづいて5号艇井沢が2番手につけました。");
    EXPECT_EQ(CurrentRow(), 5);
}

// Two reasons for silence are covered: phases 0 and 1 with a boat off leg 1, and phases that have
// no sentence. In both the interval stays, so the wait set by an earlier phase carries on.
TEST_F(Commentary, SilentTicksOnlyDrawAndCount)
{
    struct Case {
        const char* name;
        int phase;
        int laneOffLegOne; // 0: every boat on leg 1
        int leg;
    };
    const Case cases[] = {
        {"phase 0, one boat in the first turn", 0, 3, 2},
        {"phase 1, one boat in the first turn", 1, 6, 2},
        {"phase 0, a boat on the home straight", 0, 1, 5},
        {"phase 6", 6, 0, 1},
        {"phase 12", 12, 0, 1},
        {"phase 13", 13, 0, 1},
        {"phase 40", 40, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int lane = 1; lane <= kLanes; ++lane)
            S().Progress.Boats[lane].Leg = lane == c.laneOffLegOne ? c.leg : 1;
        SetLefts({100, 500, 200, 300, 0, 50});
        // Cleared so that a sample taken by mistake shows: the Lefts set above are not all zero.
        S().Commentary.Sample = {};
        S().Screen.Main.Status = kStartText;
        // Lanes are rows 1 to 6, so row 0 shows that no lane was named.
        S().Screen.Main.Grid.CurrentRow = 0;
        S().Timers.Commentary->SetInterval(1600);

        Tick(c.phase);
        EXPECT_EQ(screen().Main.Status, kStartText);
        EXPECT_EQ(CurrentRow(), 0);
        EXPECT_EQ(Interval(), 1600);
        EXPECT_EQ(state().Commentary.Sample, PerLane<double>{}) << "nothing taken";
    }
}

// Slot 0 is unused and the best value lands in slot 1. Equal values keep a slot each: 3, 1, 4, 1,
// 5, 9 becomes 9, 5, 4, 3, 1, 1 with the greatest first.
TEST(RankValues, FillsSlotsBestFirst)
{
    struct Case {
        PerLane<double> values;
        bool greatestFirst;
        PerLane<double> ranked;
    };
    const Case cases[] = {
        {{0, 3, 1, 4, 1, 5, 9}, true, {0, 9, 5, 4, 3, 1, 1}},
        {{0, 3, 1, 4, 1, 5, 9}, false, {0, 1, 1, 3, 4, 5, 9}},
        {{0, 2.5, 2, 2.5, 3, 2, 2.5}, true, {0, 3, 2.5, 2.5, 2.5, 2, 2}},
        {{0, 7, 7, 7, 7, 7, 7}, false, {0, 7, 7, 7, 7, 7, 7}},
        {{0, 6, 5, 4, 3, 2, 1}, true, {0, 6, 5, 4, 3, 2, 1}},
        {{0, 6, 5, 4, 3, 2, 1}, false, {0, 1, 2, 3, 4, 5, 6}},
        {{0, 1000, 1000.5, 999.5, 1000, 0, 10000}, true, {0, 10000, 1000.5, 1000, 1000, 999.5, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankValues(c.values, c.greatestFirst), c.ranked);
}

// Whole races in virtual time.
class CommentaryRace : public GameFixture {
protected:
    // Six like lanes, the slowest there are: the race lasts past phase 14.
    void StartSlowRace()
    {
        for (int entry : kEntries)
            draws.QueueLane(entry, 1, 1, 1);
        for (int lane = 1; lane <= kLanes; ++lane)
            draws.Queue(1, 16);
        StartToMainWindow();
        RunCountdown();
        // Signal frame 1 marks the race start, from which the tick times are counted. Start draws
        // were queued before the countdown, ready for this moment.
        ASSERT_TRUE(clock.AdvanceUntil([this] { return state().Progress.SignalFrame == 1; }, 1000));
        m_start = clock.Now();
    }

    // The moment, after the start, of the tick that leaves Phase at phase + 1.
    std::int64_t TickOfPhase(int phase)
    {
        // Ask for phases in rising order, since Phase does not go back during a race. The Result
        // check below tells a late tick from a race that ended and stopped the commentary.
        const bool reached = clock.AdvanceUntil([&] { return state().Commentary.Phase == phase + 1; }, 30000);
        EXPECT_TRUE(reached) << "phase " << phase;
        EXPECT_FALSE(screen().Result.Visible) << "the race ended before phase " << phase;
        return clock.Now() - m_start;
    }

    std::int64_t m_start = 0;
};

TEST_F(CommentaryRace, TicksFollowTheScheduleWhileEveryBoatHoldsLegOne)
{
    StartSlowRace();
    // Running sums of the intervals. Phase 1 sets 2200, so phase 2 falls at 3200 + 2200 = 5400;
    // phase 3 leaves the 1400 of phase 2 alone, so phase 4 falls at 6800 + 1400 = 8200.
    const std::vector<std::int64_t> expected = {1600,  3200,  5400,  6800,  8200,  9000,  10050, 11100,
                                                12150, 13550, 17150, 19150, 21150, 23150, 25150};
    std::vector<std::int64_t> times;
    std::string afterPhase11;
    for (int phase = 0; phase < static_cast<int>(expected.size()); ++phase) {
        times.push_back(TickOfPhase(phase));
        // Phrase draws are not queued here, so just the phases whose wording does not hang on the
        // choice are compared. The six boats are level, which is why lane 6 is named.
        if (phase == 0) {
            EXPECT_EQ(screen().Main.Status, "まずは6号艇藍田が先手を取りました。");
        } else if (phase == 1) {
            EXPECT_EQ(screen().Main.Status, "つづいて6号艇藍田が2番手につけました。");
        } else if (phase == 11) {
            afterPhase11 = screen().Main.Status;
        } else if (phase > 11) {
            EXPECT_EQ(screen().Main.Status, afterPhase11) << "phase " << phase << " is silent";
        }
    }
    EXPECT_EQ(times, expected);
    EXPECT_EQ(afterPhase11, "6号艇藍田が猛然と追い込んでくる。");
}

TEST_F(CommentaryRace, SilentSecondTickKeepsTheStartInterval)
{
    StartSlowRace();
    EXPECT_EQ(TickOfPhase(0), 1600);
    game.MutableState().Progress.Boats[6].Leg = 2; // after phase 0, before phase 1
    // Phase 1 stays silent and does not set its 2200, so phase 2 comes 1600 later, at 4800 and not
    // 5400. The phases after it keep that lead of 600.
    const std::vector<std::int64_t> expected = {3200,  4800,  6200,  7600,  8400,  9450,
                                                10500, 11550, 12950, 16550, 18550, 20550};
    std::vector<std::int64_t> times;
    for (int phase = 1; phase <= 12; ++phase)
        times.push_back(TickOfPhase(phase));
    EXPECT_EQ(times, expected);
}

TEST_F(CommentaryRace, BoatOffLegOneAtTheFirstTickSilencesTheStartPhases)
{
    StartSlowRace();
    game.MutableState().Progress.Boats[3].Leg = 2;
    // The silent phases 0 and 1 use up the two 1s, which leaves the 2 for phase 2. If silent ticks
    // did not draw, phase 2 would speak its first sentence instead.
    draws.Queue(1, 3);
    draws.Queue(1, 3);
    draws.Queue(2, 3);

    EXPECT_EQ(TickOfPhase(0), 1600);
    EXPECT_EQ(screen().Main.Status, kStartText);
    EXPECT_EQ(TickOfPhase(1), 3200);
    EXPECT_EQ(screen().Main.Status, kStartText);
    EXPECT_EQ(TickOfPhase(2), 4800);
    EXPECT_EQ(screen().Main.Status, "各艇いま第1タ" + kDash + "ンに入ってきました。");
}

TEST_F(CommentaryRace, EarlyFinishStopsItAndTheNextRaceStartsAtPhaseZero)
{
    // Lanes 1 and 2 at both ratings 10 finish before phase 10's tick.
    for (int lane = 1; lane <= kLanes; ++lane)
        draws.QueueLane(kEntries[lane - 1], 1, lane <= 2 ? 10 : 1, lane <= 2 ? 10 : 1);
    for (int lane = 1; lane <= kLanes; ++lane)
        draws.Queue(lane <= 2 ? 16 : 1, 16);
    StartToMainWindow();
    ASSERT_TRUE(RunToResult());
    const int phase = state().Commentary.Phase;
    // Phase holds the number of the next tick, so a value below 11 means that phase 10 has not
    // ticked.
    EXPECT_LT(phase, 11);
    EXPECT_FALSE(state().Timers.Commentary->Enabled());
    const std::string status = screen().Main.Status;
    // Longer than any interval the commentary sets, so a timer still running would have ticked.
    clock.Advance(30000);
    EXPECT_EQ(state().Commentary.Phase, phase);
    EXPECT_EQ(screen().Main.Status, status);

    game.ClickResultOk();
    ASSERT_EQ(state().RaceNumber, 2);
    // The dialog's OK restores the first interval, while Phase keeps its old value until the race
    // starts.
    EXPECT_EQ(state().Timers.Commentary->Interval(), 1600);
    EXPECT_EQ(state().Commentary.Phase, phase) << "only the race start resets it";
    RunCountdown();
    ASSERT_TRUE(clock.AdvanceUntil([this] { return state().Progress.SignalFrame == 1; }, 1000));
    m_start = clock.Now();
    EXPECT_EQ(state().Commentary.Phase, 0);
    EXPECT_EQ(TickOfPhase(0), 1600);
}

} // namespace
} // namespace zelvaro::testing
