/*
 * Checks the built-in word lists of the 26 initials against a table of expected counts, lengths
 * and copy positions. The text of a list comes from builtInWordList as one view, entriesOf cuts it
 * at the newlines, and the fixture keeps the pieces for one table row. The parameterized tests run
 * once per row, while the WordListDataTotalsTest cases look across lists or at characters that
 * have none. The pieces are views into the embedded text, and no test changes shared state, so the
 * tests do not depend on their order.
 */
#include "wordlists/WordListData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zestwick {
namespace {

// Both bounds are inclusive. They size LengthCounts and also decide which words countByLength
// counts, so a change to either means new count rows in expectedLists.
constexpr std::size_t shortestWord = 3;
constexpr std::size_t longestWord = 8;
// Also the index of the first entry in ascending order, and the size of GreatestLengths, which
// describes the tail of a list.
constexpr std::size_t leadingCopies = 5;

/// Word counts by length, 3 to 8 letters.
using LengthCounts = std::array<int, longestWord - shortestWord + 1>;
using GreatestLengths = std::array<std::size_t, leadingCopies>;

/// The figures one built-in list must meet.
struct ExpectedList {
    char initial;
    // Includes the leading copies, so it exceeds the sum of distinctByLength by five: for x, 1 + 1
    // + 13 + 15 + 16 + 20 = 66 words against 71 entries.
    int entries;
    LengthCounts distinctByLength;
    /// Counted over every entry, leading copies included; given for some lists only.
    std::optional<LengthCounts> entriesByLength = std::nullopt;
    /// Entries 0 to 4 repeat the five entries from index n - copiesFromEnd on.
    std::size_t copiesFromEnd = 5;
    /// Lengths of the five greatest words, in ascending word order; given for some lists only.
    std::optional<GreatestLengths> greatestLengths = std::nullopt;
    /// Only the multiset of greatestLengths is fixed, not its order.
    bool greatestLengthsInAnyOrder = false;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExpectedList. Without it, a failure would print the row as raw bytes.
void PrintTo(const ExpectedList& list, std::ostream* out) { *out << "list " << list.initial; }

// Where entriesByLength is given, its excess over distinctByLength gives the lengths of the
// copies. For p the excess is 0, 0, 2, 1, 1, 1, that is two words of five letters and one each of
// six, seven and eight, which agrees with the greatestLengths 7, 8, 5, 6, 5.
constexpr auto expectedLists = std::to_array<ExpectedList>({
    {.initial = 'a', .entries = 4457, .distinctByLength = {76, 192, 497, 828, 1243, 1616},
     .entriesByLength = LengthCounts{76, 192, 497, 829, 1245, 1618},
     .greatestLengths = GreatestLengths{6, 7, 7, 8, 8}, .greatestLengthsInAnyOrder = true},
    {.initial = 'b', .entries = 5383, .distinctByLength = {53, 252, 590, 1070, 1588, 1825},
     .entriesByLength = LengthCounts{53, 252, 590, 1072, 1591, 1825},
     .greatestLengths = GreatestLengths{6, 6, 7, 7, 7}, .greatestLengthsInAnyOrder = true},
    {.initial = 'c', .entries = 6933, .distinctByLength = {39, 230, 665, 1294, 2051, 2649}},
    {.initial = 'd', .entries = 4360, .distinctByLength = {51, 233, 458, 810, 1248, 1555}},
    {.initial = 'e', .entries = 2730, .distinctByLength = {40, 103, 193, 454, 805, 1130}},
    {.initial = 'f', .entries = 3710, .distinctByLength = {50, 191, 430, 704, 1030, 1300}},
    {.initial = 'g', .entries = 3292, .distinctByLength = {45, 191, 416, 679, 959, 997}},
    {.initial = 'h', .entries = 2973, .distinctByLength = {50, 189, 334, 557, 856, 982}, .copiesFromEnd = 6},
    {.initial = 'i', .entries = 1722, .distinctByLength = {20, 58, 118, 285, 504, 732}},
    {.initial = 'j', .entries = 969, .distinctByLength = {23, 86, 134, 211, 297, 213}},
    {.initial = 'k', .entries = 1260, .distinctByLength = {29, 121, 206, 276, 319, 304}},
    {.initial = 'l', .entries = 2999, .distinctByLength = {45, 209, 403, 638, 809, 890}},
    {.initial = 'm', .entries = 4200, .distinctByLength = {50, 210, 445, 789, 1228, 1473}},
    {.initial = 'n', .entries = 1626, .distinctByLength = {35, 104, 200, 291, 453, 538},
     .entriesByLength = LengthCounts{35, 104, 200, 293, 454, 540},
     .greatestLengths = GreatestLengths{8, 6, 7, 6, 8}},
    {.initial = 'o', .entries = 2256, .distinctByLength = {48, 107, 181, 325, 618, 972},
     .entriesByLength = LengthCounts{48, 107, 181, 325, 620, 975},
     .greatestLengths = GreatestLengths{7, 8, 8, 8, 7}},
    {.initial = 'p', .entries = 5870, .distinctByLength = {64, 257, 566, 1038, 1761, 2179},
     .entriesByLength = LengthCounts{64, 257, 568, 1039, 1762, 2180},
     .greatestLengths = GreatestLengths{7, 8, 5, 6, 5}},
    {.initial = 'q', .entries = 447, .distinctByLength = {3, 15, 54, 82, 129, 159},
     .greatestLengths = GreatestLengths{7, 6, 8, 6, 7}},
    {.initial = 'r', .entries = 4667, .distinctByLength = {50, 182, 421, 933, 1391, 1685},
     .greatestLengths = GreatestLengths{5, 6, 7, 4, 5}},
    {.initial = 's', .entries = 9397, .distinctByLength = {64, 353, 1057, 1802, 2652, 3464},
     .greatestLengths = GreatestLengths{8, 7, 8, 8, 6}},
    {.initial = 't', .entries = 4642, .distinctByLength = {57, 248, 548, 903, 1356, 1525}},
    {.initial = 'u', .entries = 1881, .distinctByLength = {17, 37, 117, 348, 532, 825}},
    {.initial = 'v', .entries = 1408, .distinctByLength = {23, 75, 161, 277, 373, 494}},
    {.initial = 'w', .entries = 2376, .distinctByLength = {38, 166, 296, 454, 688, 729}},
    {.initial = 'x', .entries = 71, .distinctByLength = {1, 1, 13, 15, 16, 20}},
    {.initial = 'y', .entries = 463, .distinctByLength = {28, 70, 94, 99, 91, 76}},
    {.initial = 'z', .entries = 405, .distinctByLength = {15, 32, 52, 84, 126, 91}},
});
// std::to_array takes its size from the rows, so a dropped row fails here at compile time;
// otherwise its list would just go untested by the parameterized tests.
static_assert(expectedLists.size() == 26);

/// Splits the embedded text into its entries; each entry ends with '\n'.
std::vector<std::string_view> entriesOf(std::string_view data) {
    std::vector<std::string_view> entries;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        // With no newline left, end is npos and substr returns the whole rest, so "ab\ncd" gives
        // "ab" and "cd". A closing newline adds no empty entry, because the loop stops as soon as
        // data is empty.
        entries.push_back(data.substr(0, end));
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    return entries;
}

LengthCounts countByLength(const std::vector<std::string_view>& words) {
    LengthCounts counts{};
    for (const std::string_view word : words) {
        // Keeps the index within 0 to 5: a word of three letters counts at index 0, one of eight
        // at index 5. A word of any other length is skipped, so the counts then add up to less
        // than the number of words.
        if (word.size() >= shortestWord && word.size() <= longestWord) {
            ++counts[word.size() - shortestWord];
        }
    }
    return counts;
}

// googletest builds a new fixture for each test and row. The members are initialized in
// declaration order and each one uses the one before it, so they must not be reordered.
class WordListDataTest : public ::testing::TestWithParam<ExpectedList> {
protected:
    const ExpectedList& expected = GetParam();
    const std::string_view data = builtInWordList(expected.initial);
    const std::vector<std::string_view> entries = entriesOf(data);

