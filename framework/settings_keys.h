#pragma once
// Every key the game keeps in the settings store, and the one way in and out of it.
//
//   SettingsKeys keys{prefs, DataPrefix};
//   keys.setInt("CurrentMatchRuns", runs);        // stored as "Q" + "CurrentMatchRuns"
//   const int coins = keys.getInt("Initial_coin"); // a global key: no slot in front
//
// The catalogue says for each key its value type, whether it belongs to a save slot (the
// "Q", "T" or "H" of the play mode, put in front of the name here and nowhere else), the
// value a missing key reads as, and for some figures the range a read is brought into: a
// damaged or hand-edited store can hold anything. A key outside the catalogue, or used as
// another type than it is declared, is a programming error and throws std::logic_error.
//
// A few keys are families: a name followed by an index ("player" + the player's id,
// "GroupTable" + row + column); they take the index as a second argument.
//
// The tests read the game's sources for the keys named in these calls, so spell a key's
// name out where it is used rather than building it from pieces.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace settings_keys {

enum class Type : int { Int = 0, Float = 1, String = 2 };
enum class Scope : int { Global = 0, Slot = 1 };

struct Key {
    std::string_view name;
    Type type = Type::Int;
    Scope scope = Scope::Global;
    // The name is followed by an index (player id, table cell, ball number).
    bool family = false;
    // What a missing key reads as: the int or float default, or the string one.
    double defaultNumber = 0.0;
    std::string_view defaultText;
    // Int keys: a read is clamped into [lowest, highest].
    std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
};

// The whole catalogue, in no particular order.
std::span<const Key> catalogue();
// The key of that name, or nullptr.
const Key* find(std::string_view name);

} // namespace settings_keys

class SettingsKeys {
  public:
    // `slot` is put in front of every slot key; global keys ignore it.
    explicit SettingsKeys(engine::Prefs& prefs, std::string_view slot = {})
        : reader_(&prefs), writer_(&prefs), slot_(slot) {}
    // Reads only: a write through it throws std::logic_error.
    explicit SettingsKeys(const engine::Prefs& prefs, std::string_view slot = {})
        : reader_(&prefs), slot_(slot) {}

    // The same store seen from another save slot.
    SettingsKeys inSlot(std::string_view slot) const {
        SettingsKeys other = *this;
        other.slot_ = slot;
        return other;
    }

    std::int32_t getInt(std::string_view name) const { return getInt(name, {}); }
    std::int32_t getInt(std::string_view name, std::string_view index) const;
    float getFloat(std::string_view name) const;
    std::string getString(std::string_view name) const { return getString(name, {}); }
    std::string getString(std::string_view name, std::string_view index) const;

    void setInt(std::string_view name, std::int32_t value) { setInt(name, {}, value); }
    void setInt(std::string_view name, std::string_view index, std::int32_t value);
    void setFloat(std::string_view name, float value);
    void setString(std::string_view name, std::string_view value) { setString(name, {}, value); }
    void setString(std::string_view name, std::string_view index, std::string_view value);

    bool hasKey(std::string_view name) const;
    void deleteKey(std::string_view name, std::string_view index);

    // The key as the store holds it: the slot (for a slot key), the name and the index.
    std::string storedName(std::string_view name, std::string_view index = {}) const;

  private:
    const settings_keys::Key& declared(std::string_view name, settings_keys::Type type,
                                       bool indexed) const;
    std::string joined(const settings_keys::Key& key, std::string_view index) const;

    engine::Prefs& writable() const;

    const engine::Prefs* reader_;
    engine::Prefs* writer_ = nullptr;
    std::string slot_;
};

// Every key of one save slot as the store held it at a moment, to be put back later (the
// saved match as it stood when its last delivery was settled). Families are taken for
// the indices given: the players' ids below `players`, the balls below `balls`.
class SlotSnapshot {
  public:
    void capture(const engine::Prefs& prefs, std::string_view slot, int players, int balls);
    // Writes the values back; keys that were absent are deleted.
    void restore(engine::Prefs& prefs) const;
    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        std::string key;
        settings_keys::Type type = settings_keys::Type::Int;
        bool present = false;
        std::int32_t number = 0;
        float real = 0.0f;
        std::string text;
    };
    std::vector<Entry> entries_;
};
