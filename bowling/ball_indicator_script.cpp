#include "bowling/ball_indicator_script.h"

#include "bowling/ball_cursor.h"
#include "bowling/bowler_script.h"
#include "content/ingame/ingame_values.h"
#include "framework/control_rects.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/app/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using S = INGAME_STATES;

// The meter's fastest 14 % is over the line: a no-ball.
constexpr float kNoBallBelow = 0.14f;
// The computer stops its meter between these (0.92 on the odd wild one), so it never
// oversteps.
constexpr float kComputerMeterLow = 0.4f;
constexpr float kComputerMeterHigh = 0.84f;
constexpr float kComputerMeterWild = 0.92f;
constexpr int kWildMeterFrom = 95; // a draw of 1-99 at or above this
// A bouncer comes only on draws of 0-99 above this: three balls in ten at most.
constexpr int kBouncerChanceAbove = 69;
constexpr float kLevelBarWidth = 40.5f;

// The confirm zones of the cursor; the strip right of the first one holds the HUD's
// bowling-side toggle.
using controls::kCursorConfirmLower;
using controls::kCursorConfirmUpper;
const engine::Rect kMeterStop = controls::kPaceMeterStop;
const engine::Rect kSpinStop = controls::kSpinArrowStop;

// 0 -> length -> 0 over 2 x length, as a swinging needle reads. The rising half is the
// clock itself, so a meter stopped at 0.14 s reads 0.14 exactly and not a hair under.
float pingPong(float t, float length) {
    const float period = 2.0f * length;
    float r = std::fmod(t, period);
    if (r < 0.0f) r += period;
    return r <= length ? r : period - r;
}

bool invisibleButton(const engine::Rect& r) {
    return gui::Button(r, "", engine::GuiStyle::none());
}

} // namespace

void BallIndicatorScript::start() {
    bowlingSpeedConstant = bowlingMaxSpeed - bowlingMinSpeed;
    size = {kLevelBarWidth, static_cast<float>(indicatorLength)};
    if (engine::GameObject* cursor = world().findWithTag("Ball_Cursor"))
        BallCursorTrans = &cursor->transform();
}

void BallIndicatorScript::initCursorPos() {
    const GameManager* m = GameManager::SharedInstance();
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    engine::Random& random = engine().random;

    // Tap controls, hit and score and spinners never see a bouncer.
    int lengths = 3;
    const bool spinner = bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER;
    if (!(m && (m->isButtonMode || m->isFunMode)) && !spinner)
        lengths = random.range(0, 100) > kBouncerChanceAbove ? 5 : 4;
    ballLenghtType = random.range(0, lengths);

    // A yorker has less room to miss by.
    const bool yorker = ballLenghtType == static_cast<int>(BALL_LENGTH_TYPES::YORKER);
    const float dx = yorker ? random.range(-2.0f, 2.0f) : random.range(-3.0f, 3.0f);
    const float dz = yorker ? random.range(-1.0f, 1.0f) : random.range(-2.0f, 2.0f);

    const engine::Transform* marker = BallLengthTypes[static_cast<std::size_t>(ballLenghtType)];
    if (!marker || !BallCursorTrans) return;
    const glm::vec3 at = marker->position();
    BallCursorTrans->setPosition({at.x + dx, 0.0f, at.z + dz});
}

int BallIndicatorScript::GetBallLengthType() const {
    if (!BallCursorTrans) return -1;
    const glm::vec3 cursor = BallCursorTrans->position();
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < BallLengthTypes.size(); ++i) {
        if (!BallLengthTypes[i]) continue;
        const float d = glm::distance(cursor, BallLengthTypes[i]->position());
        if (d < best) { // the first of equally near markers wins
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int BallIndicatorScript::GetBowlingspeed() const {
    return static_cast<int>(static_cast<float>(bowlingMaxSpeed) -
                            static_cast<float>(bowlingSpeedConstant) * indicatorCurrentValue);
}

void BallIndicatorScript::setBallCursor() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    ballSpinDirection = 0;
    if (!match) return;
    if (match->isPlayerBatting) {
        initCursorPos();
    } else {
        BallCursor* cursor = BallCursor::SharedInstance();
        if (cursor) cursor->BallCursorUpdate();
        // The cursor where the drag has it (x across, z along the pitch), for the autoplay.
        if (BallCursorTrans) {
            const glm::vec3 at = BallCursorTrans->position();
            engine().stateLog.publishForScene(
                "cursor", nlohmann::json::array({std::round(at.x * 100.0f) / 100.0f,
                                                 std::round(at.z * 100.0f) / 100.0f}));
        }
        // Both zones take part in every pass: a release over the zone the press began in
        // confirms the cursor where the drag left it.
        const bool upper = invisibleButton(kCursorConfirmUpper);
        const bool lower = invisibleButton(kCursorConfirmLower);
        if (!upper && !lower) return;
        // A tap on the pitch view only readies the cursor; a drag from it places it.
        if (cursor && cursor->releasedSetUpTap()) return;
        ballLenghtType = GetBallLengthType();
    }
    match->setCurrentInGameStateTo(S::SET_BOWLING_SPEED);
}

void BallIndicatorScript::setBowlingSpeed() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    const float now = engine().time.time;
    if (!match->isPlayerBatting) {
        indicatorCurrentValue = pingPong(now, 1.0f);
        engine().stateLog.publishForScene("paceMeter",
                                          std::round(indicatorCurrentValue * 1000.0f) / 1000.0f);
        if (invisibleButton(kMeterStop)) match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
    } else {
        // A zero meter is a fresh delivery (the pitch view clears it): pick where to stop.
        if (indicatorCurrentValue == 0.0f) {
            const int r = engine().random.range(1, 100);
            const float high =
                (r < kWildMeterFrom || isFunMode()) ? kComputerMeterHigh : kComputerMeterWild;
            maxValue = engine().random.range(kComputerMeterLow, high);
        }
        const float t = std::clamp(2.0f * indicatorSpeed * now, 0.0f, 1.0f);
        indicatorCurrentValue += (maxValue - indicatorCurrentValue) * t;
        if (indicatorCurrentValue >= maxValue) match->setCurrentInGameStateTo(S::SET_SPIN_DIR);
    }
    isNoBall = indicatorCurrentValue < kNoBallBelow;
}

