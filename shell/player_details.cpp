#include "shell/player_details.h"

namespace {
// Sign of (b - a) without the overflow a subtraction could hit.
int descending(int a, int b) {
    return (b > a) - (b < a);
}
} // namespace

int CompareByRuns(const Player_Details& a, const Player_Details& b) {
    return descending(a.BatsmanRuns, b.BatsmanRuns);
}

int CompareByWickets(const Player_Details& a, const Player_Details& b) {
    return descending(a.Wickets, b.Wickets);
}
