/*
 * Picks the computer's stroke by building a list of line bands for the given length and spin and
 * taking the first band the line meets. The lookup checks its range, rowFor chooses a builder, and
 * small constexpr helpers make the bands. Bands run from the highest line down to a closing one
 * that takes whatever is left, so their order carries the upper bounds. Rows are built afresh on
 * each call and no state is kept; chance enters only through the caller's roll. The hit test by
 * difficulty stands apart and does not read the table.
 */
#include "batting/computer_stroke_table.h"

#include <array>
#include <vector>

namespace {

using B = BATSMAN_STATES;

// How a band's line bound is met, and how it picks.
enum class Bound { AtLeast, Above, Rest };
// Split and Chance read the roll in opposite directions: a low roll gives Split its first stroke
// but makes Chance leave the ball. With rolls 0..99, Chance plays its stroke on 21..99, 79 times
// in 100.
enum class Pick {
    Fixed,  // always `first`
    Split,  // `first` on a roll of at most `rollAtMost`, else `second`
    Chance, // `first` on a roll above 20, else a leave
};

// A band holds only its lower bound; the upper one is the band before it in the row. The helpers
// below fill the fields by position, so a moved field has to be matched in each of them.
struct Band {
    Bound bound;
    float line;
    Pick pick;
    B first;
    int rollAtMost;
    B second;
    // Goes with the band and not with the stroke, so it also holds when the roll gives `second` or
    // a leave.
    bool keepsBatPos;
    B enteredBefore = B::NONE;
};

constexpr bool kKeep = true;   // the pick leaves isUsedBatPos set
constexpr bool kClear = false; // the ball is struck where it is

constexpr Band at(float line, B stroke, bool keep = kClear) {
    return {Bound::AtLeast, line, Pick::Fixed, stroke, 0, B::NONE, keep};
}
constexpr Band above(float line, B stroke, bool keep = kClear) {
    return {Bound::Above, line, Pick::Fixed, stroke, 0, B::NONE, keep};
}
constexpr Band split(float line, B first, int rollAtMost, B second, bool keep = kClear) {
    return {Bound::AtLeast, line, Pick::Split, first, rollAtMost, second, keep};
}
constexpr Band chance(float line, B stroke) {
    return {Bound::AtLeast, line, Pick::Chance, stroke, 0, B::NONE, kKeep};
}
// The line of 0 is a filler, since meets accepts a Rest band without reading it. A band placed
// after this one could never be reached.
constexpr Band rest(B stroke, bool keep = kClear) {
    return {Bound::Rest, 0, Pick::Fixed, stroke, 0, B::NONE, keep};
}
constexpr Band restSplit(B first, int rollAtMost, B second, bool keep = kClear) {
    return {Bound::Rest, 0, Pick::Split, first, rollAtMost, second, keep};
}

using Row = std::vector<Band>;

// A full ball with no spin, up to the first band's roll, which varies by length.
Row straightFull(int glanceRoll) {
    return {split(3, B::BYE_AREA, glanceRoll, B::LEG_GLANCE, kKeep),
            at(2.4f, B::HOOK),
            at(1.5f, B::PULL),
            at(0.6f, B::BIG_SHOT),
            at(-0.1f, B::ON_DRIVE),
            at(-0.6f, B::STRAIGHT_DRIVE, kKeep),
            at(-1.5f, B::OFF_DRIVE),
            at(-2.4f, B::COVER_DRIVE),
            at(-3, B::LATE_CUT),
            rest(B::SQUARE_CUT)};
}

// Turning away from the off side on a fuller length: both wide bands played on the drive.
Row awayFull(float glance, int glanceRoll, float hook, float pull, float bigShot, int driveRoll) {
    return {split(glance, B::BYE_AREA, glanceRoll, B::LEG_GLANCE, kKeep),
            at(hook, B::HOOK),
            at(pull, B::PULL),
            at(bigShot, B::BIG_SHOT),
            split(-2.5f, B::OFF_DRIVE, driveRoll, B::LATE_CUT),
            split(-4, B::COVER_DRIVE, driveRoll, B::SQUARE_CUT),
            rest(B::SKIP_SHOT, kKeep)};
}
Row awayFullOne(int glanceRoll, int driveRoll) {
    Row row = awayFull(3, glanceRoll, 2.2f, 1, 0.1f, driveRoll);
    // Index 4 counts in awayFull's order, so a band added or removed ahead of it there shifts this
    // edit. The new bound must stay between its neighbours, 0.1 and -4.
    row[4].line = -2.1f; // the line the drive starts at moves with one step of spin
    return row;
}

// Spin into the right-hander: the on-side bands, then the off side's cut or drive.
Row intoFull(float bigShot, float onDrive, float straight, float cover, float cutLine,
             int glanceRoll, int cutRoll) {
    Row row = {split(3.2f, B::BYE_AREA, glanceRoll, B::LEG_GLANCE, kKeep),
               at(2.6f, B::HOOK),
               at(1.7f, B::PULL),
               at(bigShot, B::BIG_SHOT),
               at(onDrive, B::ON_DRIVE),
               at(straight, B::STRAIGHT_DRIVE, kKeep),
               at(-1.8f, B::OFF_DRIVE),
               at(cover, B::COVER_DRIVE)};
    // A cutRoll of 0 means no roll at all, which a split could not express: at 0 it would still
    // drive on a roll of 0.
    if (cutRoll > 0) {
        row.push_back(split(cutLine, B::OFF_DRIVE, cutRoll, B::LATE_CUT, kKeep));
        row.push_back(restSplit(B::COVER_DRIVE, cutRoll, B::SQUARE_CUT, kKeep));
    } else {
        row.push_back(at(cutLine, B::LATE_CUT, kKeep));
        row.push_back(rest(B::SQUARE_CUT, kKeep));
    }
    return row;
}
Row intoOne(int glanceRoll, int cutRoll) {
    return intoFull(0.8f, -0.3f, -0.8f, -2.7f, -3, glanceRoll, cutRoll);
}
Row intoTwo(int glanceRoll, int cutRoll) {
    return intoFull(0.4f, -0.1f, -1.2f, -3.2f, -4, glanceRoll, cutRoll);
}

// A good length turning away: cut rather than driven.
Row awayGood(float glance, int glanceRoll, float hook, float pull, float bigShot, float cut) {
    return {split(glance, B::BYE_AREA, glanceRoll, B::LEG_GLANCE, kKeep),
            at(hook, B::HOOK),
            at(pull, B::PULL),
            at(bigShot, B::BIG_SHOT),
            at(cut, B::LATE_CUT),
            at(-4, B::SQUARE_CUT),
            rest(B::SKIP_SHOT, kKeep)};
}

Row shortRow(int spin) {
    switch (spin) {
    case -2:
        return {at(3.5f, B::BYE_AREA, kKeep),           at(1.8f, B::HOOK, kKeep),
                at(1.4f, B::BIG_SHOT, kKeep),           at(0.2f, B::LATE_CUT_BOUNCE, kKeep),
                at(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep), rest(B::SKIP_SHOT, kKeep)};
    case -1:
        return {above(2.2f, B::PULL, kKeep),
                at(1.8f, B::HOOK, kKeep),
                at(1.4f, B::BIG_SHOT, kKeep),
                at(0.2f, B::LATE_CUT_BOUNCE, kKeep),
                at(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep),
                rest(B::SKIP_SHOT, kKeep)};
    case 0: {
        // This band and the next both give the glance, so the bound matters only for
        // enteredBefore: 3.2 enters the pull first, while exactly 3 gives the glance alone.
        Band pulled = above(3, B::LEG_GLANCE, kKeep);
        pulled.enteredBefore = B::PULL; // the pull is begun, and turned into the glance
        return {pulled,
                at(1.8f, B::LEG_GLANCE, kKeep),
                at(1.4f, B::BIG_SHOT, kKeep),
                at(0.2f, B::ON_DRIVE, kKeep),
                at(-1.2f, B::COVER_DRIVE, kKeep),
                at(-3.8f, B::SQUARE_CUT_BOUNCE, kKeep),
                rest(B::SKIP_SHOT, kKeep)};
    }
    case 1:
        return {above(3, B::PULL, kKeep),
                at(1.8f, B::HOOK, kKeep),
                at(1, B::BIG_SHOT, kKeep),
                at(0.2f, B::STRAIGHT_DRIVE, kKeep),
                at(-3, B::COVER_DRIVE, kKeep),
                at(-3.5f, B::LATE_CUT_BOUNCE, kKeep),
                at(-4, B::SQUARE_CUT_BOUNCE, kKeep),
                rest(B::SKIP_SHOT, kKeep)};
    default: // +2: the first five bands strike the ball where it is
        return {above(2, B::PULL),
                at(1, B::HOOK),
                at(0, B::BIG_SHOT),
                at(-2, B::ON_DRIVE),
                at(-3, B::OFF_DRIVE),
                at(-3.5f, B::COVER_DRIVE, kKeep),
                at(-4, B::SQUARE_CUT_BOUNCE, kKeep),
                rest(B::SKIP_SHOT, kKeep)};
    }
}

Row bouncerRow(int spin) {
    // The top band: the glance off the hip, but mostly left alone once the ball turns in.
    constexpr std::array<float, 5> kGlance = {3.5f, 3.4f, 3.2f, 3.2f, 3.0f};
    constexpr std::array<float, 5> kHook = {2.5f, 2.2f, 2.0f, 2.3f, 0.4f};
    constexpr std::array<float, 5> kPull = {1.7f, 1.2f, -0.6f, -1.8f, -2.1f};
    constexpr std::array<float, 5> kCut = {-0.3f, -0.5f, -1.5f, -3.2f, -3.8f};
    // Spin -2..2 becomes column 0..4 of the tables above. The range check in computerStroke keeps
    // the index inside them.
    const auto i = static_cast<std::size_t>(spin + 2);
    Row row;
    // At spin -2 a roll of 50 plays the glance, being above 20; at the other spins the same 50
    // leaves the ball, since the split plays it only up to 30.
    if (spin == -2)
        row.push_back(chance(kGlance[i], B::LEG_GLANCE_BOUNCE));
    else
        row.push_back(split(kGlance[i], B::LEG_GLANCE_BOUNCE, 30, B::SKIP_SHOT, kKeep));
    row.push_back(chance(kHook[i], B::HOOK_BOUNCE));
    row.push_back(chance(kPull[i], B::PULL_BOUNCE));
    row.push_back(chance(kCut[i], B::LATE_CUT_BOUNCE));
    row.push_back(chance(-4, B::SQUARE_CUT_BOUNCE));
    row.push_back(rest(B::SKIP_SHOT, kKeep));
    return row;
}

// Expects values already checked by computerStroke: the default branches stand for spin 2 and
// length 4, and would take a stray value as such.
Row rowFor(int length, int spin) {
    switch (length) {
    case 0: // yorker
        switch (spin) {
        case -2:
            return awayFull(3.5f, 30, 2.8f, 1.5f, 0.4f, 50);
        case -1:
            return awayFullOne(50, 35);
        case 0:
            return straightFull(50);
        case 1:
            // The second figure is the cut roll. Only the yorker passes one above 0; the full and
            // good lengths pass 0 and so cut without a roll.
            return intoOne(35, 25);
        default:
            return intoTwo(25, 40);
        }
    case 1: // full
        switch (spin) {
        case -2:
            return awayFull(3.5f, 30, 2.8f, 1.5f, 0.4f, 30);
        case -1:
            return awayFullOne(30, 30);
        case 0:
            return straightFull(50);
        case 1:
            return intoOne(50, 0);
        default:
            return intoTwo(30, 0);
        }
    case 2: // good length
        switch (spin) {
        case -2:
            return awayGood(3.5f, 30, 2.8f, 1.5f, 0.4f, -2.5f);
        case -1:
            return awayGood(3, 50, 2.2f, 1, 0.1f, -2.1f);
        case 0:
            return straightFull(40);
        case 1:
            return intoOne(40, 0);
        default:
            return intoTwo(30, 0);
        }
    case 3:
        return shortRow(spin);
    default:
        return bouncerRow(spin);
    }
}

// Tests the lower bound alone, so the row must be walked from its start. A NaN line fails both
// comparisons and ends in the Rest band.
bool meets(const Band& band, float line) {
    switch (band.bound) {
    case Bound::AtLeast:
        return line >= band.line;
    case Bound::Above:
        return line > band.line;
    case Bound::Rest:
        return true;
    }
    return true;
}

} // namespace

