#pragma once
// The fielders' values in the match scene, with the reason for each. World units (about
// 0.34 m each); the striker's stumps stand at z = +kStumpsZ, the rope 190 from the middle.
namespace content::ingame::fielders {

inline constexpr const char* kBowlerFielderName = "BowlerFielder";
inline constexpr const char* kHandBallName = "HandBall";
// The clips under "AnimationClips/", one per fielder state, by state value.
inline constexpr const char* kClipNames[13] = {
    "Fielder_Idle",        "Fielder_Run",       "Fielder_PickAndThrow", "Fielder_Walk",
    "Fielder_CatchMid",    "Fielder_CatchJump", "Fielder_Appeal",       "Fielder_PickAndThrowNear",
    "Fielder_CatchBowler", "Fielder_DiveLeft",  "Fielder_DiveRight",    "Fielder_UnderArmThrow",
    "Fielder_WaitForBall"};

// The sprint: 24 units (8 m) a second, what a fielder makes over the 20-odd metres of a
// chase from a standing start. Faster, the ring cut every push off before the batsmen's
// call and a T20 innings was all dot balls and fours. The run cycle is paced to match.
constexpr float kRunSpeed = 24.0f;
constexpr float kRunClipSpeed = 0.72f;
constexpr float kIdleAnimationSpeed = 1.0f;
// Walking in with the bowler: 6 units (2 m) a second, at half the walk cycle's speed.
constexpr float kWalkAnimationSpeed = 0.5f;
constexpr float kWalkMoveSpeed = 6.0f;
// As the ball goes live, the fielders within this of it walk in for this long.
constexpr float kWalkInRange = 90.0f;
constexpr float kWalkInTime = 1.2f;
constexpr float kClipFade = 0.2f;

// Where he meets the ball: its roll is looked ahead up to 8 s, a thirtieth of a second
// at a time; he meets it when it comes within his reach. A ball in the air is taken to
// slow at least as much as one on the grass would, so he runs to where it comes down
// rather than far beyond it.
constexpr float kLookAhead = 8.0f;
constexpr float kLookAheadStep = 1.0f / 30.0f;
constexpr float kLeastPredictedDrag = 0.35f;
constexpr float kReach = 2.5f;
// Within this of the meeting point he stops and waits; once it has moved this far
// (the ball slowing, bouncing off line) he runs again.
constexpr float kAtThePoint = 0.6f;
constexpr float kLeaveThePoint = 3.5f;
// The designated chaser keeps the ball unless a team-mate gets there this much sooner:
// two men swapping the chase every step would both stop and start.
constexpr float kChaseHandOver = 0.35f;

// The ball is his: within this of his body on the ground, a pick-up (a grounded ball or
// one no higher than his boots), else a catch up to a jump's reach above the grass.
constexpr float kTakeRadius = 3.5f;
constexpr float kPickUpHeight = 1.2f;
constexpr float kCatchHeight = 9.0f;

// A ball racing past low, beyond his reach but within a full-length dive, is dived at
// and stopped: he slides to it in the first part of the dive, then gets up and throws.
constexpr float kDiveReach = 8.0f;
constexpr float kDiveHeight = 3.0f;
constexpr float kDiveTime = 1.0f;
constexpr float kDiveSlideTime = 0.35f;
// Laid out on the grass he takes up this much room round where he lands: nobody else may
// be in it.
constexpr float kDiveClear = 5.0f;

// A ball running on toward the rope, low, that a chaser can get to within a slide is
// met with a sliding stop: within this of the rope; the ball stopped at least this far
// inside it, where it will be as the slide ends; he goes down this far from that point
// at most (and at least, or he just picks it up), slides there in this long, and is up to throw
// this long after he went down.
constexpr const char* kSlideClip = "AnimationClips/Fielder_Slide";
constexpr float kSlideNearRope = 30.0f;
constexpr float kSlideInsideRope = 3.0f;
constexpr float kSlideReach = 12.0f;
constexpr float kSlideShortest = 1.0f;
constexpr float kSlideTime = 0.4f;
constexpr float kSlideUpAfter = 1.1f;
// The ball ends up by his right hand as he lies along the grass.
constexpr float kSlideHandAside = 1.2f;

// The throws by distance to the keeper (about 55 m and 58 m).
constexpr float kOverarmThrowFrom = 160.0f;
constexpr float kFarThrowFrom = 170.0f;

// Around the others and the stumps: shoulders never overlap, and a chase never runs
// through a wicket.
constexpr float kPersonalSpace = 4.0f;
constexpr float kStumpsClearance = 2.5f;
// The batsmen and the umpire: close enough still to pick up a ball at a batsman's feet.
constexpr float kClearOfOthers = 2.5f;

// A catch taken at a run carries him on for the length of the take, slowing to a stop:
// near the rope that may take him, ball in hand, over it.
constexpr float kCarryDecay = 3.0f; // per second
// The ball's own pace carries him too: this share of it (a 60 units/s drive, three units).
constexpr float kCatchCarry = 0.15f;
// The rope on a 190-unit ground (each ground sets its own as the match is built): a
// fielder holding the ball beyond it has carried it over.
constexpr float kRopeRadius = 190.0f;

// The bowler's end. Once the ball is out in the field the bowler-fielder runs to his
// place just behind the stumps there (clear of the umpire, 6 behind them) to take a
// throw; within this of it he is ready for one.
constexpr float kBehindBowlersStumps = 1.6f;
constexpr float kBackUpSpeed = 40.0f;
constexpr float kBackUpClipSpeed = 1.4f;
constexpr float kReadyWithin = 6.0f;
// Two batsmen this close to equally short of their ground are level: the throw goes to
// the end the fielder is nearer.
constexpr float kLevelShort = 1.0f;
// The throw taken at the bowler's stumps: the bails off this soon after; the ball on to
// the keeper a little later when nobody was out; the take over after this long.
constexpr float kStumpsBreakAfter = 0.45f;
constexpr float kRunOutShownAfter = 0.9f; // the OUT picture, once the bails are seen off
constexpr float kRelayAfter = 0.5f;
constexpr float kTakeAtStumpsTime = 1.2f;
// A throw at the bowler's stumps is a flat flick from the ring, 55 units (18 m) a second,
// rising a twentieth of its length; never quicker than a quarter second nor slower than
// 1.25 s.
constexpr float kBowlersEndThrowSpeed = 55.0f;
constexpr float kBowlersEndArc = 0.05f;
constexpr float kQuickestThrow = 0.25f;
constexpr float kLongestFlight = 1.25f;
// The relay from the stumps to the keeper: a quick flat one down the pitch.
constexpr float kRelayLobSpeed = 1.4f;
constexpr float kRelayLobHeight = 4.0f;

// However the clips play, a throw, a catch or an appeal is over in this long.
constexpr float kLongestThrow = 2.5f;

// The appeal's answer comes up this far through the appeal.
constexpr float kAppealShoutAt = 0.319f;

} // namespace content::ingame::fielders
