#pragma once

#include <string_view>

namespace zelvaro {

inline constexpr int kRosterSize = 101;
// Lane 5's entry 77 is the special racer, marked by the number, not the name.
inline constexpr int kSpecialLane = 5;
inline constexpr int kSpecialEntry = 77;

// The surname of a lane's roster entry, entry 1 to 101.
std::string_view RosterSurname(int lane, int entry);

} // namespace zelvaro
