#pragma once

#include "odds.h"

#include <cstdint>
#include <string>

namespace zelvaro {

// Every number the game shows: plain digits, a point and only the decimals a
// fraction needs; no grouping, no fill.
std::string NumberText(std::int64_t value);
std::string NumberText(Odds value);

} // namespace zelvaro
