/*
 * Moves the boats around the course, one step per race tick. Each boat carries its own leg number:
 * right along the first straight, up through the first turn, left along the back straight, down
 * through the second turn, then right to the finish. A leg changes at the end of a step, so the
 * new movement starts with the boat's next step. The card's engine and boat ratings set the step
 * sizes, and the finish test can cut the tick short.
 */
#include "boat_motion.h"

#include "race/finish.h"

namespace zelvaro {

namespace {

// Where the course's legs end and the turn pictures swap, twips.
constexpr double kFirstTurnStart = 8400;
constexpr double kSecondTurnStart = 1800;
constexpr double kFacingLeftAbove = 2600;
constexpr double kFacingRightBelow = 1600;
// A wake mark trails a boat by this much on the straights, and in the turns
// lies this far behind it vertically.
constexpr double kStraightTrail = 260;
constexpr double kTurnTrail = 120;
constexpr int kWakeEvery = 3;

} // namespace

StepEnd Ship(GameState& state, int lane)
{
    BoatState& boat = state.Progress.Boats[lane];
    const LaneEntry& entry = state.Card.Lanes[lane];
    const int e = entry.EngineRating;
    const int b = entry.BoatRating;
    // Engine 10 and boat 4 give straight 100, drift 32 and climb 60 + 5 + 12 = 77. A better boat
    // rating drifts less and climbs faster. Dividing by 2.0 keeps the half twip of an odd engine
    // rating.
    const double straight = 80 + 2 * e;
    const double drift = 40 - 2 * b;
    const double climb = 60 + e / 2.0 + 3 * b;

    ++boat.WakeTick;

    WakeMark mark;
    switch (boat.Leg) {
    case 1:
        boat.Left += straight;
        // From 8350 a step of 100 reaches 8450, so the boat turns its picture up and climbs from
        // its next step on.
        if (boat.Left > kFirstTurnStart) {
            boat.Picture = Heading::Up;
            boat.Leg = 2;
        }
        mark = {boat.Left - kStraightTrail, boat.Top};
        break;
    case 2:
        boat.Left += drift;
        boat.Top -= climb;
        // The picture swaps at a fixed height, while the leg ends at the boat's own turn line, so
        // the two can happen on different steps.
        if (boat.Top < kFacingLeftAbove)
            boat.Picture = Heading::Left;
        if (boat.Top < boat.FirstTurnLine)
            boat.Leg = 3;
        // Left already includes the drift, so subtracting it puts the mark at the x where this
        // step began.
        mark = {boat.Left - drift, boat.Top + kTurnTrail};
        break;
    case 3:
        boat.Left -= straight;
        if (boat.Left < kSecondTurnStart) {
            boat.Picture = Heading::Down;
            boat.Leg = 4;
        }
        mark = {boat.Left + kStraightTrail, boat.Top};
        break;
    case 4:
        boat.Left -= drift;
        boat.Top += climb;
        if (boat.Top > kFacingRightBelow)
            boat.Picture = Heading::Right;
        if (boat.Top > boat.SecondTurnLine)
            boat.Leg = 5;
        mark = {boat.Left + drift, boat.Top - kTurnTrail};
        break;
    default:
        // The last leg weighs the engine more: rating 10 gives 110 here against 100 on the other
        // straights.
        boat.Left += 80 + 3 * e;
        switch (FinishTest(state, lane)) {
        case FinishOutcome::NotCrossed:
            break;
        case FinishOutcome::StepEnds:
            // This return skips the spray and wake update below.
            return StepEnd::Continue;
        case FinishOutcome::RaceEnds:
            return StepEnd::RaceOver;
        }
        mark = {boat.Left - kStraightTrail, boat.Top};
        break;
    }

    state.Screen.Main.MarkPictures[lane] = MarkPicture::Spray;
    // Every third step moves one mark. The index wraps from 4 to 0, so the mark placed longest ago
    // is reused first.
    if (boat.WakeTick == kWakeEvery) {
        boat.Wake[boat.WakeIndex] = mark;
        boat.WakeIndex = (boat.WakeIndex + 1) % kWakeMarks;
        boat.WakeTick = 0;
    }
    return StepEnd::Continue;
}

void RaceTick(GameState& state)
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        // Boats in higher lanes do not move in the tick that ends the race.
        if (Ship(state, lane) == StepEnd::RaceOver)
            return;
    }
}

} // namespace zelvaro