// A yorker without spin on a line of 3.2 meets the first band, at 3; a roll of 60 is over its 50,
// so the leg glance replaces the bye. A line of 2.9 goes on to the hook at 2.4 and takes no roll.
std::optional<ComputerStroke> computerStroke(int length, int spin, float line,
                                             const std::function<int()>& roll) {
    if (length < 0 || length > 4 || spin < -2 || spin > 2) return std::nullopt;
    for (const Band& band : rowFor(length, spin)) {
        if (!meets(band, line)) continue;
        ComputerStroke pick{band.first, band.keepsBatPos, band.enteredBefore};
        // The pick is tested before roll() is called, so a fixed band leaves the caller's random
        // sequence untouched.
        if (band.pick == Pick::Split && roll() > band.rollAtMost) pick.stroke = band.second;
        if (band.pick == Pick::Chance && roll() <= 20) pick.stroke = B::SKIP_SHOT;
        return pick;
    }
    return std::nullopt; // every row ends in a band for the rest
}

// Over rolls 0..99 a stroke fails 4 times in 100 at difficulty 0 and once at 1.
bool computerStrokeMayHit(int difficulty, int roll) {
    switch (difficulty) {
    case 0:
        return roll < 96;
    case 1:
        return roll < 99;
    case 2:
        return true;
    default:
        return false;
    }
}
