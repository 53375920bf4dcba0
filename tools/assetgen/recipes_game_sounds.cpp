// One sound per SOUND_CLIP member, at "SOUNDS/<MEMBER>": clicks, the bat, crowd beds,
// music, stings, the mini game's reel and coins, and commentary spoken by espeak-ng.
// Every member must have exactly one recipe here; a missing or unknown name stops the
// generator before it writes anything.
#include "presentation/sound_clip.h"
#include "tools/assetgen/game_sound_crowd.h"
#include "tools/assetgen/game_sound_effects.h"
#include "tools/assetgen/game_sound_music.h"
#include "tools/assetgen/game_sound_voice.h"
#include "tools/assetgen/registry.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// Bump when shared sound code (the crowd, the mixer, the voice) changes what these
// recipes make, so every build regenerates them.
constexpr const char* kSoundsRevision = "sounds=2;";

// What one clip needs before its name is known: gameSoundRecipes() files these by member, and
// addGameSoundAssets() adds the path and the shared revision.
struct Recipe {
    std::string recipe; // name@version
    std::string params;
    std::function<Sound()> make;
};

// Beds under play: the murmur between balls and the excited roar after a big moment.
CrowdStyle crowdMedium() {
    CrowdStyle c;
    c.seconds = 9.0;
    c.voicesPerSecond = 45.0f;
    c.seed = 2024;
    return c;
}

// Denser than the medium bed: 95 voices a second over 9 seconds asks for 855, against 45 x 9 = 405
// there. winCrowd() starts from this style, so edits here reach that clip too.
CrowdStyle crowdHigh() {
    CrowdStyle c;
    c.seconds = 9.0;
    c.voicesPerSecond = 95.0f;
    c.pitchHigh = 330.0f;
    c.voiceLength = 0.8f;
    c.voiceGain = 0.035f;
    c.airHz = 4200.0f;
    c.clapsPerSecond = 14.0f;
    c.whistlesPerSecond = 0.8f;
    c.swell = 0.25f;
    c.seed = 3033;
    return c;
}

// Pitch, voice length, voice gain, air and swell come from crowdHigh(). This one does not loop: of
// its 4.5 seconds, 0.4 go to the rise and 2.2 to the fall, which leaves 1.9 between them.
CrowdStyle winCrowd() {
    CrowdStyle c = crowdHigh();
    c.seconds = 4.5;
    c.voicesPerSecond = 130.0f;
    c.clapsPerSecond = 40.0f;
    c.whistlesPerSecond = 2.0f;
    c.loop = false;
    c.riseSeconds = 0.4f;
    c.fallSeconds = 2.2f;
    c.seed = 4044;
    return c;
}

SpeechVoice commentator(bool excited) {
    SpeechVoice v;
    v.voice = "en-gb";
    v.wordsPerMinute = excited ? 172 : 160;
    v.pitch = excited ? 62 : 50;
    v.amplitude = 120;
    return v;
}

SpeechVoice umpire() {
    SpeechVoice v;
    v.voice = "en-gb-x-rp";
    v.wordsPerMinute = 120;
    v.pitch = 32;
    v.amplitude = 160;
    return v;
}

// The style feeds both the params and the sound, so a changed value that describe() writes out
// alters the params without a new recipe version. The lambda copies the style because callers pass
// a temporary.
Recipe crowdRecipe(const CrowdStyle& style) {
    return {"crowd@1", describe(style), [style] { return makeCrowd(style); }};
}

Recipe commentaryRecipe(std::string text, bool excited, bool cheer, std::uint32_t seed) {
    CommentaryLine line;
    line.text = std::move(text);
    line.voice = commentator(excited);
    line.cheer = cheer;
    // A cheering line has its crowd 9 dB louder than a plain one, close to three times the
    // amplitude.
    line.crowdDb = cheer ? -12.0f : -21.0f;
    line.seed = seed;
    return {"commentary@1", describe(line), [line] { return makeCommentary(line); }};
}

// Goes through makeCommentary() like the commentator's lines, but under its own recipe name, so
// the two can be versioned apart.
Recipe umpireRecipe(std::string text, std::uint32_t seed) {
    CommentaryLine line;
    line.text = std::move(text);
    line.voice = umpire();
    line.room = 0.22f; // out in the middle: more air, less box
    line.crowdDb = -20.0f;
    line.seed = seed;
    return {"umpire_call@1", describe(line), [line] { return makeCommentary(line); }};
}

