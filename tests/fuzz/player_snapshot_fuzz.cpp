// libFuzzer target: any text read back as a player's saved record. It must never crash,
// leave a figure out of its range, or restore a record that does not survive being saved
// and read back again.
#include "shell/player_snapshot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool sameFigures(const Player_Details& a, const Player_Details& b) {
    return a.Name == b.Name && a.BatsmanRuns == b.BatsmanRuns && a.Fours == b.Fours &&
           a.Sixes == b.Sixes && a.BallsPlayed == b.BallsPlayed && a.isOut == b.isOut &&
           a.isAvailable == b.isAvailable && a.outStatus == b.outStatus &&
           a.BowlerBowlingType == b.BowlerBowlingType && a.Wickets == b.Wickets &&
           a.Maidens == b.Maidens && a.BowlerRuns == b.BowlerRuns &&
           a.goodBallsThrown == b.goodBallsThrown && a.Overs == b.Overs &&
           a.OverCount == b.OverCount && a.isBowlerAvailable == b.isBowlerAvailable;
}

Player_Details fresh() {
    Player_Details p;
    p.PlayerId = 3;
    p.Name = "A. Player";
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Player_Details restored = fresh();
    restorePlayerSnapshot(text, restored);

    require(restored.PlayerId == 3);
    require(restored.BatsmanRuns >= 0 && restored.BallsPlayed >= 0);
    require(restored.Wickets >= 0 && restored.Wickets <= 10);
    require(restored.goodBallsThrown >= 0 && restored.goodBallsThrown <= 5);
    require(restored.OverCount >= 0.0f && restored.Overs >= 0.0f);
    require(!restored.Name.empty());

    Player_Details again = fresh();
    restorePlayerSnapshot(playerSnapshot(restored), again);
    require(sameFigures(restored, again));
    return 0;
}
