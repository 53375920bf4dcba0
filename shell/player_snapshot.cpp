/*
 * Writes a player's record as one dash-joined text and reads it back into an existing record.
 * Writing lays the values out by position; reading splits the text, lets fields() decide which
 * pieces can be given a position, and hands them to restore helpers that check a value before
 * storing it. Values are judged one by one, so a bad one leaves its target untouched and does not
 * stop the next. The Field indexes must match the order of the array in playerSnapshot, as nothing
 * else ties the two together.
 */
#include "shell/player_snapshot.h"

#include "match/stored_match_limits.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const char* boolWord(bool value) {
    return value ? "True" : "False";
}

const char* batsmanTypeName(BATSMAN_TYPE type) {
    return type == BATSMAN_TYPE::LH_BATSMAN ? "LH_BATSMAN" : "RH_BATSMAN";
}

const char* bowlerTypeName(BOWLER_TYPE type) {
    switch (type) {
    case BOWLER_TYPE::FAST_BOWLER:
        return "FAST_BOWLER";
    case BOWLER_TYPE::MEDIUM_FAST_BOWLER:
        return "MEDIUM_FAST_BOWLER";
    case BOWLER_TYPE::SPIN_BOWLER:
        return "SPIN_BOWLER";
    case BOWLER_TYPE::ALL_ROUNDER:
        return "ALL_ROUNDER";
    case BOWLER_TYPE::NONE:
        break;
    }
    return "NONE";
}

// The shortest text that reads back as the same float: 2 overs is "2", 1.5 is "1.5".
std::string shortest(float value) {
    // to_chars writes no terminating zero, so the length comes from result.ptr; the shortest form
    // of a float fits easily in 32 characters.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Where each value sits in the string.
enum Field : int {
    // Zero-based positions in playerSnapshot's array. The gaps are values that are written but not
    // read back, such as the id at 1 and the extras at 19.
    kRuns = 2,
    kFours = 5,
    kSixes = 6,
    kBalls = 7,
    kOut = 8,
    kAvailable = 9,
    kName = 10,
    kOutStatus = 11,
    kRightHanded = 14,
    kBowlingType = 15,
    kWickets = 17,
    kMaidens = 18,
    kBowlerRuns = 20,
    kGoodBalls = 21,
    kOvers = 22,
    kOverCount = 24,
    kMayBowl = 25,
};

// The pieces are views into `text` and last only as long as it does. There is always at least one,
// and two dashes in a row give an empty piece, which keeps the later values in position.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        pieces.push_back(text.substr(start, dash == std::string_view::npos ? dash : dash - start));
        if (dash == std::string_view::npos) return pieces;
        start = dash + 1;
    }
}

bool isFlagWord(std::string_view text) {
    return text == "True" || text == "False";
}

// The values by position; a value that cannot be placed is missing. A string of 26 or
// fewer pieces is read in order. More pieces than that mean a "-" inside a value: when
// the ten values before the name and the fifteen after it still sit where their flags
// say (out and available; right-handed and may bowl), what lies between them is the
// name; when only one end does, only that end is read.
using Fields = std::vector<std::optional<std::string>>;
Fields fields(std::string_view text) {
    const std::vector<std::string_view> pieces = split(text);
    const std::size_t n = pieces.size();
    Fields values(kPlayerSnapshotValues);
    // A text cut short leaves its last values missing, so those keep what the record already
    // holds.
    if (n <= values.size()) {
        for (std::size_t i = 0; i < n; ++i)
            values[i] = std::string(pieces[i]);
        return values;
    }
    constexpr std::size_t kAfterName = kPlayerSnapshotValues - kName - 1;
    const bool frontInPlace = isFlagWord(pieces[kOut]) && isFlagWord(pieces[kAvailable]);
    // Counted from the end: with 27 pieces the may-bowl flag is piece 26 and the right-handed flag
    // piece 15, one later than usual. A dash after the right-handed flag, say in an average of -1,
    // puts the style name at piece 15 instead, and the back is not read.
    const bool backInPlace =
        isFlagWord(pieces[n - 1]) && isFlagWord(pieces[n - (kMayBowl - kRightHanded) - 1]);
    if (frontInPlace)
        for (std::size_t i = 0; i < kName; ++i)
            values[i] = std::string(pieces[i]);
    if (backInPlace)
        for (std::size_t i = 0; i < kAfterName; ++i)
            values[kName + 1 + i] = std::string(pieces[n - kAfterName + i]);
    // A name "A-B" makes 27 pieces: i runs over 10 and 11, and the dash that split removed is put
    // back between them.
    if (frontInPlace && backInPlace) {
        std::string name;
        for (std::size_t i = kName; i < n - kAfterName; ++i) {
            if (i > kName) name += '-';
            name += pieces[i];
        }
        values[kName] = std::move(name);
    }
    return values;
}

const std::string* at(const Fields& values, int field) {
    const auto& value = values[static_cast<std::size_t>(field)];
    return value ? &*value : nullptr;
}

