// The three grounds of the game, and the plain four-stand ground they start from.
#include "content/stadium/stadium.h"

namespace content {

namespace {

StandLayout standAt(float centre, float halfArc, int rows, float rowHeight, glm::vec4 seats) {
    StandLayout s;
    s.centreDegrees = centre;
    s.halfArcDegrees = halfArc;
    s.rows = rows;
    s.rowHeight = rowHeight;
    s.seats = seats;
    s.upperSeats = seats;
    return s;
}

StandLayout withUpperTier(StandLayout s, int rows, float rowHeight, glm::vec4 seats) {
    s.upperRows = rows;
    s.upperRowHeight = rowHeight;
    s.upperSeats = seats;
    return s;
}

StandLayout roofed(StandLayout s, float height = stadium::kRoofHeightAboveTop) {
    s.roof = true;
    s.roofHeight = height;
    return s;
}

} // namespace

std::string StadiumLook::skyName() const {
    return night ? "SkyBox/StarryNight Skybox" : "SkyBox/Sunny3 Skybox";
}

std::vector<StandLayout> StadiumLook::fourStands() {
    const glm::vec4 colors[4] = {{0.2f, 0.36f, 0.7f, 1},
                                 {0.75f, 0.22f, 0.2f, 1},
                                 {0.2f, 0.55f, 0.5f, 1},
                                 {0.85f, 0.6f, 0.18f, 1}};
    std::vector<StandLayout> stands;
    for (int s = 0; s < 4; ++s) {
        StandLayout stand = standAt(90.0f * static_cast<float>(s), stadium::kStandHalfArc,
                                    stadium::kStandRows, stadium::kStandRowHeight, colors[s]);
        stand.roof = s % 2 == 1;
        stands.push_back(stand);
    }
    return stands;
}

// A big sunlit oval: a red-brick pavilion square behind the batsman, low open stands all
// round, and the frame of an old gasholder over the stands on the off side.
StadiumLook StadiumLook::britOval() {
    StadiumLook look;
    look.name = "BRIT OVAL";
    look.night = false;
    look.boundaryRadius = 214.0f; // about 73 m: a big ground
    look.mowing = MowingPattern::AlongPitch;
    look.stripeWidth = 10.0f;
    look.grass = {0.34f, 0.6f, 0.22f};
    look.boardColors = {{{0.08f, 0.24f, 0.16f, 1}, {0.9f, 0.88f, 0.8f, 1}}};
    const glm::vec4 navy{0.16f, 0.22f, 0.42f, 1}, sky{0.35f, 0.55f, 0.78f, 1},
        cream{0.86f, 0.84f, 0.74f, 1};
    look.stands = {standAt(58.0f, 26.0f, 14, 0.95f, sky),
                   roofed(standAt(112.0f, 24.0f, 16, 1.0f, navy), 9.0f),
                   standAt(180.0f, 30.0f, 12, 0.9f, cream),
                   roofed(standAt(248.0f, 24.0f, 16, 1.0f, navy), 9.0f),
                   standAt(302.0f, 26.0f, 14, 0.95f, sky)};
    look.pavilionDegrees = 0.0f;
    look.gasholderDegrees = 125.0f;
    // Unlit in the day, in the gaps between the stands.
    look.floodlightDegrees = {30.0f, 143.0f, 217.0f, 330.0f};
    look.floodlightRadius = 258.0f;
    look.floodlightHeight = 108.0f;
    look.crowdSeed = 1;
    return look;
}

// A steep two-tier bowl under six tall masts, closed all round, with a big roofed stand
// rising behind the batsman.
StadiumLook StadiumLook::edgbaston() {
    StadiumLook look;
    look.name = "EDGBASTON";
    look.night = true;
    look.boundaryRadius = 202.0f; // about 69 m
    look.mowing = MowingPattern::Checkerboard;
    look.stripeWidth = 16.0f;
    look.grass = {0.28f, 0.54f, 0.24f};
    look.boardColors = {{{0.06f, 0.06f, 0.1f, 1}, {0.95f, 0.55f, 0.1f, 1}}};
    const glm::vec4 red{0.72f, 0.14f, 0.16f, 1}, white{0.88f, 0.88f, 0.9f, 1},
        grey{0.42f, 0.44f, 0.5f, 1};
    look.stands = {
        roofed(withUpperTier(standAt(0.0f, 40.0f, 18, 1.3f, red), 14, 1.85f, white), 10.0f),
        withUpperTier(standAt(90.0f, 38.0f, 16, 1.3f, white), 10, 1.8f, red),
        withUpperTier(standAt(180.0f, 36.0f, 14, 1.2f, grey), 8, 1.7f, red),
        withUpperTier(standAt(270.0f, 38.0f, 16, 1.3f, white), 10, 1.8f, red)};
    look.floodlightDegrees = {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 330.0f};
    look.floodlightRadius = 312.0f; // behind the upper tiers
    look.floodlightHeight = 114.0f;
    look.crowdSeed = 2;
    return look;
}

// A compact ground under lights: one big modern stand along the leg side, smaller ends,
// and the off side open to trees along the river bank.
StadiumLook StadiumLook::swalec() {
    StadiumLook look;
    look.name = "SWALEC";
    look.night = true;
    look.boundaryRadius = 192.0f; // about 65 m: compact
    look.mowing = MowingPattern::Diagonal;
    look.stripeWidth = 9.0f;
    look.grass = {0.36f, 0.6f, 0.2f};
    look.boardColors = {{{0.1f, 0.42f, 0.2f, 1}, {0.12f, 0.12f, 0.5f, 1}}};
    const glm::vec4 green{0.16f, 0.5f, 0.28f, 1}, gold{0.92f, 0.78f, 0.16f, 1},
        slate{0.3f, 0.34f, 0.42f, 1};
    look.stands = {
        standAt(0.0f, 36.0f, 16, 1.15f, green), standAt(180.0f, 34.0f, 14, 1.1f, green),
        roofed(withUpperTier(standAt(270.0f, 50.0f, 20, 1.3f, slate), 16, 1.8f, gold), 14.0f)};
    look.riverDegrees = 90.0f;
    look.riverHalfArc = 45.0f;
    look.floodlightDegrees = {40.0f, 140.0f, 217.0f, 322.0f};
    look.floodlightRadius = 255.0f;
    look.floodlightHeight = 104.0f;
    look.crowdSeed = 3;
    return look;
}

StadiumLook StadiumLook::forGround(int index) {
    switch (index) {
    case 1:
        return edgbaston();
    case 2:
        return swalec();
    default:
        return britOval();
    }
}

} // namespace content
