/*
 * Looks up racers' surnames in one base list shared by the lanes, after checking a short list of
 * per-lane exceptions. The names are views of string literals, so a returned view stays valid for
 * the whole run.
 */
#include "rosters.h"

#include <array>

namespace zelvaro {

namespace {

// Slot 0 is filler, so an entry number is its own index.
constexpr std::array<std::string_view, kRosterSize + 1> kBaseRoster = {
    "",     "青木", "阿久津", "植本", "岡田", "井沢", "藍田", "浅野", "内田", "榎木", "宇野", "織田", "今井",
    "犬山", "伊藤", "加藤",   "北村", "栗田", "近藤", "金田", "黒澤", "神崎", "子安", "木田", "小山", "片瀬",
    "菊地", "佐藤", "斎藤",   "鈴木", "関口", "新条", "椎名", "島田", "坂本", "酒井", "須藤", "瀬名", "篠原",
    "沢木", "橘",   "高山",   "田辺", "津田", "戸山", "高木", "辻",   "谷口", "堤",   "富永", "滝本", "千葉",
    "田中", "中田", "丹羽",   "根本", "野田", "西村", "永島", "中野", "西田", "沼田", "中原", "中村", "林",
    "原田", "船木", "本城",   "藤本", "星野", "浜田", "福沢", "辺見", "堀",   "服部", "橋本", "細川", "村田",
    "村本", "村沢", "茂木",   "宮本", "宮村", "緑川", "森",   "真崎", "三木", "松尾", "宮島", "山田", "山下",
    "湯浅", "横田", "横山",   "矢野", "吉岡", "矢沢", "吉田", "結城", "山本", "渡部", "和田",
};

struct Replacement {
    int Lane;
    int Entry;
    std::string_view Surname;
};

constexpr std::array<Replacement, 12> kReplacements = {{
    {2, 12, "飯島"},
    {2, 37, "城"},
    {2, 72, "日吉"},
    {3, 2, "大原"},
    {3, 17, "風見"},
    {3, 21, "加賀"},
    {3, 73, "藤崎"},
    {4, 8, "葵"},
    {4, 19, "北原"},
    {4, 67, "本田"},
    {4, 88, "源"},
    {kSpecialLane, kSpecialEntry, "ピカ虫"},
}};

} // namespace

// Lane 2, entry 12 matches an exception and gives 飯島; lane 1, entry 12 matches none and gives 今井.
std::string_view RosterSurname(int lane, int entry)
{
    for (const Replacement& r : kReplacements) {
        if (r.Lane == lane && r.Entry == entry)
            return r.Surname;
    }
    // at() throws std::out_of_range above 101 and for negative entries, which the cast makes huge.
    return kBaseRoster.at(static_cast<std::size_t>(entry));
}

} // namespace zelvaro
