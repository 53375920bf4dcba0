// The match's heads-up display: the score strip along the bottom, the loft toggle for
// the batting player, the bowling-side toggle for the bowling player, the two score
// lines of hit and score, the coins a lofted shot costs, and the power-up bar.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/bowler_script.h"
#include "economy/store.h"
#include "framework/control_rects.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::TextAnchor kLeft = engine::TextAnchor::UpperLeft;
constexpr engine::TextAnchor kCentre = engine::TextAnchor::MiddleCenter;

// The toggles wait this many GUI passes after being offered, so the tap that started the
// delivery does not press them as well.
constexpr int kLoftToggleDelay = 40;
constexpr int kSideToggleDelay = 10;
constexpr int kLoftPrice = 100;

// The toggles and the ready face share the spot right of the pitch.
constexpr float kToggleX = 862, kToggleY = 292;

// The power-up bar runs leftwards from the top right.
constexpr float kPowerBarRight = 900, kPowerBarY = 96, kPowerButtonSize = 55;

// The parts one after another (what "text" + std::to_string(n) would make; g++ 12 warns
// wrongly about that form).
std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string teamCode(int teamIndex) {
    const int last = static_cast<int>(InGamecontroller::CountryNames.size()) - 1;
    return InGamecontroller::CountryNames[std::clamp(teamIndex, 0, last)];
}

// One batsman's row: name, runs, balls. The rows sit 32 units apart; the balls figure is
// smaller and a little lower than the runs.
void batsmanRow(const Player_Details* player, float nameY, float ballsY) {
    if (!player) return;
    gui::Label(452, nameY, 500, 50, player->Name, 20, kBlack, kLeft);
    gui::Label(634, nameY, 500, 50, std::to_string(player->BatsmanRuns), 20, kWhite, kLeft);
    gui::Label(704, ballsY, 500, 50, std::to_string(player->BallsPlayed), 17, kWhite, kLeft);
}

IMAGE_TYPE powerUpFace(STORE id, int offset) {
    return static_cast<IMAGE_TYPE>(262 + 2 * static_cast<int>(id) + offset);
}

} // namespace

