/*
 * Checks that ExactaPair::Index and ExactaPair::FromIndex undo each other over the numbers 0 to
 * 29. One test uses fixed examples, one walks the lanes and one walks the indices, so a mistake
 * made alike in both directions still shows.
 */
#include "common/records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelvaro {
namespace {

std::string Caption(ExactaPair p)
{
    return std::to_string(p.First) + "-" + std::to_string(p.Second);
}

TEST(ExactaPair, NumbersTheNamedPairsFirstLaneMajor)
{
    struct Case {
        ExactaPair pair;
        int index;
    };
    // Each first lane owns five numbers, and a second lane above the first moves down by one
    // because the first is left out: 2-6 is 5 + 5 - 1 = 9, while 2-1 is 5 + 0 = 5.
    const Case cases[] = {
        {{1, 2}, 0},  {{1, 6}, 4},  {{2, 1}, 5},  {{2, 6}, 9},
        {{5, 1}, 20}, {{5, 6}, 24}, {{6, 1}, 25}, {{6, 5}, 29},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pair.Index(), c.index) << Caption(c.pair);
        EXPECT_EQ(ExactaPair::FromIndex(c.index), c.pair) << c.index;
    }
}

TEST(ExactaPair, CountsThroughAllThirtyPairsInButtonOrder)
{
    // The button order written out: first lane, then every other lane upwards.
    int expected = 0;
    for (int first = 1; first <= kLanes; ++first) {
        for (int second = 1; second <= kLanes; ++second) {
            if (second == first)
                continue;
            const ExactaPair pair{first, second};
            EXPECT_EQ(pair.Index(), expected) << Caption(pair);
            EXPECT_EQ(ExactaPair::FromIndex(expected), pair) << expected;
            ++expected;
        }
    }
    EXPECT_EQ(expected, kExactaPairs);
}

TEST(ExactaPair, EveryIndexNamesTwoDifferentLanes)
{
    std::set<std::pair<int, int>> seen;
    for (int index = 0; index < kExactaPairs; ++index) {
        const ExactaPair p = ExactaPair::FromIndex(index);
        EXPECT_GE(p.First, 1);
        EXPECT_LE(p.First, kLanes);
        EXPECT_GE(p.Second, 1);
        EXPECT_LE(p.Second, kLanes);
        EXPECT_NE(p.First, p.Second) << index;
        EXPECT_EQ(p.Index(), index);
        seen.insert({p.First, p.Second});
    }
    // The set drops repeats, so a full count means no two indices name the same pair.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kExactaPairs));
}

} // namespace
} // namespace zelvaro
