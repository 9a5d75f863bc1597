#pragma once

namespace zelvaro {

// Twips as the main window lays out the course; the rules run without the
// window, so the few sizes they read stand here.
inline constexpr int kCourseWidth = 10335; // Picture1
inline constexpr int kFinishMargin = 480;  // a boat's picture width
inline constexpr int kStartTop = 2880;     // lane 1's boat on the start line
inline constexpr int kLaneSpacing = 240;
inline constexpr double kParkedMark = -500; // wake marks off the course

// Timer intervals, ms.
inline constexpr int kSplashMs = 1500;
inline constexpr int kCountdownMs = 1000;
inline constexpr int kSignalFirstMs = 250;
inline constexpr int kSignalMs = 350;
// The race timer asks the platform for 1 ms; this is the pace the race is
// tuned to (the commentary's schedule assumes several tens of ms a tick).
inline constexpr int kRaceTickMs = 65;
inline constexpr int kCommentaryLayoutMs = 1400;
inline constexpr int kCommentaryStartMs = 1600;

} // namespace zelvaro