void InGamecontroller::DisplayHUD() {
    GameManager* gm = manager();
    engine::AudioSource* click = gameObject().getComponent<engine::AudioSource>();

    if (isShowTapToPlay)
        gui::DrawTexture(kToggleX, kToggleY, 62, 62,
                         IMAGE_TYPE::RZ_BTN_INGAME_HUD_TAPTOREADY_NORMAL);

    if (currentState != INGAME_STATES::UMPIRE_DECISION)
        if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
            setUp->DisplayIndicator();

    if (gm && gm->isFunMode) {
        gui::Label(630, 45, 500, 200,
                   join({"CURRENT : ", std::to_string(no_FunBallsPlayed), "/",
                         std::to_string(CurrentMatchRuns)}),
                   20, kWhite, kLeft);
        if (no_oldFunBallPlayed >= 1 && no_oldMatchRuns >= 1)
            gui::Label(630, 20, 500, 200,
                       join({"YOUR BEST :  ", std::to_string(no_oldFunBallPlayed), "/",
                             std::to_string(no_oldMatchRuns)}),
                       20, kWhite, kLeft);
        return;
    }

    if (isPlayerBatting && showLaftButton) {
        ++waitforsometime;
        if (waitforsometime > kLoftToggleDelay) {
            showStrokeButton = true;
            if (!(gm && gm->isJoyStickMode)) {
                const engine::Rect& loft = controls::kLoftToggle;
                isLaftShot =
                    gui::ToggleButton(loft.x, loft.y, loft.width, loft.height,
                                      IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_NORMAL,
                                      IMAGE_TYPE::RZ_BTN_INGAME_HUD_LOFT_ACTIVE, isLaftShot, click);
                // The toggle as it shows (1 on), for the autoplay driver; -1 while hidden.
                engine().stateLog.publishForScene("loft", isLaftShot ? 1 : 0);
            }
        }
    } else {
        engine().stateLog.publishForScene("loft", -1);
        playSoundOnce = false;
    }

    const bool settingsIdle = !gm || gm->moveOut == -1;
    if (!isPlayerBatting && showSideSelectionBtn && settingsIdle) {
        ++waittoChangeSide;
        // The runner follows the chosen side.
        if (waittoChangeSide > kSideToggleDelay)
            isLeftSideBowler = gui::ToggleButton(
                kToggleX, kToggleY, 74, 90, IMAGE_TYPE::RZ_BTN_INGAME_HUD_RIGHTSIDE_NORMAL,
                IMAGE_TYPE::RZ_BTN_INGAME_HUD_LEFTSIDE_NORMAL, isLeftSideBowler, click);
    }

    // A chase is on in the second innings and always in a one-sided match, whose target
    // is set before the first ball.
    const bool chasing = (isBattingBowling && inningChange) || isBattingOnly || isBowlingOnly;
    if (chasing) ballsRemaining = (TotalOversToPlay - NoOfOversDone) * 6 - goodBallCnt;

    const int playerTeam = gm ? gm->playerTeamIndex : 0;
    const int opponentTeam = gm ? gm->opponentTeamIndex : 1;
    const int bowlingTeam = isPlayerBatting ? opponentTeam : playerTeam;
    const int battingTeam = isPlayerBatting ? playerTeam : opponentTeam;

    gui::DrawTexture(0, 575, 960, 64, IMAGE_TYPE::RZ_TEX_INGAME_HUD_STRIP);
    gui::DrawTexture(158, 572, 123, 37, IMAGE_TYPE::RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP);
    gui::Label(28, 578, 500, 65, teamCode(bowlingTeam), 24, kBlack, kLeft);
    gui::Label(126, 580, 500, 65, "Vs", 20, kBlack, kLeft);
    gui::Label(200, 578, 500, 65, teamCode(battingTeam), 24, kBlack, kLeft);
    gui::DrawTexture(267, 572, 123, 37, IMAGE_TYPE::RZ_TEX_INGAME_HUD_BLACK_TRAPEZOID_STRIP);
    gui::Label(70, 560, 500, 65,
               join({"  ", std::to_string(CurrentMatchRuns), "-", std::to_string(WicketCount)}), 24,
               kWhite, kCentre);
    if (chasing) {
        // From the player's side: the runs his batsmen need, or the runs his bowlers can
        // still give away without losing (level scores are a tie).
        const std::string balls =
            std::to_string(ballsRemaining) + (ballsRemaining == 1 ? " ball" : " balls");
        const std::string line =
            isPlayerBatting
                ? join({"Need ", std::to_string(std::max(0, TargetRuns - CurrentMatchRuns)),
                        " from ", balls})
                : join({"Defend ", std::to_string(std::max(0, TargetRuns - 1 - CurrentMatchRuns)),
                        " in ", balls});
        gui::Label(20, 615, 500, 50, line, 18, kBlack, kLeft);
    }
    gui::DrawTexture(266, 605, 123, 37, IMAGE_TYPE::RZ_TEX_INGAME_HUD_YELLOW_TRAPEZOID_STRIP);
    // Completed overs and the legal balls of this one: extras never move it on.
    gui::Label(75, 594, 500, 65,
               join({" ", std::to_string(NoOfOversDone), ".", std::to_string(goodBallCnt)}), 20,
               kBlack, kCentre);

    // The striker always takes the upper row, by the on-strike marker: a change of strike
    // swaps the batsman's two records.
    gui::DrawTexture(410, 580, 18, 21, IMAGE_TYPE::RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR);
    gui::DrawTexture(438, 573, 175, 34, IMAGE_TYPE::RZ_TEX_INGAME_HUD_YELLOW_RECT_STRIP);
    gui::DrawTexture(618, 573, 127, 35, IMAGE_TYPE::RZ_TEX_INGAME_HUD_BLACK_RECT_STRIP);
    gui::DrawTexture(438, 605, 175, 34, IMAGE_TYPE::RZ_TEX_INGAME_HUD_YELLOW_RECT_STRIP);
    gui::DrawTexture(618, 606, 127, 35, IMAGE_TYPE::RZ_TEX_INGAME_HUD_BLACK_RECT_STRIP);
    if (const BatsmanScript* batsman = BatsmanScript::SharedInstance()) {
        batsmanRow(batsman->BatsmanObject, 580, 585);
        batsmanRow(batsman->RunnerObject, 612, 615);
    }
    if (const BowlerScript* bowler = BowlerScript::SharedInstance(); bowler && bowler->BowlerObject)
        gui::Label(762, 578, 500, 50, bowler->BowlerObject->Name, 24, kBlack, kLeft);

    displayStorePowersBtn();
}

