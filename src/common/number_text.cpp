/*
 * Formats counts and odds for display in integer arithmetic, so no rounding can creep in.
 */
#include "number_text.h"

namespace zelvaro {

std::string NumberText(std::int64_t value)
{
    return std::to_string(value);
}

std::string NumberText(Odds value)
{
    // 10 quarters split into 2 and remainder 2, giving "2.5"; 12 give "3".
    const std::int64_t whole = value.Quarters / 4;
    switch (value.Quarters % 4) {
    case 1:
        return std::to_string(whole) + ".25";
    case 2:
        return std::to_string(whole) + ".5";
    case 3:
        return std::to_string(whole) + ".75";
    default:
        return std::to_string(whole);
    }
}

} // namespace zelvaro
