/*
 * Turns the comma-separated --autoplay text into a Plan, or returns nothing and leaves the reason
 * in the caller's error string. The first item must be the level; the rest are key=value settings
 * in any order, a repeated key overwriting the earlier one. Parsing stops at the first bad item,
 * and settings not given keep the Plan's defaults.
 */
#include "autoplay/autoplay_plan.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string_view>

namespace autoplay {
namespace {

// The whole text must be consumed: "3x", " 3" and "+3" fail, while "-1" passes, so callers check
// the range. On failure out may already be changed, as "3x" leaves 3 in it.
bool wholeNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The index of `word` in `names`, or of a number written as such below names.size().
std::optional<int> choice(std::string_view word, std::initializer_list<std::string_view> names) {
    int i = 0;
    for (std::string_view name : names) {
        if (word == name) return i;
        ++i;
    }
    int n = 0;
    if (wholeNumber(word, n) && n >= 0 && n < static_cast<int>(names.size())) return n;
    return std::nullopt;
}

} // namespace

std::optional<Plan> parsePlan(const std::string& text, std::string& error) {
    Plan plan;
    // A setting left empty ("1,") is a slip, not nothing asked for.
    if (!text.empty() && text.back() == ',') {
        // getline yields no item after a final comma, so the loop below would accept "1,"
        // unnoticed.
        error = "--autoplay: an empty setting after the last comma";
        return std::nullopt;
    }
    std::istringstream in(text);
    std::string item;
    bool first = true;
    while (std::getline(in, item, ',')) {
        if (first) {
            first = false;
            if (!wholeNumber(item, plan.level) || plan.level < 0 || plan.level > 2) {
                error = "--autoplay takes a level 0, 1 or 2, not \"" + item + "\"";
                return std::nullopt;
            }
            continue;
        }
        const auto eq = item.find('=');
        // Without '=', eq is npos and the whole item becomes the key with an empty value, which no
        // known key accepts.
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        std::optional<int> picked;
        bool ok = true;
        if (key == "play") {
            picked = choice(value, {"both", "quick", "tournament"});
            // The position in the list is cast to the enum, so the names must stay in the
            // enumerators' order.
            if (picked) plan.play = static_cast<Plan::Play>(*picked);
        } else if (key == "matches") {
            int n = 0;
            ok = wholeNumber(value, n) && n >= 1 && n <= 1000;
            if (ok) plan.quickMatches = n;
            // Only satisfies the shared check below; here ok carries the verdict.
            picked = 0;
        } else if (key == "overs") {
            constexpr std::array<int, 4> kOvers{3, 5, 10, 20};
            int n = 0;
            ok = false;
            if (wholeNumber(value, n))
                for (std::size_t i = 0; i < kOvers.size(); ++i)
                    if (kOvers[i] == n) {
                        // The index is stored, not the overs: "10" gives 2, and "2" is refused.
                        plan.oversChoice = static_cast<int>(i);
                        ok = true;
                    }
            picked = 0;
        } else if (key == "difficulty") {
            picked = choice(value, {"easy", "medium", "hard"});
            if (picked) plan.difficulty = *picked;
        } else if (key == "mode") {
            picked = choice(value, {"bat", "ball", "batball"});
            if (picked) plan.mode = *picked;
        } else if (key == "control") {
            picked = choice(value, {"swipe", "tap", "joystick"});
            if (picked) plan.control = *picked;
        } else {
            error = "--autoplay: unknown setting \"" + key + "\"";
            return std::nullopt;
        }
        if (!ok || !picked) {
            error = "--autoplay: \"" + value + "\" is not a value for " + key;
            return std::nullopt;
        }
    }
    // Empty text gives the loop no items, so the level was never read.
    if (first) {
        error = "--autoplay takes a level 0, 1 or 2";
        return std::nullopt;
    }
    return plan;
}

} // namespace autoplay
