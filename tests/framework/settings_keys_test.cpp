// The settings-key catalogue: the slot joined in front of slot keys only, reads clamped
// to the declared range, the one string default, refusals of keys used outside their
// declaration; and a scan of the game's sources that every key it names is declared with
// the type it is used as, is written somewhere if it is read, and is written as one type.
#include "economy/store.h"
#include "framework/settings_keys.h"
#include "platform/prefs/prefs.h"
#include "shell/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using settings_keys::Type;

// ---- The accessors.

TEST(SettingsKeys, SlotKeysTakeTheSlotInFrontAndGlobalKeysNone) {
    engine::Prefs prefs = engine::Prefs::inMemory();
    SettingsKeys tournament{prefs, "T"};
    tournament.setInt("CurrentMatchRuns", 57);
    tournament.setInt("Initial_coin", 1500);
    tournament.setFloat("RunRate", 7.5f);
    tournament.setString("player", "3", "RH_BATSMAN-3");
    tournament.inSlot("H").setInt("isShowGameSaveDataPopup", 1);
    tournament.setInt("GroupTable", "21", 4);

    EXPECT_EQ(prefs.getInt("TCurrentMatchRuns"), 57);
    EXPECT_FALSE(prefs.hasKey("CurrentMatchRuns"));
    EXPECT_EQ(prefs.getInt("Initial_coin"), 1500);
    EXPECT_FALSE(prefs.hasKey("TInitial_coin"));
    EXPECT_EQ(prefs.getFloat("TRunRate"), 7.5f);
    EXPECT_EQ(prefs.getString("Tplayer3"), "RH_BATSMAN-3");
    EXPECT_EQ(prefs.getInt("HisShowGameSaveDataPopup"), 1);
    EXPECT_EQ(prefs.getInt("GroupTable21"), 4);

    // Read back through the catalogue, and from another slot nothing.
    EXPECT_EQ(tournament.getInt("CurrentMatchRuns"), 57);
    EXPECT_EQ(tournament.getString("player", "3"), "RH_BATSMAN-3");
    EXPECT_EQ(tournament.inSlot("Q").getInt("CurrentMatchRuns"), 0);
    EXPECT_EQ(tournament.inSlot("Q").getInt("Initial_coin"), 1500);
    EXPECT_EQ(tournament.storedName("BallsTypeList.ToString()", "4"), "TBallsTypeList.ToString()4");
    tournament.deleteKey("player", "3");
    EXPECT_FALSE(prefs.hasKey("Tplayer3"));
}

