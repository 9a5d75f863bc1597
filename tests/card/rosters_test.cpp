/*
 * Checks RosterSurname(lane, entry) from several sides, with lane 1's roster as the base and
 * kReplaced as the list of exceptions. Two tests compare names as strings, one counts distinct
 * names per lane and across lanes, and two decode the UTF-8 through CodePoints to check length and
 * character forms. The tests share constant tables and no changing state, so they can run in any
 * order. A deliberate roster change usually touches several of them: kReplaced, the named rows,
 * the totals and the code-point list.
 */
#include "card/rosters.h"

#include "common/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaro {
namespace {

// UTF-8 to code points; a malformed sequence gives 0xFFFD, which no check accepts.
std::vector<char32_t> CodePoints(std::string_view text)
{
    // Worked example: 黒 is E9 BB 92. The lead E9 gives extra = 2 and E9 & 0x0F = 9; adding the low
    // six bits of BB gives 0x27B, and those of 92 give 0x9ED2.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // extra is the number of continuation bytes the lead announces; a byte from 0x80 to 0xBF
        // cannot start a sequence and gives -1.
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // The sign is tested first because the cast would turn -1 into a huge index. The second
        // test catches a sequence cut off by the end of the text, so the loop below never reads
        // past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Shifting 0x3F by extra leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // ok stays false once one byte lacks the 10xxxxxx pattern, so the whole sequence
            // yields a single 0xFFFD and is skipped at its announced length.
            ok = ok && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool IsKanji(char32_t cp)
{
    // These bounds are the basic CJK ideograph block. Kana, ASCII, the full-width blank 0x3000 and
    // the 0xFFFD marker all lie outside it.
    return cp >= 0x4E00 && cp <= 0x9FFF;
}

// The entries that differ from lane 1's, lane by lane.
const std::map<std::pair<int, int>, std::string_view> kReplaced = {
    {{2, 12}, "飯島"}, {{2, 37}, "城"},   {{2, 72}, "日吉"}, {{3, 2}, "大原"},
    {{3, 17}, "風見"}, {{3, 21}, "加賀"}, {{3, 73}, "藤崎"}, {{4, 8}, "葵"},
    {{4, 19}, "北原"}, {{4, 67}, "本田"}, {{4, 88}, "源"},   {{5, 77}, "ピカ虫"},
};

TEST(RosterSurname, GivesEachLanesOwnSurnameForTheNamedEntries)
{
    struct Case {
        int entry;
        // The extra slot lets the lane number index the array directly, without subtracting one.
        std::array<std::string_view, kLanes + 1> byLane; // slot 0 unused
    };
    const Case cases[] = {
        {1, {"", "青木", "青木", "青木", "青木", "青木", "青木"}},
        {101, {"", "和田", "和田", "和田", "和田", "和田", "和田"}},
        {77, {"", "村田", "村田", "村田", "村田", "ピカ虫", "村田"}},
        {12, {"", "今井", "飯島", "今井", "今井", "今井", "今井"}},
        {67, {"", "本城", "本城", "本城", "本田", "本城", "本城"}},
        {73, {"", "堀", "堀", "藤崎", "堀", "堀", "堀"}},
        {37, {"", "瀬名", "城", "瀬名", "瀬名", "瀬名", "瀬名"}},
        {2, {"", "阿久津", "阿久津", "大原", "阿久津", "阿久津", "阿久津"}},
        {50, {"", "滝本", "滝本", "滝本", "滝本", "滝本", "滝本"}},
        {88, {"", "宮島", "宮島", "宮島", "源", "宮島", "宮島"}},
        {20, {"", "黒澤", "黒澤", "黒澤", "黒澤", "黒澤", "黒澤"}},
        {39, {"", "沢木", "沢木", "沢木", "沢木", "沢木", "沢木"}},
    };
    for (const Case& c : cases) {
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_EQ(RosterSurname(lane, c.entry), c.byLane[static_cast<std::size_t>(lane)])
                << "lane " << lane << " entry " << c.entry;
    }
}

TEST(RosterSurname, LanesDifferFromLaneOneOnlyAtTheirReplacements)
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int entry = 1; entry <= kRosterSize; ++entry) {
            // Lane 6 has no key in kReplaced, so its whole roster must equal lane 1's. Lane 1 has
            // none either and is merely compared with itself; its names are pinned by the other
            // tests.
            const auto replaced = kReplaced.find({lane, entry});
            if (replaced != kReplaced.end())
                EXPECT_EQ(RosterSurname(lane, entry), replaced->second) << lane << "/" << entry;
            else
                EXPECT_EQ(RosterSurname(lane, entry), RosterSurname(1, entry)) << lane << "/" << entry;
        }
    }
}

TEST(RosterSurname, NoLaneButFiveShowsTheSpecialRacerAndFiveNeverShowsMurata)
{
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int entry = 1; entry <= kRosterSize; ++entry) {
            const std::string_view name = RosterSurname(lane, entry);
            if (lane != kSpecialLane)
                EXPECT_NE(name, "ピカ虫") << lane << "/" << entry;
            else
                EXPECT_NE(name, "村田") << entry;
        }
    }
    // The loop above takes the lane from kSpecialLane, so these checks tie the constants to the
    // literal lane and entry that the tables in this file use.
    EXPECT_EQ(kSpecialLane, 5);
    EXPECT_EQ(kSpecialEntry, 77);
}