// A whole number in [0, highest]; anything else is not restored.
void restoreCount(const Fields& values, int field, int highest, int& target) {
    const std::string* text = at(values, field);
    if (!text || text->empty()) return;
    int value = 0;
    // The number must fill the whole text: "12x" stops early and is refused, and a number too
    // large for int comes back as an error.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size()) return;
    if (value < 0 || value > highest) return;
    target = value;
}

// Overs are written as floats but hold whole overs: "3" reads 3; "1.5", "nan" or "-2" do
// not restore.
void restoreWholeOvers(const Fields& values, int field, float& target) {
    // -1 stands for nothing restored: restoreCount stores no negative value, so 0 overs still
    // counts as a restored figure.
    int whole = -1;
    restoreCount(values, field, match_limits::kMostOvers, whole);
    if (whole >= 0) target = static_cast<float>(whole);
}

void restoreFlag(const Fields& values, int field, bool& target) {
    const std::string* text = at(values, field);
    if (!text) return;
    if (*text == "True") target = true;
    if (*text == "False") target = false;
}

std::optional<BOWLER_TYPE> bowlerTypeNamed(std::string_view name) {
    // An empty style reads as a player who does not bowl, while an unknown name gives nullopt and
    // leaves the record's style alone.
    if (name.empty() || name == "NONE") return BOWLER_TYPE::NONE;
    if (name == "FAST_BOWLER") return BOWLER_TYPE::FAST_BOWLER;
    if (name == "MEDIUM_FAST_BOWLER") return BOWLER_TYPE::MEDIUM_FAST_BOWLER;
    if (name == "SPIN_BOWLER") return BOWLER_TYPE::SPIN_BOWLER;
    if (name == "ALL_ROUNDER") return BOWLER_TYPE::ALL_ROUNDER;
    return std::nullopt;
}

} // namespace

std::string playerSnapshot(const Player_Details& p) {
    // Adding or moving a value here means changing the Field indexes and kPlayerSnapshotValues
    // too; a list shorter than the array still compiles and leaves empty strings at the end.
    const std::string values[kPlayerSnapshotValues] = {
        batsmanTypeName(p.batsManType),
        std::to_string(p.PlayerId),
        std::to_string(p.BatsmanRuns),
        std::to_string(p.Centuries),
        std::to_string(p.Half_Centuries),
        std::to_string(p.Fours),
        std::to_string(p.Sixes),
        std::to_string(p.BallsPlayed),
        boolWord(p.isOut),
        boolWord(p.isAvailable),
        p.Name,
        p.outStatus,
        p.BatsmanTypeLabel,
        p.Run_Rate,
        boolWord(p.isRightHanded_Batsman),
        bowlerTypeName(p.BowlerBowlingType),
        p.BowlerBowlingTypeLabel,
        std::to_string(p.Wickets),
        std::to_string(p.Maidens),
        std::to_string(p.BowlerExtras),
        std::to_string(p.BowlerRuns),
        std::to_string(p.goodBallsThrown),
        shortest(p.Overs),
        shortest(p.Bowler_average),
        shortest(p.OverCount),
        boolWord(p.isBowlerAvailable),
    };
    std::string joined;
    for (int i = 0; i < kPlayerSnapshotValues; ++i) {
        if (i > 0) joined += '-';
        joined += values[i];
    }
    return joined;
}

void restorePlayerSnapshot(std::string_view text, Player_Details& p) {
    if (text.empty()) return; // no snapshot: the squad's record as it is
    const Fields values = fields(text);
    using match_limits::kMostOvers;
    using match_limits::kMostRuns;

    // An empty name keeps the squad's, whereas an empty out status further down does replace the
    // old one.
    if (const std::string* name = at(values, kName); name && !name->empty()) p.Name = *name;
    restoreCount(values, kRuns, kMostRuns, p.BatsmanRuns);
    restoreCount(values, kFours, kMostRuns, p.Fours);
    restoreCount(values, kSixes, kMostRuns, p.Sixes);
    restoreCount(values, kBalls, kMostRuns, p.BallsPlayed);
    restoreFlag(values, kOut, p.isOut);
    restoreFlag(values, kAvailable, p.isAvailable);
    if (const std::string* how = at(values, kOutStatus)) p.outStatus = *how;
    if (const std::string* style = at(values, kBowlingType))
        if (const auto type = bowlerTypeNamed(*style)) p.BowlerBowlingType = *type;
    restoreCount(values, kWickets, match_limits::kWickets, p.Wickets);
    restoreCount(values, kMaidens, kMostOvers, p.Maidens);
    restoreCount(values, kBowlerRuns, kMostRuns, p.BowlerRuns);
    restoreCount(values, kGoodBalls, 5, p.goodBallsThrown);
    restoreWholeOvers(values, kOvers, p.Overs);
    restoreWholeOvers(values, kOverCount, p.OverCount);
    restoreFlag(values, kMayBowl, p.isBowlerAvailable);
}
