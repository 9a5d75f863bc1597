#pragma once

#include <cstdint>
#include <functional>

namespace zelvaro {

// Where every random choice of the game comes from. The game reseeds before
// each draw; tests script the numbers.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual void Reseed() = 0;
    // A number in [0, 1).
    virtual double Next() = 0;
};

// The real source: each reseed mixes a clock reading into the running state
// instead of replacing it, so draws within one clock reading still differ.
class ClockSeededSource final : public UniformSource {
public:
    using Clock = std::function<std::uint64_t()>;

    ClockSeededSource();
    explicit ClockSeededSource(Clock clock);

    void Reseed() override;
    double Next() override;

private:
    Clock m_clock;
    std::uint64_t m_state = 0x9e3779b97f4a7c15ULL;
};

// A whole number 1 to n, n >= 1.
int DrawNumber(UniformSource& source, int n);

} // namespace zelvaro
