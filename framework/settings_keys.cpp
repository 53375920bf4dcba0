/*
 * Checks the names given to SettingsKeys against a compile-time table before anything reaches the
 * store. A typed read or write looks its name up, has the value type and the presence of an index
 * verified, then joins slot, name and index into the stored name and passes that to Prefs; integer
 * reads are clamped on the way back. SlotSnapshot walks the same table but talks to Prefs
 * directly, copying one slot's raw entries and later writing them back or deleting them.
 */
#include "framework/settings_keys.h"

#include "match/stored_match_limits.h"
#include "platform/prefs/prefs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace settings_keys {
namespace {

using T = Type;
using match_limits::kMostDeliveriesInAnOver;
using match_limits::kMostOvers;
using match_limits::kMostRuns;
using match_limits::kWickets;

constexpr Key declare(std::string_view name, Type type, Scope scope) {
    Key key;
    key.name = name;
    key.type = type;
    key.scope = scope;
    return key;
}
constexpr Key global(std::string_view name, Type type = T::Int) {
    return declare(name, type, Scope::Global);
}
constexpr Key slot(std::string_view name, Type type = T::Int) {
    return declare(name, type, Scope::Slot);
}
// Both ends are inclusive and bind only what getInt returns; setInt stores a value outside them as
// it is.
constexpr Key ranged(Key key, std::int32_t lowest, std::int32_t highest) {
    key.lowest = lowest;
    key.highest = highest;
    return key;
}
// Makes the index compulsory: the typed getters and setters then throw without one, and throw with
// one for every key not marked here.
constexpr Key indexed(Key key) {
    key.family = true;
    return key;
}
constexpr Key text(Key key, std::string_view defaultText) {
    key.defaultText = defaultText;
    return key;
}

// For figures with a floor of 0 but no ceiling of their own.
constexpr std::int32_t kMostInt = std::numeric_limits<std::int32_t>::max();

// These spellings are the names in the store itself, odd ones included, so correcting one would
// orphan the values already saved under it. Lookup goes by name alone, whatever the scope, so a
// name can appear only once. A key listed under the wrong scope would gain or lose its slot prefix
// and miss its stored value.
constexpr auto kKeys = std::to_array<Key>({
    // Coins, runs and power-ups.
    global("Initial_coin"),
    global("TotalCoinsEarned"),
    global("Total_PowerUp"),
    global("PowerUp"),
    global("WTotal_PowerUp"),
    global("Total_Runs"),
    global("Match_Runs"),
    global("Total_Level"),
    global("Bat0", T::String),
    global("Bat1", T::String),
    global("Bat2", T::String),
    // First-run and one-off flags.
    global("FirstTime"),
    global("FirstTimeSplash"),
    global("FirstTimeHITMode"),
    global("GameFirstStart"),
    global("TempCurrentDate"),
    global("LiveScoreON"),
    global("showBowlingTutorial"),
    global("showBattingtutorial"),
    global("showFunModeTutorial"),
    // Sound, camera and controls.
    global("soundON"),
    global("commentaryON"),
    global("cameraCount"),
    global("controlCount"),
    global("DifficultyIndex"),
    // The daily-bonus timer, in ticks.
    text(global("unbiasedTimer", T::String), "0"),
    // The slot of the match being loaded.
    global("DataPrefix", T::String),
    global("GroupNormal"),
    global("isPlayingTournamentSET"),
    global("isFunModeSET"),
    global("TournamentSelected"),
    global("QuickMatchSelected"),
    global("WisPlayingWeekly_TournamentSET"),
    global("WisBatsManOutSET"),
    // Tournament progress and its points table.
    global("TournamentplayerTeamIndex"),
    global("TournamentOppenentTeamIndex"),
    global("playerTournamentRoundIndex"),
    global("playerTournamentWinCount"),
    global("SemiFinalTeamIndex"),
    global("FinalTeamIndex"),
    global("ShowTournamentTeamSelectScreen"),
    global("isPlayerInGroupA"),
    indexed(global("GroupTable")),
    // Career figures.
    global("TotalWicketCount"),
    global("TournamentWicketCount"),
    // Hit and score.
    global("FunModeCurrentMatchRunsSET"),
    global("no_FunBallsPlayedSET"),
    global("no_oldFunBallPlayedSET"),
    global("no_oldMatchRunsSET"),
    global("no_oldFunBallPlayed"),
    global("no_oldMatchRuns"),
    // Power-ups owned, by their store names.
    global("SPRING BAT"),
    global("VAMPIRE BATSMAN"),
    global("BAT MAD UMPIRE"),
    global("JUMP TO SEMIFINAL"),
    global("FIRE BALL"),
    global("SPEED BALL"),
    global("BALL MAD UMPIRE"),
    // Achievements unlocked, by their titles.
    global("HARD HITTER"),
    global("BOUNDARY BLASTER"),
    global("POWER HITTER"),
    global("SUPER SMASHER"),
    global("BALL BLASTER"),
    global("PINCH HITTER"),
    global("QUICK 50"),
    global("FASTEST 50"),
    global("QUICK CENTURY"),
    global("MASTER BLASTER"),
    global("LITTLE MASTER"),
    global("GRAND MASTER"),
    global("CRICKET GOD"),
    global("STRIKE 3"),
    global("HAT-TRICK"),
    global("DOUBLE HAT-TRICK"),
    global("STRIKE 4"),
    global("WICKET TAKER"),
    global("BATSMAN'S NIGHTMARE"),
    global("MASTER BOWLER"),
    global("BOWLER OF THE TOURNAMENT"),
    global("MAIDEN OVER"),
    global("DOUBLE MAIDEN"),
    global("TRIPLE MAIDEN"),
    global("HAT-TRICK MAIDEN"),
    global("OUTSTANDING BOWL OUT"),

    // The set-up's hand-over to the match.
    slot("playerTeamIndex"),
    slot("opponentTeamIndex"),
    slot("GroundIndex"),
    slot("TotalOversToPlay"),
    slot("isBattingOnly"),
    slot("isBowlingOnly"),
    slot("isBattingBowling"),
    slot("isPlayerBatting"),
    slot("CoinsAdded"),
    slot("BetValue"),
    // Bookkeeping of the saved match.
    slot("isShowGameSaveDataPopup"),
    slot("FistSaveData"),
    slot("OverChange"),
    slot("isBattingOnlySET"),
    slot("isBowlingOnlySET"),
    slot("isBattingBowlingSET"),
    slot("isPlayerBattingSET"),
    slot("playerTeamIndexSET"),
    slot("opponentTeamIndexSET"),
    slot("GroundIndexSET"),
    slot("BatsmanIndexSET"),
    slot("RunnerIndexSET"),
    slot("BowlerIndexSET"),
    indexed(slot("player", T::String)),
    indexed(slot("opponent", T::String)),
    // The live score and its snapshot twins.
    slot("CurrentMatchRuns"),
    ranged(slot("CurrentMatchRunsSET"), 0, kMostRuns),
    slot("TargetRuns"),
    ranged(slot("TargetRunsSET"), 0, kMostRuns),
    slot("WicketCount"),
    ranged(slot("WicketCountSET"), 0, kWickets),
    ranged(slot("TotalWicketCountSET"), 0, kMostInt),
    slot("TotalGameExtras"),
    ranged(slot("TotalGameExtrasSET"), 0, kMostRuns),
    slot("Byes"),
    ranged(slot("ByesSET"), 0, kMostRuns),
    slot("LegByes"),
    ranged(slot("LegByesSET"), 0, kMostRuns),
    slot("NoOfOversDone"),
    ranged(slot("NoOfOversDoneSET"), 0, kMostOvers),
    slot("goodBallCnt"),
    slot("goodBallCntSET"),
    slot("NoOfBallsThrown"),
    ranged(slot("NoOfBallsThrownSET"), 0, kMostDeliveriesInAnOver),
    slot("OverExtras"),
    ranged(slot("OverExtrasSET"), 0, kMostDeliveriesInAnOver),
    slot("RunRate", T::Float),
    slot("RunRateSET", T::Float),
    slot("inningChange"),
    slot("InningChange"), // cleared with the rest of a discarded slot; nothing reads it
    slot("MatchEnd"),     // 1 once the slot's match is decided
    ranged(slot("runsRequireToWin"), -kMostRuns, kMostRuns),
    ranged(slot("ballsRemaining"), 0, kMostOvers * 6),
    ranged(slot("TotalOversToPlaySET"), 0, kMostOvers),
    slot("isBatsManOutSET"),
    ranged(slot("BallsTypeList.Count"), 0, kMostDeliveriesInAnOver),
    indexed(slot("BallsTypeList.ToString()")),
});

} // namespace