// Builds the whole table keyed by bare member name. Assigning to a name twice keeps just the later
// recipe, so each name must appear once.
std::map<std::string, Recipe> gameSoundRecipes() {
    std::map<std::string, Recipe> r;
    r["BUTTON_CLICK"] = {"click@2", "", makeButtonClick};
    r["BALL_HIT"] = {"ball_hit@1", "", makeBallHit};
    r["CHEER_GIRLS"] = {"cheer_squad@1", "", makeCheerSquad};
    r["CROWD_HIGH"] = crowdRecipe(crowdHigh());
    r["CROWD_MEDIUM"] = crowdRecipe(crowdMedium());
    // For recipes that name a make function directly, the params are plain text that never reaches
    // it. Changing the bpm here does not change the music; the function has to change as well.
    r["INGAME_CROWD_MUSIC"] = {"crowd_drums@1", "bpm=100;bars=4", makeCrowdWithDrums};
    r["UMPIRE_FOUR"] = umpireRecipe("Four!", 61);
    r["COMMENTARY_UMPIRE_OUT"] = umpireRecipe("Out!", 62);
    r["UMPIRE_SIX"] = umpireRecipe("Six!", 63);
    r["MAIN_MENU"] = {"menu_music@2", "bpm=120;bars=8", makeMenuMusic};
    r["YOU_WIN"] = {"win_sting@2", "", makeWinSting};
    r["YOU_LOST"] = {"lose_sting@1", "", makeLoseSting};
    // The one line spoken calmly and without a cheer: 160 words a minute over a crowd at -21 dB,
    // where the others use 172 and -12 dB.
    r["COMMENTARY_INTRO"] =
        commentaryRecipe("Welcome to the crease. Here comes the new batsman.", false, false, 12);
    r["COMMENTARY_FOUR_ONE"] = commentaryRecipe("Beautiful shot! Four runs!", true, true, 13);
    r["COMMENTARY_FOUR_TWO"] =
        commentaryRecipe("That races away to the boundary. Four runs!", true, true, 14);
    r["COMMENTARY_FOUR_THREE"] =
        commentaryRecipe("Cracking shot, and that's four!", true, true, 15);
    r["COMMENTARY_FOUR_FOUR"] =
        commentaryRecipe("Right through the gap, and it's four runs!", true, true, 16);
    r["COMMENTARY_SIX_ONE"] = commentaryRecipe("That's a massive six!", true, true, 17);
    r["COMMENTARY_SIX_TWO"] =
        commentaryRecipe("Huge hit! That's gone all the way for six!", true, true, 18);
    r["COMMENTARY_SIX_THREE"] = commentaryRecipe("Into the crowd! Six runs!", true, true, 19);
    r["COMMENTARY_SIX_FOUR"] =
        commentaryRecipe("What a strike! That is a maximum!", true, true, 20);
    r["COMMENTARY_CATCHOUT"] = commentaryRecipe("Caught! What a catch!", true, true, 21);
    r["COMMENTARY_OUT_ONE"] = commentaryRecipe("Bowled him!", true, true, 22);
    r["COMMENTARY_OUT_TWO"] =
        commentaryRecipe("He's out! The stumps are shattered!", true, true, 23);
    r["SPLASH_SOUND"] = {"splash@1", "", makeSplash};
    r["ROCKET_SOUND"] = {"rocket@1", "", makeRocket};
    r["YOUWIN_CROWD"] = crowdRecipe(winCrowd());
    r["COINS_LOST"] = {"coins_lost@1", "", makeCoinsLost};
    r["COINS_COLLECT"] = {"coins_collect@1", "", makeCoinsCollect};
    r["POWERUP_LOST"] = {"powerup_lost@1", "", makePowerUpLost};
    r["GACHA_FOUR"] = {"gacha_four@1", "", makeGachaFour};
    r["GACHA_OUT"] = {"gacha_out@1", "", makeGachaOut};
    r["GACHA_REEL"] = {"gacha_reel@1", "ticks=15/s;loop=1.2", makeReelLoop};
    r["GACHA_SIX"] = {"gacha_six@1", "", makeGachaSix};
    r["GACHA_BGMUSIC"] = {"gacha_music@1", "bpm=140;bars=4", makeGachaMusic};
    r["COMMENTARY_RUN_OUT"] =
        commentaryRecipe("Run out! He's short of his ground!", true, true, 35);
    return r;
}

} // namespace

// Matches the clip list against the recipe table in both directions: a member without a recipe
// throws inside the loop, and a recipe without a member throws after it.
void addGameSoundAssets(Registry& registry) {
    std::map<std::string, Recipe> recipes = gameSoundRecipes();
    // BOUNDARY_SOUND_CLIPS applies the macro to each clip name, and #name turns it into a string.
    // The list therefore follows sound_clip.h, and a clip added there needs a recipe above.
    const std::vector<std::string> members = {
#define BOUNDARY_SOUND_CLIP_NAME(name) #name,
        BOUNDARY_SOUND_CLIPS(BOUNDARY_SOUND_CLIP_NAME)
#undef BOUNDARY_SOUND_CLIP_NAME
    };
    for (const std::string& member : members) {
        auto it = recipes.find(member);
        if (it == recipes.end()) throw std::logic_error("no sound recipe for " + member);
        Recipe& recipe = it->second;
        // The revision goes in front of the recipe's own params, so INGAME_CROWD_MUSIC gets
        // "sounds=2;bpm=100;bars=4" and a recipe with empty params still carries "sounds=2;".
        registry.addSound("SOUNDS/" + member, recipe.recipe, kSoundsRevision + recipe.params,
                          std::move(recipe.make));
        // Erasing marks the recipe as used, so whatever stays in the map has no clip. It must come
        // last, as it ends the life of the object `recipe` refers to. A member listed twice would
        // find nothing the second time and throw.
        recipes.erase(it);
    }
    // The map is sorted, so the message names the alphabetically first leftover even when there
    // are several.
    if (!recipes.empty())
        throw std::logic_error("sound recipe for no clip: " + recipes.begin()->first);
}

} // namespace assetgen