void InGamecontroller::DisplayCoins() {
    // Charged once per delivery: the flag stays set until the next delivery's set-up,
    // however often the toggle goes off and on again.
    if (!isLaftShot || isLaftButtonClicked) return;
    isLaftButtonClicked = true;
    GameManager* gm = manager();
    if (!gm) return;
    gm->Total_Coins -= kLoftPrice;
    settingsKeys().setInt("Initial_coin", gm->Total_Coins);
}

void InGamecontroller::resetPowerUps() {
    // The semi-final jump stays: the result screen spends it through the store.
    use_Power_BatMadUmpire = false;
    use_Power_VampireBatsMan = false;
    use_Power_SpringBat = false;
    use_Power_BallMadUmpire = false;
    use_Power_FireBall = false;
    use_Power_SpeedBall = false;
}

void InGamecontroller::displayStorePowersBtn() {
    Store* store = Store::SharedInstance();
    if (!store) return;
    std::vector<STORE>& owned =
        isPlayerBatting ? store->StoreBattingUnLockList : store->StoreBowlingUnLockList;
    engine::AudioSource* click = gameObject().getComponent<engine::AudioSource>();

    // The bar answers only between the start of the run-up and the release, when the
    // bowler sets isSelectPowerUp; otherwise a press shows no active face and does nothing.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        const STORE id = owned[i];
        const IMAGE_TYPE normal = powerUpFace(id, 0);
        const IMAGE_TYPE active = isSelectPowerUp ? powerUpFace(id, 1) : normal;
        const float x = kPowerBarRight - kPowerButtonSize * static_cast<float>(i);
        if (!gui::Button(x, kPowerBarY, kPowerButtonSize, kPowerButtonSize, normal, active, false,
                         click, ""))
            continue;
        if (!isSelectPowerUp) continue;
        isSelectPowerUp = false;
        enableStorePower(id);
        owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(i));
        // The rest close up from the right-hand end on the next pass.
        break;
    }
}

void InGamecontroller::enableStorePower(STORE storeId) {
    // Arming spends the power-up: the flag only comes on while the player still owns it.
    const bool owned = Store::isUnLock(storeId);
    switch (storeId) {
    case STORE::SPRING_BAT:
        use_Power_SpringBat = owned;
        break;
    case STORE::VAMPIRE_BATSMAN:
        use_Power_VampireBatsMan = owned;
        // The runner's collider and character movement are switched off here once the
        // runner exists.
        break;
    case STORE::BAT_MAD_UMPIRE:
        use_Power_BatMadUmpire = owned;
        break;
    case STORE::FIRE_BALL:
        use_Power_FireBall = owned;
        break;
    case STORE::SPEED_BALL:
        use_Power_SpeedBall = owned;
        break;
    case STORE::BALL_MAD_UMPIRE:
        use_Power_BallMadUmpire = owned;
        break;
    case STORE::JUMP_TO_SEMIFINAL:
        break; // spent in the tournament, no flag here
    }
    Store::Lock(storeId);
}