void BallIndicatorScript::SetSpinDirection() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    if (match->isPlayerBatting) {
        // A yorker is bowled straight.
        ballSpinDirection = ballLenghtType == static_cast<int>(BALL_LENGTH_TYPES::YORKER)
                                ? 0
                                : engine().random.range(-2, 3);
        match->setCurrentInGameStateTo(S::START_BOWLING);
        return;
    }
    // The arrow steps -2..+2 and back, 2.5 s each way.
    ballSpinDirection = static_cast<int>(pingPong(2.0f * engine().time.time, 5.0f)) - 2;
    engine().stateLog.publishForScene("spin", ballSpinDirection);
    if (invisibleButton(kSpinStop)) match->setCurrentInGameStateTo(S::START_BOWLING);
}

void BallIndicatorScript::DisplayIndicator() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && match->currentState == S::SHOW_PITCH) indicatorCurrentValue = 0.0f;
    const float v = indicatorCurrentValue;

    gui::BeginGroup(pos.x, pos.y, 123, 205);
    gui::DrawTexture(0, 0, 123, 205, IMAGE_TYPE::TOV_TEX_INGAME_HUD_BALL_INDICATOR_BG);
    // The bar is cut from the top as the meter slows: a full bar is the fastest pace.
    gui::BeginGroup(0.85f, size.y * v + 25.75f, size.x, size.y);
    gui::DrawTexture(0, -size.y * v, size.x, size.y,
                     IMAGE_TYPE::TOV_TEX_INGAME_HUD_BALL_INDICATOR_LEVEL);
    gui::EndGroup();
    gui::DrawTexture(3.25f, 39, 31, 7, IMAGE_TYPE::TOV_TEX_INGAME_HUD_BALL_INDICATOR_RED_LINE);
    // Five 89-unit arrows in a strip; the group shows frame spin + 2.
    gui::BeginGroup(33, 83, 89, 89);
    const float frame = static_cast<float>(std::abs(-ballSpinDirection - 2));
    gui::DrawTexture(-89.0f * frame, 0, 445, 89, IMAGE_TYPE::TOV_TEX_INGAME_HUD_BALL_SPIN_ARROWS);
    gui::EndGroup();
    gui::EndGroup();
}

void addDeliverySetUp(engine::World& world) {
    namespace values = content::ingame;
    engine::GameObject& holder = world.createObject("BallIndicator");
    auto& indicator = holder.addComponent<BallIndicatorScript>();
    indicator.indicatorLength = values::indicatorLength;
    indicator.bowlingMaxSpeed = values::bowlingMaxSpeed;
    indicator.bowlingMinSpeed = values::bowlingMinSpeed;
    // The markers are the children of "BallLengthTypes", in length order.
    if (engine::GameObject* lengths = world.find("BallLengthTypes"))
        for (std::size_t i = 0; i < indicator.BallLengthTypes.size(); ++i)
            indicator.BallLengthTypes[i] = lengths->transform().child(i);

    if (engine::GameObject* cursor = world.findWithTag("Ball_Cursor")) {
        auto& drag = cursor->addComponent<BallCursor>();
        drag.xLimit = values::xLimit;
        drag.yLimit = values::yLimit;
    }
    if (engine::GameObject* marker = world.find("Ball_Cursor_Marker")) {
        auto& sheet = marker->addComponent<Ball_Cursor_Animate>();
        sheet.colCount = values::kCursorSheetColumns;
        sheet.rowCount = values::kCursorSheetRows;
        sheet.totalCells = sheet.colCount * sheet.rowCount;
        sheet.fps = values::kCursorSheetFps;
        if (auto* look = marker->getComponent<engine::MeshRenderer>())
            sheet.sheetMaterial = look->material;
    }
}