TEST(SettingsKeys, ReadsComeBackInsideTheDeclaredRange) {
    struct Case {
        const char* key;
        int stored;
        int read;
    };
    const std::vector<Case> cases = {
        {"WicketCountSET", 11, 10},
        {"WicketCountSET", -1, 0},
        {"WicketCountSET", 7, 7},
        {"TotalOversToPlaySET", 2'000'000'000, 3000},
        {"ballsRemaining", 2'000'000'000, 18000},
        {"runsRequireToWin", -2'000'000'000, -1'000'000},
        {"BallsTypeList.Count", 5000, 1000},
        // A key without a range reads as stored.
        {"CurrentMatchRuns", -40, -40},
        {"Total_Runs", 2'000'000'000, 2'000'000'000},
    };
    for (const Case& c : cases) {
        engine::Prefs prefs = engine::Prefs::inMemory();
        prefs.setInt(std::string("Q") + c.key, c.stored);
        prefs.setInt(c.key, c.stored); // a global twin must not be what is read
        EXPECT_EQ(SettingsKeys(prefs, "Q").getInt(c.key), c.read) << c.key << " " << c.stored;
    }
}

TEST(SettingsKeys, MissingKeysReadAsTheirDefault) {
    const engine::Prefs prefs = engine::Prefs::inMemory();
    const SettingsKeys keys{prefs, "Q"};
    EXPECT_EQ(keys.getString("unbiasedTimer"), "0");
    EXPECT_EQ(keys.getString("Bat0"), "");
    EXPECT_EQ(keys.getInt("TargetRunsSET"), 0);
    EXPECT_EQ(keys.getFloat("RunRateSET"), 0.0f);
    EXPECT_FALSE(keys.hasKey("controlCount"));
}

TEST(SettingsKeys, KeysUsedOutsideTheirDeclarationAreRefused) {
    engine::Prefs prefs = engine::Prefs::inMemory();
    SettingsKeys keys{prefs, "Q"};
    EXPECT_THROW(keys.getInt("totalCoins"), std::logic_error);           // not declared
    EXPECT_THROW(keys.setInt("QCurrentMatchRuns", 1), std::logic_error); // slot given twice
    EXPECT_THROW(keys.getFloat("CurrentMatchRuns"), std::logic_error);   // an int key
    EXPECT_THROW(keys.setString("Initial_coin", "5"), std::logic_error);
    EXPECT_THROW(keys.setInt("RunRate", 7), std::logic_error); // a float key
    EXPECT_THROW(keys.getString("player"), std::logic_error);  // a family needs its index
    EXPECT_THROW(keys.getInt("Initial_coin", "1"), std::logic_error);
    const SettingsKeys readOnly{static_cast<const engine::Prefs&>(prefs), "Q"};
    EXPECT_THROW(readOnly.inSlot("T").setInt("Initial_coin", 1), std::logic_error);
    EXPECT_FALSE(prefs.hasUnsavedChanges()); // nothing refused reached the store
}

TEST(SettingsKeys, TheCatalogueNamesEachKeyOnce) {
    std::set<std::string_view> names;
    for (const settings_keys::Key& key : settings_keys::catalogue()) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        EXPECT_LE(key.lowest, key.highest) << key.name;
        EXPECT_EQ(settings_keys::find(key.name), &key);
    }
}

// Power-ups and achievements are stored under their names, which come from the game data
// rather than being spelt out at the call.
TEST(SettingsKeys, EveryProductAndAchievementNameIsADeclaredIntKey) {
    const GameData data;
    std::vector<std::string> names(data.StoreProducts.begin(), data.StoreProducts.end());
    names.insert(names.end(), data.AchievementIcons.begin(), data.AchievementIcons.end());
    for (int id = 0; id <= static_cast<int>(STORE::BALL_MAD_UMPIRE); ++id)
        names.emplace_back(Store::productKey(static_cast<STORE>(id)));
    for (const std::string& name : names) {
        const settings_keys::Key* key = settings_keys::find(name);
        ASSERT_NE(key, nullptr) << name;
        EXPECT_EQ(key->type, Type::Int) << name;
        EXPECT_EQ(key->scope, settings_keys::Scope::Global) << name;
    }
}

// ---- The scan of the sources.

struct Use {
    std::string key;
    char kind; // 'r' read, 'w' write, 'd' delete
    Type type;
    bool typed;
    std::string where;
};

// The argument text of a call whose name ends at `open` (the '('), up to its first
// top-level comma or its closing parenthesis.
std::string firstArgument(const std::string& text, std::size_t open) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth-- == 0)
            return text.substr(open + 1, i - open - 1);
        else if (c == ',' && depth == 0)
            return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// Every store read and write in `text` whose key is spelt out: through the catalogue
// ("CurrentMatchRuns", or "player" with its index) and, in files that still call the
// store itself, with the slot or index joined on (slot + "WicketCount").
std::vector<Use> usesIn(const std::string& where, std::string text) {
    // Comments name keys too; only code counts.
    text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
    static const std::regex call(
        R"(\b(getInt|getFloat|getString|setInt|setFloat|setString|hasKey|deleteKey)\()");
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<Use> uses;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const std::string argument =
            firstArgument(text, static_cast<std::size_t>(it->position(0) + it->length(0) - 1));
        // The key is the first text at the argument's own level: in
        // p.getString("DataPrefix") + "isBatsManOutSET" the inner call's text is no key.
        std::string outer;
        int depth = 0;
        bool quoted = false;
        for (const char c : argument) {
            if (c == '"') quoted = !quoted;
            if (!quoted && c == '(') ++depth;
            if (depth == 0) outer += c;
            if (!quoted && c == ')') --depth;
        }
        std::smatch key;
        if (!std::regex_search(outer, key, literal)) continue; // a key held in a variable
        Use use{key[1], name.starts_with("get") || name == "hasKey" ? 'r' : 'w', Type::Int, true,
                where};
        if (name == "deleteKey") use.kind = 'd';
        if (name.ends_with("Float"))
            use.type = Type::Float;
        else if (name.ends_with("String"))
            use.type = Type::String;
        else if (!name.ends_with("Int"))
            use.typed = false;
        uses.push_back(use);
    }
    return uses;
}

