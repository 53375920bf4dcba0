#pragma once
// How far a match figure read back from the settings store may go. A damaged or
// hand-edited store can hold anything, and sums such as overs x 6 must stay inside an int.
namespace match_limits {

inline constexpr int kMostOvers = 3000;              // the longest match the set-up offers
inline constexpr int kMostRuns = 1000000;            // far past any innings of kMostOvers
inline constexpr int kMostDeliveriesInAnOver = 1000; // six good balls and any run of extras
inline constexpr int kWickets = 10;

} // namespace match_limits
