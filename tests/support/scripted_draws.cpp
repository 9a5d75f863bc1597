/*
 * Serves scripted draws first in, first out, then falls back to the generator.
 */
#include "scripted_draws.h"

namespace zelvaro::testing {

// Queue(3, 4) stores 0.625, the middle of 0.5 to 0.75, so rounding cannot tip it into a neighbour.
void ScriptedDraws::Queue(int result, int n)
{
    // The middle of result's share of [0, 1).
    m_script.push_back((result - 0.5) / n);
}

void ScriptedDraws::QueueLane(int entry, int grade, int engine, int boat)
{
    Queue(entry, 101);
    Queue(grade, 4);
    Queue(engine, 10);
    Queue(boat, 10);
}

double ScriptedDraws::Next()
{
    if (m_script.empty())
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_fallback);
    const double u = m_script.front();
    m_script.pop_front();
    return u;
}

} // namespace zelvaro::testing
