// The banner plate: its rise, hold and fall, and what each banner says.
#include "presentation/banners.h"

#include "framework/gui.h"
#include "platform/app/engine.h"
#include "shell/player_details.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace {

const glm::vec4 kWhite{1.0f};
// BannersGUI puts the plate's top at 640 minus playerPlateOffset, so offset 0 starts it at 640 and
// a growing offset lifts it.
constexpr float kPlateX = 124, kPlateW = 645, kPlateH = 81;
// Units per BannersGUI pass, not per second: the plate's speed follows how often the GUI is drawn.
constexpr float kRise = 5.0f, kFall = 3.0f;
// A fixed name for the umpire's banner; no squad holds umpires.
constexpr const char* kUmpireName = "SUNIL RAGHAVAN";

// The parts are only views. The std::to_string temporaries that callers pass live until the end of
// the calling statement, long enough for the copy made here.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// An empty hook and a hook that returns null give the same answer, so callers need a single null
// test.
Player_Details* ask(const std::function<Player_Details*()>& hook) {
    return hook ? hook() : nullptr;
}

} // namespace

// The argument must stay a float: 2.3f widened to double would print as 2.29999995 and more
// digits. to_chars writes no terminating zero, so result.ptr marks the end of the text.
std::string Banners::oversText(float overs) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, overs);
    return std::string(buffer, result.ptr);
}

float Banners::holdTime(BANNERS banner) {
    return banner == BANNERS::BANNER_OPENING_BATSMEN ? 1.5f : 1.4f;
}

// Restarts the plate from the bottom, cutting short a banner still on screen. NONE hides it, and
// movePlate passes NONE once the fall is over.
void Banners::DisplayBanner(BANNERS banner) {
    playerPlateOffset = 0.0f;
    reverse = false;
    currentBanner = banner;
    showBanner = banner != BANNERS::NONE;
    const int value = static_cast<int>(banner);
    // Content uses the same numbers as banners 1 to 5. NONE leaves _currentBanner at the last
    // content, which is why BannersGUI tests currentBanner as well.
    if (value >= 1 && value <= 5) _currentBanner = static_cast<Content>(value);
}

// Draws the plate at its current offset, then moves it for the next pass. The move comes last
// because it may end the banner and reset the state that the drawing reads. Labels are placed
// relative to the plate.
void Banners::BannersGUI() {
    if (_currentBanner == Content::None || currentBanner == BANNERS::NONE) return;
    gui::BeginGroup(kPlateX, 640.0f - playerPlateOffset, kPlateW, kPlateH);
    gui::DrawTexture(0, 0, 645, 81, IMAGE_TYPE::TOV_TEX_HUD_PLAYER_DETAIL_BOARD);
    gui::DrawTexture(425, 40, 193, 60, IMAGE_TYPE::TOV_TEX_HUD_PLAYER_DETAIL_BOARD_TARGET_BG);
    switch (_currentBanner) {
    case Content::openingBatsmendetails:
        openingBatsmendetails();
        break;
    case Content::batsmandetails:
        batsmandetails();
        break;
    case Content::bowlerToBatsmanDetails:
        bowlerToBatsmanDetails();
        break;
    case Content::bowlerDetails:
        bowlerDetails();
        break;
    case Content::umpireDetails:
        umpireDetails();
        break;
    case Content::None:
        break;
    }
    gui::EndGroup();
    movePlate();
}

// One step per pass. With PlateMovement at 78 the offset climbs 0, 5, 10 up to 80, the first value
// above 78; the next pass sets reverse and starts the hold. The fall then takes 27 passes, 80 down
// to -1, and hides the plate in the last of them.
void Banners::movePlate() {
    const float now = engine().time.time;
    if (!reverse) {
        if (playerPlateOffset <= PlateMovement) {
            playerPlateOffset += kRise;
        } else {
            reverse = true;
            StartTime = now;
        }
        return;
    }
    // The hold is measured in scaled time, so it does not run out while timeScale is 0.
    if (now - StartTime >= holdTime(currentBanner) && playerPlateOffset >= 0.0f)
        playerPlateOffset -= kFall;
    if (playerPlateOffset <= 0.0f) DisplayBanner(BANNERS::NONE);
}

void Banners::openingBatsmendetails() {
    if (Player_Details* s = ask(hooks.striker))
        gui::Label(50, 1, 500, 45, join({s->Name, " * ", std::to_string(s->BatsmanRuns)}), 26,
                   kWhite);
    if (Player_Details* n = ask(hooks.nonStriker))
        gui::Label(405, 1, 500, 50, join({n->Name, " ", std::to_string(n->BatsmanRuns)}), 26,
                   kWhite);
    if (Player_Details* b = ask(hooks.bowler))
        gui::Label(50, 42, 550, 50, join({"Bowler : ", b->Name}), 26, kWhite);
    // An empty hook and a match without a target both give nullopt, and the line is left out. A
    // target of 0 would still be drawn.
    if (const std::optional<int> target = hooks.target ? hooks.target() : std::nullopt) {
        const glm::vec4 colour = hooks.targetColour ? hooks.targetColour() : kWhite;
        gui::Label(460, 42, 500, 50, join({"Target : ", std::to_string(*target)}), 26, colour);
    }
}

// Without a striker only the text is missing: BannersGUI still draws the board and moves it
// through its full course.
void Banners::batsmandetails() {
    Player_Details* s = ask(hooks.striker);
    if (!s) return;
    gui::Label(18, -3, 695, 104, s->Name, 26, kWhite);
    gui::Label(385, -3, 695, 104,
               join({s->outStatus, "   ", std::to_string(s->BatsmanRuns), "(",
                     std::to_string(s->BallsPlayed), ")"}),
               24, kWhite);
    gui::Label(18, 38, 695, 104,
               join({"4's : ", std::to_string(s->Fours),
                     "                 6's : ", std::to_string(s->Sixes)}),
               22, kWhite);
}

// The bowler is required, since the figures are his; a missing striker only leaves the name after
// "To" blank.
void Banners::bowlerToBatsmanDetails() {
    Player_Details* b = ask(hooks.bowler);
    if (!b) return;
    Player_Details* s = ask(hooks.striker);
    gui::Label(18, -3, 695, 104, join({b->Name, " To ", s ? std::string_view(s->Name) : ""}), 26,
               kWhite);
    gui::Label(18, 39, 695, 104,
               join({"Overs : ", oversText(b->displayedOvers()), "       Runs: ",
                     std::to_string(b->BowlerRuns), "       Wicket : ", std::to_string(b->Wickets),
                     "       Extras : ", std::to_string(b->BowlerExtras)}),
               20, kWhite);
}

void Banners::bowlerDetails() {
    Player_Details* b = ask(hooks.bowler);
    if (!b) return;
    gui::Label(120, 15, 695, 104, b->Name, 16, kWhite);
    gui::Label(110, 55, 725, 104,
               join({"Overs : ", oversText(b->displayedOvers()), " \t\t Runs: ",
                     std::to_string(b->BowlerRuns), " \t\t Wicket : ", std::to_string(b->Wickets),
                     " \t\t\tExtras : ", std::to_string(b->BowlerExtras)}),
               20, kWhite);
}

// Needs no hook, so this banner has its text even when no match data is installed.
void Banners::umpireDetails() {
    gui::Label(120, 15, 695, 104, "UMPIRE", 16, kWhite);
    gui::Label(110, 55, 695, 104, kUmpireName, 16, kWhite);
}