std::span<const Key> catalogue() {
    return kKeys;
}

// The index is built on the first call and kept. Its names and pointers refer into kKeys, which
// lives as long as the program, so a returned pointer never goes stale.
const Key* find(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const Key*> map;
        // A repeated name would not replace the earlier entry: emplace keeps the first one and
        // drops the later without a word.
        for (const Key& key : kKeys)
            map.emplace(key.name, &key);
        return map;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

} // namespace settings_keys

using settings_keys::Key;
using settings_keys::Scope;
using settings_keys::Type;

// The gate for the typed getters and setters. The index has to be there exactly when the key is a
// family, so getInt("GroupTable") and getInt("Byes", "3") both throw, and so does getInt("Bat0"),
// which is declared as a string.
const Key& SettingsKeys::declared(std::string_view name, Type type, bool indexed) const {
    const Key* key = settings_keys::find(name);
    if (!key) throw std::logic_error("settings key not in the catalogue: " + std::string(name));
    if (key->type != type)
        throw std::logic_error("settings key used as another type: " + std::string(name));
    if (key->family != indexed)
        throw std::logic_error(std::string("settings key ") + std::string(name) +
                               (key->family ? " needs an index" : " takes no index"));
    return *key;
}

// writer_ is null when the object was built from a const Prefs, and a copy made by inSlot inherits
// that, so changing the slot gives no way to write.
engine::Prefs& SettingsKeys::writable() const {
    if (!writer_) throw std::logic_error("settings written through a read-only view");
    return *writer_;
}