    /// Entries 5 to the end: every word of the list once.
    std::vector<std::string_view> words() const {
        // With fewer than five entries, begin() + leadingCopies would pass the end, so the result
        // is empty instead.
        return entries.size() < leadingCopies ? std::vector<std::string_view>{}
                                              : std::vector(entries.begin() + leadingCopies, entries.end());
    }
};

TEST_P(WordListDataTest, HoldsItsEntriesAndDistinctWords) {
    // Stops the test on a wrong count, so the unsigned subtraction below cannot wrap on a list of
    // fewer than five entries.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(expected.entries));
    const std::set<std::string_view> distinct(entries.begin(), entries.end());
    // The set drops repeats, so this holds only if exactly five entries are surplus; a sixth
    // repeat anywhere in the list would make the set too small.
    EXPECT_EQ(distinct.size(), entries.size() - leadingCopies);
}

TEST_P(WordListDataTest, EveryEntryIsThreeToEightLowercaseLettersBeginningWithTheInitial) {
    // Needed as a separate check because entriesOf also accepts a last entry that lacks its
    // newline.
    EXPECT_TRUE(data.ends_with('\n'));
    std::vector<std::string> malformed;
    for (const std::string_view entry : entries) {
        const bool lettersOnly = std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        // The length tests must come before front(), which is undefined on an empty view. An empty
        // entry passes lettersOnly, since all_of is true for an empty range, and is then caught as
        // too short.
        if (!lettersOnly || entry.size() < shortestWord || entry.size() > longestWord ||
            entry.front() != expected.initial) {
            malformed.emplace_back(entry);
        }
    }
    EXPECT_EQ(malformed, std::vector<std::string>{});
}

TEST_P(WordListDataTest, WordsAscendStrictlyFromTheSixthEntry) {
    const std::vector<std::string_view> listWords = words();
    // Finds the first neighbours that are equal or descending, so a repeated word fails as well.
    // The result points at the first of the pair, which is why the element after it can be read
    // below.
    const auto outOfOrder = std::adjacent_find(listWords.begin(), listWords.end(),
                                               [](std::string_view a, std::string_view b) { return !(a < b); });
    if (outOfOrder != listWords.end()) {
        ADD_FAILURE() << "'" << *outOfOrder << "' is followed by '" << *(outOfOrder + 1) << "'";
    }
}

TEST_P(WordListDataTest, LeadingCopiesRepeatTheirEntriesNearTheEndInOrder) {
    // Keeps the subtraction from wrapping and the copied block clear of the leading entries.
    // copiesFromEnd must itself be at least five, or the loop would read past the last entry.
    ASSERT_GE(entries.size(), expected.copiesFromEnd + leadingCopies);
    // For x this is 71 - 5 = 66, so entries 0 to 4 are compared with 66 to 70. For h it is 2973 -
    // 6 = 2967, so they match 2967 to 2971 and the last entry, 2972, has no copy.
    const std::size_t copiedFrom = entries.size() - expected.copiesFromEnd;
    for (std::size_t copy = 0; copy < leadingCopies; ++copy) {
        EXPECT_EQ(entries[copy], entries[copiedFrom + copy]) << "leading copy " << copy;
    }
}

TEST_P(WordListDataTest, CountsWordsOfEachLength) {
    EXPECT_EQ(countByLength(words()), expected.distinctByLength);
    if (expected.entriesByLength) {
        EXPECT_EQ(countByLength(entries), *expected.entriesByLength);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInitial, WordListDataTest, ::testing::ValuesIn(expectedLists),
                         [](const ::testing::TestParamInfo<ExpectedList>& info) {
                             // The letter becomes the suffix of the test name. googletest requires
                             // these suffixes to be unique and alphanumeric, so no two rows may
                             // share an initial.
                             return std::string(1, info.param.initial);
                         });

TEST(WordListDataTotalsTest, FiveGreatestWordsHaveTheirStatedLengths) {
    for (const ExpectedList& expected : expectedLists) {
        if (!expected.greatestLengths) {
            continue;
        }
        SCOPED_TRACE(std::string("list ") + expected.initial);
        const std::vector<std::string_view> entries = entriesOf(builtInWordList(expected.initial));
        // Ten entries are the least for which the last five cannot overlap the leading copies. A
        // failure ends the whole test, leaving the later lists unchecked.
        ASSERT_GE(entries.size(), 2 * leadingCopies);
        // The words ascend, so the last five entries are the five greatest words.
        GreatestLengths lengths{};
        std::transform(entries.end() - leadingCopies, entries.end(), lengths.begin(),
                       [](std::string_view word) { return word.size(); });
        GreatestLengths wanted = *expected.greatestLengths;
        // Sorting both sides compares them as multisets: lengths read as 8, 7, 6, 8, 7 would match
        // 6, 7, 7, 8, 8.
        if (expected.greatestLengthsInAnyOrder) {
            std::sort(lengths.begin(), lengths.end());
            std::sort(wanted.begin(), wanted.end());
        }
        EXPECT_EQ(lengths, wanted);
    }
}

TEST(WordListDataTotalsTest, ListsAAndBEachHoldEveryLetter) {
    for (const char initial : {'a', 'b'}) {
        const std::string_view data = builtInWordList(initial);
        std::string missing;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            if (data.find(letter) == std::string_view::npos) {
                missing += letter;
            }
        }
        EXPECT_EQ(missing, "") << "letters missing from list " << initial;
    }
}

TEST(WordListDataTotalsTest, AllListsHoldTheDictionarysEntriesAndWords) {
    std::size_t totalEntries = 0;
    std::size_t totalWords = 0;
    for (char initial = 'a'; initial <= 'z'; ++initial) {
        const std::vector<std::string_view> entries = entriesOf(builtInWordList(initial));
        totalEntries += entries.size();
        // Words are counted per list and summed. No word is counted in two lists as long as its
        // entries begin with the list's own initial, which the parameterized tests check.
        totalWords += std::set<std::string_view>(entries.begin(), entries.end()).size();
    }
    EXPECT_EQ(totalEntries, 80497u);
    // The difference from the entry total is 130, five copies for each of 26 lists.
    EXPECT_EQ(totalWords, 80367u);
}

TEST(WordListDataTotalsTest, AnyOtherCharacterHasNoList) {
    // The backquote and the opening brace are the ASCII neighbours of 'a' and 'z', so they catch a
    // range check that is off by one at either end.
    for (const char notAnInitial : {'A', 'Z', '`', '{', '0', ' ', '\0', '\n'}) {
        EXPECT_TRUE(builtInWordList(notAnInitial).empty()) << "character code " << int{notAnInitial};
    }
}

}  // namespace
}  // namespace zestwick
