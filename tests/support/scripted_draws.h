#pragma once

#include "common/draw_number.h"

#include <cstdint>
#include <deque>
#include <random>

namespace zelvaro::testing {

// Draws the test decides, in order; once the script runs out, a seeded
// generator takes over so whole games can run on.
class ScriptedDraws final : public UniformSource {
public:
    explicit ScriptedDraws(std::uint64_t fallbackSeed = 1) : m_fallback(fallbackSeed) {}

    // The next draw of 1 to n gives result.
    void Queue(int result, int n);
    // One lane's four card draws: roster entry, grade, engine, boat.
    void QueueLane(int entry, int grade, int engine, int boat);
    void QueueUniform(double u) { m_script.push_back(u); }

    std::size_t Pending() const { return m_script.size(); }
    int Reseeds() const { return m_reseeds; }

    void Reseed() override { ++m_reseeds; }
    double Next() override;

private:
    std::deque<double> m_script;
    std::mt19937_64 m_fallback;
    int m_reseeds = 0;
};

} // namespace zelvaro::testing