// With slot "Q", the key "player" and index "7" give "Qplayer7", while the global "GroupTable"
// with index "12" gives "GroupTable12". No separator goes in between, so an index of several parts
// must be unambiguous by itself.
std::string SettingsKeys::joined(const Key& key, std::string_view index) const {
    std::string stored;
    if (key.scope == Scope::Slot) stored = slot_;
    stored += key.name;
    stored += index;
    return stored;
}

// Checks only that the name is known: neither the type nor a missing or surplus index is noticed
// here.
std::string SettingsKeys::storedName(std::string_view name, std::string_view index) const {
    const Key* key = settings_keys::find(name);
    if (!key) throw std::logic_error("settings key not in the catalogue: " + std::string(name));
    return joined(*key, index);
}

std::int32_t SettingsKeys::getInt(std::string_view name, std::string_view index) const {
    const Key& key = declared(name, Type::Int, !index.empty());
    const auto fallback = static_cast<std::int32_t>(key.defaultNumber);
    // The default passes through the clamp as well, so one outside the range would read as the
    // nearest end. A stored -4 under WicketCountSET reads as 0, while the store keeps its -4.
    return std::clamp(reader_->getInt(joined(key, index), fallback), key.lowest, key.highest);
}

// Floats have no range: whatever the store returns is handed on unclamped.
float SettingsKeys::getFloat(std::string_view name) const {
    const Key& key = declared(name, Type::Float, false);
    return reader_->getFloat(joined(key, {}), static_cast<float>(key.defaultNumber));
}