TEST(RosterSurname, EachRosterHoldsOneHundredAndOneDifferentSurnames)
{
    // The sets compare text, not addresses, so a surname shared by several lanes counts once. They
    // keep the views over later calls, so the characters behind a returned name must outlive the
    // call.
    std::set<std::string_view> all;
    for (int lane = 1; lane <= kLanes; ++lane) {
        std::set<std::string_view> roster;
        for (int entry = 1; entry <= kRosterSize; ++entry)
            roster.insert(RosterSurname(lane, entry));
        // A surname listed twice within one lane would collapse in the set and bring the size
        // below 101.
        EXPECT_EQ(roster.size(), 101u) << "lane " << lane;
        all.insert(roster.begin(), roster.end());
    }
    // Lane 1 gives 101 names and the twelve entries of kReplaced add one new name each: 101 + 12 =
    // 113. A replacement that reused an existing surname would lower the total.
    EXPECT_EQ(all.size(), 113u);
}

TEST(RosterSurname, SurnamesAreOneToThreeFullWidthCharactersWithNineSingleAndTwoTriple)
{
    // Both sets gather over all lanes, because 城, 葵, 源 and ピカ虫 appear only as replacements and
    // lane 1 alone would not fill them.
    std::set<std::string_view> one;
    std::set<std::string_view> three;
    for (int lane = 1; lane <= kLanes; ++lane) {
        for (int entry = 1; entry <= kRosterSize; ++entry) {
            const std::string_view name = RosterSurname(lane, entry);
            const std::vector<char32_t> cps = CodePoints(name);
            // An empty name decodes to no code points and stops the test here.
            ASSERT_GE(cps.size(), 1u) << lane << "/" << entry;
            ASSERT_LE(cps.size(), 3u) << lane << "/" << entry;
            if (cps.size() == 1)
                one.insert(name);
            if (cps.size() == 3)
                three.insert(name);
            for (char32_t cp : cps) {
                // Kanji only, but for the special racer's two katakana: no
                // ASCII, no half-width form, no blank of any width.
                const bool katakana = name == "ピカ虫" && (cp == 0x30D4 || cp == 0x30AB);
                EXPECT_TRUE(IsKanji(cp) || katakana)
                    << lane << "/" << entry << " holds U+" << std::hex << static_cast<std::uint32_t>(cp);
            }
        }
    }
    EXPECT_EQ(one, (std::set<std::string_view>{"橘", "辻", "堤", "林", "堀", "森", "城", "葵", "源"}));
    EXPECT_EQ(three, (std::set<std::string_view>{"阿久津", "ピカ虫"}));
}

TEST(RosterSurname, KeepsTheExactCharacterFormsListed)
{
    // Code points, so the check does not hang on how this file spells them.
    struct Case {
        int lane;
        int entry;
        std::vector<char32_t> cps;
    };
    const Case cases[] = {
        {1, 20, {0x9ED2, 0x6FA4}},         // 黒澤 keeps 澤
        {1, 5, {0x4E95, 0x6CA2}},          // 井沢
        {1, 39, {0x6CA2, 0x6728}},         // 沢木
        {1, 71, {0x798F, 0x6CA2}},         // 福沢
        {1, 79, {0x6751, 0x6CA2}},         // 村沢
        {1, 96, {0x77E2, 0x6CA2}},         // 矢沢
        {1, 28, {0x658E, 0x85E4}},         // 斎藤
        {1, 42, {0x7530, 0x8FBA}},         // 田辺
        {1, 72, {0x8FBA, 0x898B}},         // 辺見
        {1, 70, {0x6D5C, 0x7530}},         // 浜田
        {1, 50, {0x6EDD, 0x672C}},         // 滝本
        {1, 30, {0x95A2, 0x53E3}},         // 関口
        {1, 41, {0x9AD8, 0x5C71}},         // 高山
        {1, 45, {0x9AD8, 0x6728}},         // 高木
        {1, 21, {0x795E, 0x5D0E}},         // 神崎
        {1, 85, {0x771F, 0x5D0E}},         // 真崎
        {3, 73, {0x85E4, 0x5D0E}},         // 藤崎
        {1, 33, {0x5CF6, 0x7530}},         // 島田
        {1, 58, {0x6C38, 0x5CF6}},         // 永島
        {1, 88, {0x5BAE, 0x5CF6}},         // 宮島
        {2, 12, {0x98EF, 0x5CF6}},         // 飯島
        {1, 31, {0x65B0, 0x6761}},         // 新条
        {1, 49, {0x5BCC, 0x6C38}},         // 富永
        {1, 7, {0x6D45, 0x91CE}},          // 浅野
        {1, 91, {0x6E6F, 0x6D45}},         // 湯浅
        {1, 83, {0x7DD1, 0x5DDD}},         // 緑川
        {5, 77, {0x30D4, 0x30AB, 0x866B}}, // ピカ虫: a precomposed ピ
    };
    // Whole vectors are compared, so an extra character, such as a separate combining mark after a
    // plain kana, fails as well as a wrong one.
    for (const Case& c : cases)
        EXPECT_EQ(CodePoints(RosterSurname(c.lane, c.entry)), c.cps) << c.lane << "/" << c.entry;
}

} // namespace
} // namespace zelvaro