// What is wrong with these uses, one line each.
std::vector<std::string> faultsOf(const std::vector<Use>& uses) {
    std::vector<std::string> faults;
    std::map<std::string, std::set<Type>> written;
    for (const Use& use : uses)
        if (use.kind == 'w') written[use.key].insert(use.type);
    for (const Use& use : uses) {
        const settings_keys::Key* key = settings_keys::find(use.key);
        if (!key) {
            faults.push_back(use.where + ": \"" + use.key + "\" is not in the catalogue");
            continue;
        }
        if (use.typed && use.kind != 'd' && key->type != use.type)
            faults.push_back(use.where + ": \"" + use.key + "\" used as another type");
        if (use.kind == 'r' && !written.contains(use.key))
            faults.push_back(use.where + ": \"" + use.key + "\" is read but never written");
    }
    for (const auto& [key, types] : written)
        if (types.size() > 1) faults.push_back("\"" + key + "\" is written as two types");
    return faults;
}

TEST(SettingsKeySources, TheScanFindsKeysReadButNeverWrittenOrWrittenAsTwoTypes) {
    const std::string fixture = R"fixture(
        // store.getInt("Byes") in a comment is no read
        keys.setInt("CurrentMatchRuns", runs);
        const int runs = keys.getInt("CurrentMatchRuns");
        const int target = p.getInt(slot + "TargetRunsSET");
        keys.setFloat("Total_Runs", 2.0f);
        keys.setInt("Total_Runs", 2);
        const int coins = SettingsKeys(prefs).getInt("totalCoins");
        const auto text = keys.getString("player", std::to_string(id));
        keys.setString("player", std::to_string(id), record(player));
        keys.getInt(StoreProducts[kJumpToSemiFinalProduct]);
        keys.setString("DataPrefix", slot);
        keys.getInt("BallsTypeList.ToString()", std::to_string(i));
        p.setInt(p.getString("DataPrefix") + "isBatsManOutSET", 1);
    )fixture";
    const std::vector<Use> uses = usesIn("fixture", fixture);
    ASSERT_EQ(uses.size(), 12u);
    EXPECT_EQ(uses[9].key, "BallsTypeList.ToString()");
    EXPECT_EQ(uses[10].key, "isBatsManOutSET");
    EXPECT_EQ(uses[10].type, Type::Int);
    EXPECT_EQ(uses[11].key, "DataPrefix");
    EXPECT_EQ(uses[2].key, "TargetRunsSET");
    EXPECT_EQ(uses[5].key, "totalCoins");
    EXPECT_EQ(uses[6].type, Type::String);
    const std::vector<std::string> expected = {
        R"(fixture: "TargetRunsSET" is read but never written)",
        R"(fixture: "Total_Runs" used as another type)",
        R"(fixture: "totalCoins" is not in the catalogue)",
        R"x(fixture: "BallsTypeList.ToString()" is read but never written)x",
        R"("Total_Runs" is written as two types)",
    };
    EXPECT_EQ(faultsOf(uses), expected);
}

const std::vector<std::string> kGameFolders = {"app",     "framework", "shell",    "match",
                                               "bowling", "batting",   "fielding", "presentation",
                                               "economy", "services",  "content"};

// The game's own sources (the generic store under platform/ and the tests are not it).
std::map<std::string, std::string> gameSources() {
    std::map<std::string, std::string> sources;
    const std::filesystem::path root = BOUNDARY_SOURCE_DIR;
    for (const std::string& folder : kGameFolders) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string relative = std::filesystem::relative(entry.path(), root).string();
            if (relative.starts_with("framework/settings_keys")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            sources[relative] = text.str();
        }
    }
    return sources;
}

TEST(SettingsKeySources, EveryKeyTheGameNamesIsDeclaredWrittenAndOfOneType) {
    std::vector<Use> uses;
    for (const auto& [file, text] : gameSources())
        for (Use& use : usesIn(file, text))
            uses.push_back(std::move(use));
    // The scan sees the match's own saves and the resume's reads.
    const auto found = [&uses](const char* key, char kind) {
        return std::any_of(uses.begin(), uses.end(),
                           [&](const Use& use) { return use.key == key && use.kind == kind; });
    };
    ASSERT_TRUE(found("CurrentMatchRunsSET", 'w'));
    ASSERT_TRUE(found("CurrentMatchRunsSET", 'r'));
    ASSERT_TRUE(found("player", 'w'));

    for (const std::string& fault : faultsOf(uses))
        ADD_FAILURE() << fault;
}

TEST(SettingsKeySources, EveryDeclaredKeyIsNamedByTheGame) {
    std::string all;
    for (const auto& [file, text] : gameSources())
        all += std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
    for (const settings_keys::Key& key : settings_keys::catalogue())
        EXPECT_NE(all.find("\"" + std::string(key.name) + "\""), std::string::npos)
            << key.name << " is declared but the game never names it";
}

} // namespace