std::string SettingsKeys::getString(std::string_view name, std::string_view index) const {
    const Key& key = declared(name, Type::String, !index.empty());
    return reader_->getString(joined(key, index), key.defaultText);
}

// writable() is evaluated before the arguments, so on a read-only view its error comes first, even
// when the name is wrong too. The setters below behave alike.
void SettingsKeys::setInt(std::string_view name, std::string_view index, std::int32_t value) {
    writable().setInt(joined(declared(name, Type::Int, !index.empty()), index), value);
}

void SettingsKeys::setFloat(std::string_view name, float value) {
    writable().setFloat(joined(declared(name, Type::Float, false), {}), value);
}

void SettingsKeys::setString(std::string_view name, std::string_view index,
                             std::string_view value) {
    writable().setString(joined(declared(name, Type::String, !index.empty()), index), value);
}

// Asks for the name with no index, so for a family this does not look at the single indexed
// entries.
bool SettingsKeys::hasKey(std::string_view name) const {
    const Key* key = settings_keys::find(name);
    if (!key) throw std::logic_error("settings key not in the catalogue: " + std::string(name));
    return reader_->hasKey(joined(*key, {}));
}

// Works for any type and does not check the index against the family flag: pass an empty one for a
// plain key, or the bare name of a family is what gets deleted.
void SettingsKeys::deleteKey(std::string_view name, std::string_view index) {
    const Key* key = settings_keys::find(name);
    if (!key) throw std::logic_error("settings key not in the catalogue: " + std::string(name));
    writable().deleteKey(joined(*key, index));
}

// Replaces any earlier snapshot. Values are read straight from the store, without the catalogue's
// defaults or clamping, so a restore puts back what was there and not a corrected version.
void SlotSnapshot::capture(const engine::Prefs& prefs, std::string_view slot, int players,
                           int balls) {
    entries_.clear();
    auto take = [&](const Key& key, const std::string& stored) {
        Entry e;
        e.key = stored;
        e.type = key.type;
        // Presence is kept apart from the value, because a missing integer and a stored 0 could
        // otherwise look the same.
        e.present = prefs.hasKey(stored);
        if (key.type == Type::Int) e.number = prefs.getInt(stored);
        if (key.type == Type::Float) e.real = prefs.getFloat(stored);
        if (key.type == Type::String) e.text = prefs.getString(stored);
        entries_.push_back(std::move(e));
    };
    for (const Key& key : settings_keys::catalogue()) {
        // Global keys are shared by all slots, so they stay out and a restore leaves them as they
        // are.
        if (key.scope != Scope::Slot) continue;
        const std::string name = std::string(slot) + std::string(key.name);
        if (!key.family) {
            take(key, name);
            continue;
        }
        // The value type tells the families apart: the slot's string families are indexed by
        // player, its integer one by ball. With players = 3, "Qplayer0" to "Qplayer2" are taken. A
        // new slot family indexed differently needs its own case here.
        const int count = key.type == Type::String ? players : balls;
        for (int i = 0; i < count; ++i)
            take(key, name + std::to_string(i));
    }
}

// Touches only the names captured, so family entries at or above the captured counts keep their
// present values, and an empty snapshot changes nothing.
void SlotSnapshot::restore(engine::Prefs& prefs) const {
    for (const Entry& e : entries_) {
        // Deleting, rather than writing a zero, makes hasKey answer false again as it did at
        // capture.
        if (!e.present) {
            prefs.deleteKey(e.key);
            continue;
        }
        switch (e.type) {
        case Type::Int:
            prefs.setInt(e.key, e.number);
            break;
        case Type::Float:
            prefs.setFloat(e.key, e.real);
            break;
        case Type::String:
            prefs.setString(e.key, e.text);
            break;
        }
    }
}
