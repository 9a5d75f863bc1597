#pragma once

#include "records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvaro {

// What the windows show. The rules write it; the windows render it after every
// event and read nothing else but the boats' places and pictures.

// One picture on the course, for its stacking order.
struct CourseItem {
    enum class Kind { Boat, WakeMark, Signal, LeftFlag, RightFlag };
    Kind What = Kind::Boat;
    int Lane = 0; // boats and wake marks
    int Mark = 0; // wake marks, 0 to 4
    friend bool operator==(const CourseItem&, const CourseItem&) = default;
};

// The picture a wake mark holds: its own wake until the race gives it spray.
enum class MarkPicture { Wake, Spray };

// Where a boat's picture stands, which of its lane's pictures it shows, and its wake marks.
struct BoatView {
    double Left = 0;
    double Top = 0;
    Heading Picture = Heading::Right;
    std::array<WakeMark, kWakeMarks> Wake{};
};

inline constexpr int kGridRows = 7;
inline constexpr int kGridColumns = 6;

struct GridView {
    std::array<std::array<std::string, kGridColumns>, kGridRows> Cells;
    int CurrentRow = 1;
    int CurrentColumn = 1;
    int Column1Width = 0; // twips; 0 while the grid keeps its own width
};

struct MainWindowView {
    bool Loaded = false;
    bool Visible = false;
    std::string Status;                                // Label1
    GridView Grid;                                     // Grid1
    PerLane<std::string> WinTally;                     // Label4 to Label9
    std::array<std::string, kExactaPairs> ExactaTally; // Label11 to Label40
    std::array<std::string, kExactaPairs> ExactaOdds;  // Label43 to Label72
    std::string Coins;                                 // Label41
    bool BetButtonsEnabled = true;                     // Command2 to Command37
    bool QuitEnabled = true;                           // Command38
    bool AboutEnabled = true;                          // Command39
    bool SignalVisible = false;                        // Image31
    int SignalPicture = 0;                             // the Image32 element it holds
    PerLane<BoatView> Boats;             // Image1, Image6 to Image10 and their marks Image33 to Image38
    PerLane<MarkPicture> MarkPictures{}; // all five marks of a lane alike
    std::vector<CourseItem> Stacking;    // back to front
};

struct AboutView {
    bool Loaded = false;
    bool Visible = false;
    std::string CountdownLine; // Label9
};

struct ResultView {
    bool Loaded = false;
    bool Visible = false;
    // Raised at every load: a new number is a freshly made, centred dialog.
    std::uint64_t Generation = 0;
    std::string Heading;    // Label1
    std::string Winner;     // Label2
    std::string WinLane;    // Label3
    std::string FirstLane;  // Label6
    std::string SecondLane; // Label7
    std::string WinOdds;    // Label9
    std::string ExactaOdds; // Label10
};

struct SplashView {
    bool Loaded = false;
    bool Visible = false;
};

// Message boxes waiting for the player.
struct Prompts {
    bool NoCoins = false;     // "コインがありません。"
    bool QuitConfirm = false; // "このゲ－ムを終了しますか？"
    bool GameOver = false;    // "GAMEOVER"
};

struct View {
    SplashView Splash;
    MainWindowView Main;
    ResultView Result;
    AboutView About;
    Prompts Prompt;
    bool Ended = false; // the program ends: no timer fires and no handler runs again
};

} // namespace zelvaro
