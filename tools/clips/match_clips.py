#!/usr/bin/env python3
"""Writes every match clip that is not the batsman's to content/clips/<NAME>.json: the
bowler, the fielders, the keeper, the umpire, the stumps, the toss figures and coin, and
the camera moves. content/clips/INDEX.md lists them with who plays them.

Character clips turn the bones of the cricketer rig (content/characters/rig.h) from its
rest pose (every bone at zero: upright, arms hanging). The figure faces local +z with its
right at +x, so for the arms a negative x turn swings an arm forward and up, a positive
z turn lifts the right arm out sideways (negative z the left); for the spine a positive x
bends forward, for the thighs a negative x lifts the knee and for the shins a positive x
bends the knee. Every character key sets every bone, so a cross-fade between any two
clips ends in a whole pose.

Camera clips move the camera object itself (path "") in world units: y up, the pitch
along z, the batsman's stumps at z +29.46, looking along +z at zero turn; x pitches the
view down, y turns it right.

    python3 tools/clips/match_clips.py      # writes the clips
"""
import json
import math
import os

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content",
                       "clips")

# ---- Rig measures (content/characters/rig.h) ----------------------------------------
HIPS_AT = (0.0, 2.75, 0.0)
THIGH, SHIN = 1.25, 1.2

BONE_PATHS = {
    "hips": "Hips",
    "spine": "Hips/Spine",
    "chest": "Hips/Spine/Chest",
    "neck": "Hips/Spine/Chest/Neck",
    "head": "Hips/Spine/Chest/Neck/Head",
    "shoulderL": "Hips/Spine/Chest/Shoulder_L",
    "armL": "Hips/Spine/Chest/Shoulder_L/UpperArm_L",
    "foreL": "Hips/Spine/Chest/Shoulder_L/UpperArm_L/Forearm_L",
    "handL": "Hips/Spine/Chest/Shoulder_L/UpperArm_L/Forearm_L/Hand_L",
    "shoulderR": "Hips/Spine/Chest/Shoulder_R",
    "armR": "Hips/Spine/Chest/Shoulder_R/UpperArm_R",
    "foreR": "Hips/Spine/Chest/Shoulder_R/UpperArm_R/Forearm_R",
    "handR": "Hips/Spine/Chest/Shoulder_R/UpperArm_R/Forearm_R/Hand_R",
    "thighL": "Hips/Thigh_L",
    "shinL": "Hips/Thigh_L/Shin_L",
    "footL": "Hips/Thigh_L/Shin_L/Foot_L",
    "thighR": "Hips/Thigh_R",
    "shinR": "Hips/Thigh_R/Shin_R",
    "footR": "Hips/Thigh_R/Shin_R/Foot_R",
}
BONES = list(BONE_PATHS)


def r(v):
    return round(v, 3) + 0.0


# ---- Poses ------------------------------------------------------------------------------
class Pose:
    """Bone rotations (euler degrees) and the hips' offset from their rest place."""

    def __init__(self, at=(0, 0, 0), **rot):
        self.hips = tuple(at)
        for k in rot:
            assert k in BONE_PATHS, k
        self.rot = {b: tuple(rot.get(b, (0, 0, 0))) for b in BONES}

    def but(self, at=None, **rot):
        """This pose with some bones (or the hips' offset, `at`) changed."""
        p = Pose(self.hips if at is None else at)
        p.rot = dict(self.rot)
        for k, v in rot.items():
            assert k in BONE_PATHS, k
            p.rot[k] = tuple(v)
        return p

    def mirrored(self):
        """The same pose with left and right swapped (a mirror across x)."""
        p = Pose((-self.hips[0], self.hips[1], self.hips[2]))
        for b in BONES:
            other = b[:-1] + ("R" if b.endswith("L") else "L") if b[-1] in "LR" else b
            x, y, z = self.rot[other]
            p.rot[b] = (x, -y, -z)
        return p


def legs(thigh, knee, side="both"):
    """Thigh, shin and foot turns for a bent leg with the foot kept flat, and how far the
    hips drop and sit back so that foot stays on the ground under them."""
    a, k = math.radians(thigh), math.radians(knee)
    height = THIGH * math.cos(a) + SHIN * math.cos(a + k)
    forward = -THIGH * math.sin(a) - SHIN * math.sin(a + k)
    bones = {}
    for s in ("L", "R") if side == "both" else (side,):
        bones["thigh" + s] = (thigh, 0, 0)
        bones["shin" + s] = (knee, 0, 0)
        bones["foot" + s] = (-(thigh + knee), 0, 0)
    return bones, (0.0, -(THIGH + SHIN - height), -forward)


def crouch(thigh, knee, **rot):
    bones, hips = legs(thigh, knee)
    bones.update(rot)
    return Pose(hips, **bones)


STAND = Pose()


# ---- Clip writing -----------------------------------------------------------------------
def character_curves(keys):
    """keys: (t, Pose) in time order -> curves keying every bone at every key time."""
    curves = {}
    for b in BONES:
        rows = []
        for t, p in keys:
            row = {"t": r(t), "rot": [r(v) for v in p.rot[b]]}
            if b == "hips":
                row["pos"] = [r(HIPS_AT[i] + p.hips[i]) for i in range(3)]
            rows.append(row)
        # A bone held still between two keys stays exactly still: a smooth stretch would
        # swing through it with the slope of its neighbours.
        for row, nxt in zip(rows, rows[1:]):
            if row.get("rot") == nxt.get("rot") and row.get("pos") == nxt.get("pos"):
                row["interp"] = "linear"
        curves[BONE_PATHS[b]] = rows
    return curves


def write_clip(name, length, curves, wrap="once", events=(), interp="smooth", note=""):
    doc = {"name": name, "length": r(length), "wrap": wrap, "interp": interp,
           "curves": curves, "events": list(events)}
    lines = ["// " + note + " Written by tools/clips/match_clips.py." if note else
             "// Written by tools/clips/match_clips.py.", "{"]
    lines.append('  "name": %s,' % json.dumps(name))
    lines.append('  "length": %s,' % json.dumps(doc["length"]))
    lines.append('  "wrap": %s,' % json.dumps(wrap))
    lines.append('  "interp": %s,' % json.dumps(interp))
    lines.append('  "curves": {')
    paths = list(curves)
    for i, path in enumerate(paths):
        lines.append("    %s: [" % json.dumps(path))
        rows = curves[path]
        for j, row in enumerate(rows):
            lines.append("      " + json.dumps(row) + ("," if j + 1 < len(rows) else ""))
        lines.append("    ]" + ("," if i + 1 < len(paths) else ""))
    lines.append("  },")
    lines.append('  "events": [')
    for j, ev in enumerate(doc["events"]):
        lines.append("    " + json.dumps(ev) + ("," if j + 1 < len(doc["events"]) else ""))
    lines.append("  ]")
    lines.append("}")
    with open(os.path.join(OUT_DIR, name + ".json"), "w") as f:
        f.write("\n".join(lines) + "\n")
    WRITTEN.append(name)


WRITTEN = []


def character(name, keys, wrap="once", events=(), note=""):
    length = keys[-1][0]
    write_clip(name, length, character_curves(keys), wrap, events, note=note)


def event(t, name, string="", value=0.0, code=0):
    e = {"t": r(t), "name": name}
    if string:
        e["string"] = string
    if value:
        e["float"] = value
    if code:
        e["int"] = code
    return e


# ---- Shared movement ----------------------------------------------------------------------
def cycle(period, stride, knee, arm, elbow, lean, bob):
    """A run or walk loop: four keys a cycle, legs and arms in opposition."""
    def phase(s):  # s = +1: right leg forward
        return Pose((0, -bob * 0.3, 0),
                    spine=(lean, 0, 0), chest=(lean * 0.3, -6 * s, 0), neck=(-lean * 0.6, 0, 0),
                    thighR=(-stride * s, 0, 0), thighL=(stride * s, 0, 0),
                    shinR=(knee * (0.3 if s > 0 else 1.0), 0, 0),
                    shinL=(knee * (1.0 if s > 0 else 0.3), 0, 0),
                    footR=(stride * 0.3 * s, 0, 0), footL=(-stride * 0.3 * s, 0, 0),
                    armR=(arm * s, 0, 8), armL=(-arm * s, 0, -8),
                    foreR=(-elbow, 0, 0), foreL=(-elbow, 0, 0))

    def passing(s):  # legs crossing, the body at its highest
        return Pose((0, bob * 0.7, 0),
                    spine=(lean, 0, 0), neck=(-lean * 0.6, 0, 0),
                    thighR=(-stride * 0.3 * s, 0, 0), thighL=(-stride * 0.1 * s, 0, 0),
                    shinR=(knee * (1.3 if s > 0 else 0.3), 0, 0),
                    shinL=(knee * (0.3 if s > 0 else 1.3), 0, 0),
                    armR=(0, 0, 8), armL=(0, 0, -8),
                    foreR=(-elbow, 0, 0), foreL=(-elbow, 0, 0))

    q = period / 4.0
    return [(0, phase(1)), (q, passing(-1)), (2 * q, phase(-1)), (3 * q, passing(1)),
            (period, phase(1))]


# ---- Bowler ---------------------------------------------------------------------------------
# Pace and spin sets at the bowler's clip indices: 0-4 pace idle .. follow-through, 5-10
# spin idle .. walk, 11-14 the run-up paths, 15 the walk back.
BALL_IN_HANDS = STAND.but(armR=(-35, 0, -10), foreR=(-80, 0, 0), armL=(-35, 0, 10),
                          foreL=(-80, 0, 0), handR=(0, 0, 0))


def bowler_clips():
    idle_in = BALL_IN_HANDS
    idle_out = BALL_IN_HANDS.but(at=(0, -0.03, 0), chest=(3, 0, 0), head=(4, 0, 0))
    for kind in ("Pace", "Spin"):
        character("Bowler_%s_Idle" % kind, [(0, idle_in), (1.0, idle_out), (2.0, idle_in)],
                  wrap="loop", note="Waiting at the mark, ball in both hands.")
    # First strides off the mark: a lean and a push off the back foot.
    for kind, lean in (("Pace", 14), ("Spin", 8)):
        push = STAND.but(spine=(lean, 0, 0), thighR=(-35, 0, 0), shinR=(40, 0, 0),
                         thighL=(15, 0, 0), armR=(30, 0, 8), foreR=(-70, 0, 0),
                         armL=(-30, 0, -8), foreL=(-70, 0, 0))
        character("Bowler_%s_IdleToRun" % kind, [(0, idle_in), (0.4, push)],
                  note="Off the mark into the run-up.")
    character("Bowler_Pace_RunCycle", cycle(0.62, 42, 85, 45, 80, 14, 0.25), wrap="loop",
              note="The pace bowler's approach, two strides a loop.")
    character("Bowler_Spin_RunCycle", cycle(0.8, 30, 65, 30, 75, 8, 0.15), wrap="loop",
              note="The spinner's few easy strides.")
    delivery("Pace", release=0.79, bound=0.3)
    delivery("Spin", release=0.72, bound=0.12)
    for kind, dip in (("Pace", 1.0), ("Spin", 0.6)):
        run_on = STAND.but(at=(0, -0.15 * dip, 0), spine=(25 * dip, 0, 0),
                           thighL=(-20, 0, 0), shinL=(30, 0, 0), thighR=(10, 0, 0),
                           armR=(-20, 0, -30), foreR=(-40, 0, 0), armL=(25, 0, -10))
        upright = STAND.but(spine=(6, 0, 0), armR=(-10, 0, 5), foreR=(-30, 0, 0),
                            armL=(-10, 0, -5), foreL=(-30, 0, 0))
        character("Bowler_%s_FollowThrough" % kind, [(0, run_on), (0.6, run_on.but(
            spine=(15 * dip, 0, 0), thighL=(-5, 0, 0), shinL=(10, 0, 0))), (1.2, upright)],
            note="Running on after the release and straightening up.")
    walk = cycle(1.1, 22, 35, 18, 20, 2, 0.08)
    character("Bowler_Spin_Walk", walk, wrap="loop", note="A walk loop in place.")
    character("Bowler_WalkBack", walk, wrap="loop",
              note="Walking back to the mark, in place (the bowler object is moved).")
    runup_paths()


def delivery(kind, release, bound):
    """Gather, bound, front foot down, the arm over the top at `release`, follow-through.
    The ball leaves the hand `release` seconds in (the bowler's release delay)."""
    s = release / 0.79  # the spinner's action runs a little quicker to its release
    up = 1.0 if kind == "Pace" else 0.7
    spin_wrist = 0 if kind == "Pace" else 70
    gather = Pose((0, 0.1 + bound, 0), spine=(-8, 0, 0), chest=(0, 40, 0), neck=(0, -35, 0),
                  thighR=(-20, 0, 0), shinR=(50, 0, 0), thighL=(-70 * up, 0, 0),
                  shinL=(80, 0, 0), armL=(-165, 0, -5), foreL=(-10, 0, 0),
                  armR=(30, 0, 10), foreR=(-30, 0, 0))
    back_foot = Pose((0, -0.2, 0), spine=(-10, 0, 0), chest=(0, 55, 0), neck=(0, -50, 0),
                     thighR=(10, 0, 0), shinR=(30, 0, 0), thighL=(-45, 0, 0),
                     shinL=(20, 0, 0), armL=(-170, 0, -10), foreL=(0, 0, 0),
                     armR=(90, 0, 10), foreR=(-10, 0, 0))
    front_foot = Pose((0, -0.3, 0), spine=(0, 0, 0), chest=(0, 25, 0), neck=(0, -20, 0),
                      thighR=(25, 0, 0), shinR=(35, 0, 0), thighL=(-35, 0, 0),
                      shinL=(5, 0, 0), armL=(-90, 0, -20), foreL=(-20, 0, 0),
                      armR=(150, 0, 5), foreR=(0, 0, 0))
    # At release the bowling arm is straight up, a little in front of the head.
    at_release = Pose((0, -0.25, 0), spine=(12, 0, 0), chest=(0, 0, 0), neck=(-8, 0, 0),
                      thighR=(30, 0, 0), shinR=(40, 0, 0), thighL=(-30, 0, 0),
                      shinL=(5, 0, 0), armL=(-20, 0, -15), foreL=(-40, 0, 0),
                      armR=(192, 0, 3), foreR=(-3, 0, 0), handR=(-20, spin_wrist, 0))
    pull_down = Pose((0, -0.45, 0), spine=(38, 0, 0), chest=(0, -35, 0), neck=(-25, 0, 0),
                     thighR=(-25, 0, 0), shinR=(70, 0, 0), thighL=(-35, 0, 0),
                     shinL=(20, 0, 0), armL=(40, 0, -20), foreL=(-40, 0, 0),
                     armR=(270, 0, -15), foreR=(-10, 0, 0))
    across = Pose((0, -0.35, 0), spine=(30, 0, 0), chest=(0, -40, 0), neck=(-20, 0, 0),
                  thighR=(-45, 0, 0), shinR=(50, 0, 0), thighL=(5, 0, 0),
                  shinL=(30, 0, 0), armL=(30, 0, -10), foreL=(-40, 0, 0),
                  armR=(330, 0, -35), foreR=(-30, 0, 0))
    keys = [(0, gather.but(at=(0, 0, 0))), (0.3 * s, gather), (0.55 * s, back_foot),
            (0.7 * s, front_foot), (release, at_release), (release + 0.2, pull_down),
            (release + 0.6, across)]
    character("Bowler_%s_Delivery" % kind, keys,
              events=[event(release, "BallRelease", kind)],
              note="The delivery stride: the ball leaves the hand at %.2f s." % release)


RUNUP_START = {"Pace": -84.46, "Spin": -51.46}


def runup_paths():
    """The bowler object's own move from his mark to the crease and on into the
    follow-through, for both sides of the stumps. Only the position is keyed: the hand
    type's mirror stays. DeliveryStride is where the bowler enters THROWBALL."""
    pace = [(0, -84.46), (0.4, -83.7), (1.0, -79.0), (1.6, -69.5), (2.2, -58.0),
            (2.8, -45.5), (3.2, -36.8), (3.99, -28.3), (4.6, -24.0), (5.3, -21.8),
            (5.9, -21.3)]
    spin = [(0, -51.46), (0.4, -50.8), (1.0, -47.0), (1.6, -41.0), (2.0, -36.0),
            (2.72, -29.0), (3.3, -26.0), (4.0, -24.8), (4.4, -24.6)]
    stride = {"Pace": 3.2, "Spin": 2.0}
    release = {"Pace": 3.99, "Spin": 2.72}
    for side, sign in (("Left", -1), ("Right", 1)):
        for kind, path in (("Pace", pace), ("Spin", spin)):
            x0 = 1.2 if kind == "Pace" else 0.8
            keys = []
            for t, z in path:
                if t <= release[kind]:
                    x = x0 - 0.2 * t / release[kind]
                else:  # the follow-through veers off the pitch
                    f = (t - release[kind]) / (path[-1][0] - release[kind])
                    x = (x0 - 0.2) + (2.5 - (x0 - 0.2)) * f
                keys.append({"t": r(t), "pos": [r(sign * x), 0.0, r(z)]})
            write_clip("Bowler_RunUp_%s_%s" % (side, kind), path[-1][0], {"": keys},
                       events=[event(stride[kind], "DeliveryStride", "THROWBALL", code=3)],
                       note="The %s run-up from the %s of the stumps." % (kind.lower(),
                                                                           side.lower()))


# ---- Fielders ---------------------------------------------------------------------------------
READY = crouch(-35, 60, spine=(25, 0, 0), neck=(-20, 0, 0), armR=(-25, 0, 10),
               foreR=(-40, 0, 0), armL=(-25, 0, -10), foreL=(-40, 0, 0))


def throw_clip(name, pick, release, over_arm, note):
    """Bend to the ball (hand at the turf at `pick`), rise and throw (hand high and
    forward at `release`, normalised times of a one-second clip)."""
    reach = crouch(-80, 100, spine=(60, 0, 0), neck=(-35, 0, 0), armR=(-70, 0, 5),
                   foreR=(-10, 0, 0), armL=(-40, 0, -15), foreL=(-30, 0, 0))
    if over_arm:
        cock = STAND.but(spine=(-5, 0, 0), chest=(0, 60, 0), thighL=(-30, 0, 0),
                         armR=(100, 0, 60), foreR=(-90, 0, 0), armL=(-90, 0, -30))
        let_go = STAND.but(at=(0, -0.2, 0), spine=(20, 0, 0), chest=(0, -20, 0),
                           thighL=(-35, 0, 0), shinL=(10, 0, 0), thighR=(20, 0, 0),
                           armR=(-150, 0, 10), foreR=(-10, 0, 0), armL=(20, 0, -20))
        done = STAND.but(spine=(30, 0, 0), chest=(0, -35, 0), armR=(-40, 0, -30),
                         foreR=(-30, 0, 0), armL=(30, 0, -10))
    else:  # an under-arm flick from low down, the hand finishing at shoulder height
        cock = crouch(-50, 80, spine=(40, 0, 0), armR=(50, 0, 10), foreR=(-10, 0, 0),
                      armL=(-40, 0, -20))
        let_go = crouch(-30, 40, spine=(25, 0, 0), armR=(-100, 0, 5), foreR=(-10, 0, 0),
                        armL=(10, 0, -20))
        done = STAND.but(spine=(10, 0, 0), armR=(-60, 0, 0), foreR=(-20, 0, 0))
    keys = [(0, READY), (pick, reach), ((pick + release) / 2, cock), (release, let_go),
            (min(1.0, release + 0.2), done), (1.0, STAND)]
    character(name, keys, events=[event(pick, "BallPick"), event(release, "BallRelease")],
              note=note)


def dive(mirror):
    """A full-length dive to the right (mirrored for the left), the body laid out along
    the ground, then back up."""
    take_off = crouch(-40, 70, spine=(20, 0, -20), armR=(-40, 0, 40))
    flying = Pose(
        (1.9, -1.6, 0.3), hips=(0, 0, -75), spine=(0, 0, -5), neck=(0, 0, 20),
        armR=(-10, 0, 170), foreR=(-10, 0, 0), armL=(-20, 0, 150),
        thighL=(0, 0, -20), thighR=(0, 0, 10), shinL=(30, 0, 0))
    landed = flying.but(at=(2.1, -2.2, 0.3))
    rising = crouch(-60, 90, spine=(40, 0, 0), armR=(-60, 0, 20))
    keys = [(0, READY), (0.25, take_off), (0.55, flying), (0.8, landed), (1.3, landed),
            (1.8, rising), (2.2, STAND)]
    if mirror:
        keys = [(t, p.mirrored()) for t, p in keys]
    return keys


def slide():
    """Feet first along the grass: from the run he drops onto his left hip, the right leg
    stretched out in front, the left folded under, the left hand trailing on the turf and
    the right reaching for the ball at his side; he gathers it and gets up."""
    running = STAND.but(spine=(15, 0, 0), thighR=(-40, 0, 0), shinR=(30, 0, 0),
                        thighL=(20, 0, 0), shinL=(60, 0, 0), armR=(40, 0, 8), armL=(-40, 0, -8),
                        foreR=(-70, 0, 0), foreL=(-70, 0, 0))
    dropping = Pose((0, -1.3, -0.2), hips=(-25, 0, 0), spine=(15, 0, 0), neck=(10, 0, 0),
                    thighR=(-50, 0, 0), shinR=(10, 0, 0), thighL=(0, 0, 0), shinL=(90, 0, 0),
                    armL=(30, 0, -30), foreL=(-20, 0, 0), armR=(-30, 0, 30), foreR=(-30, 0, 0))
    sliding = Pose((0, -2.25, -0.4), hips=(-55, 0, 0), spine=(25, 0, 0), neck=(20, 0, 0),
                   thighR=(-35, 0, 0), shinR=(0, 0, 0), footR=(20, 0, 0),
                   thighL=(10, 0, 0), shinL=(100, 0, 0), footL=(-20, 0, 0),
                   armL=(50, 0, -25), foreL=(-10, 0, 0), armR=(-40, 0, 35), foreR=(-20, 0, 0))
    gathered = sliding.but(armR=(-20, 0, 20), foreR=(-70, 0, 0))
    rising = crouch(-70, 100, spine=(40, 0, 0), neck=(-20, 0, 0), armR=(-40, 0, 10),
                    foreR=(-60, 0, 0), armL=(-20, 0, -10), foreL=(-30, 0, 0))
    return [(0, running), (0.18, dropping), (0.35, sliding), (0.6, gathered), (0.9, rising),
            (1.2, STAND)]


def fielder_clips():
    # At the fielder clip indices (the fielder states).
    stand = STAND.but(armR=(-10, 0, 5), foreR=(-15, 0, 0), armL=(-10, 0, -5),
                      foreL=(-15, 0, 0))
    character("Fielder_Idle", [(0, stand), (1.2, stand.but(at=(0, -0.03, 0),
                                                          chest=(3, 0, 0))), (2.4, stand)],
              wrap="loop", note="Standing at his position, watching the bat.")
    character("Fielder_Run", cycle(0.6, 45, 90, 50, 85, 15, 0.25), wrap="loop",
              note="Sprinting after the ball.")
    throw_clip("Fielder_PickAndThrow", 0.376, 0.613, True,
               "Pick up and a flat throw to the keeper from the deep.")
    character("Fielder_Walk", cycle(1.1, 22, 35, 18, 20, 2, 0.08), wrap="loop",
              note="Walking in.")
    chest_take = STAND.but(at=(0, -0.1, 0), spine=(10, 0, 0), armR=(-80, -20, 10),
                           foreR=(-60, 0, 0), armL=(-80, 20, -10), foreL=(-60, 0, 0))
    hugged = chest_take.but(armR=(-30, 0, -20), foreR=(-100, 0, 0), armL=(-30, 0, 20),
                            foreL=(-100, 0, 0))
    character("Fielder_CatchMid", [(0, READY), (0.35, chest_take), (0.7, hugged),
                                   (1.2, hugged.but(at=(0, 0, 0), spine=(0, 0, 0)))],
              note="A catch at chest height, hugged in.")
    leap = STAND.but(at=(0, 1.2, 0), thighL=(-50, 0, 0), shinL=(80, 0, 0),
                     shinR=(30, 0, 0), armR=(-175, 0, 5), armL=(-170, 0, -5),
                     neck=(20, 0, 0))
    character("Fielder_CatchJump", [(0, READY), (0.3, crouch(-50, 80, spine=(20, 0, 0))),
                                    (0.6, leap), (0.9, leap.but(at=(0, 0.9, 0))),
                                    (1.3, crouch(-35, 60)), (1.6, STAND)],
              note="A leap for a catch overhead.")
    arms_up = STAND.but(armR=(-20, 0, 160), foreR=(-10, 0, 0), armL=(-20, 0, -160),
                        foreL=(-10, 0, 0), neck=(-15, 0, 0))
    character("Fielder_Appeal", [(0, STAND), (0.25, arms_up.but(thighL=(-30, 0, 0))),
                                 (0.32, arms_up), (0.7, arms_up.but(spine=(-8, 0, 0))),
                                 (1.0, STAND)],
              events=[event(0.319, "AppealShout")],
              note="Both arms up to the umpire; the shout is at 0.319 of the clip.")
    throw_clip("Fielder_PickAndThrowNear", 0.426, 0.644, True,
               "Pick up and a quick throw from the ring.")
    character("Fielder_CatchBowler", [(0, READY), (0.3, chest_take.but(
        armR=(-120, -20, 10), armL=(-120, 20, -10))), (0.55, hugged),
        (1.0, hugged.but(at=(0, 0, 0), spine=(-5, 0, 0)))],
        note="Taking a ball in the air in front of the face, then into the body.")
    character("Fielder_DiveLeft", dive(True), note="A dive to his left.")
    character("Fielder_DiveRight", dive(False), note="A dive to his right.")
    throw_clip("Fielder_UnderArmThrow", 0.345, 0.554, False,
               "Pick up and an under-arm lob from the far deep.")
    character("Fielder_WaitForBall", [(0, READY), (0.6, READY.but(spine=(30, 0, 0))),
                                      (1.2, READY)], wrap="loop",
              note="Crouched on the ball's line, waiting for it to arrive.")
    character("Fielder_Slide", slide(),
              note="A sliding stop at the rope: down on the hip, feet first along the grass, "
                   "the ball gathered, then up.")


# ---- Keeper ------------------------------------------------------------------------------------
KEEPER_SQUAT = crouch(-95, 125, spine=(35, 0, 0), neck=(-30, 0, 0), armR=(-45, 0, 15),
                      foreR=(-30, 0, 0), armL=(-45, 0, -15), foreL=(-30, 0, 0))
KEEPER_UP = crouch(-45, 70, spine=(25, 0, 0), neck=(-20, 0, 0), armR=(-60, 0, 10),
                   foreR=(-25, 0, 0), armL=(-60, 0, -10), foreL=(-25, 0, 0))


def keeper_clips():
    # At the keeper clip indices (the keeper states).
    character("Keeper_Idle", [(0, KEEPER_UP), (1.0, KEEPER_UP.but(spine=(22, 0, 0))),
                              (2.0, KEEPER_UP)], wrap="loop",
              note="Half crouched, gloves in front.")
    # A take to his right: gloves out at waist height at 0.471 of the clip (the ball's
    # arrival), held, then back to the crouch by 0.8.
    reach_r = KEEPER_UP.but(
        at=(0.5, -0.7, 0), spine=(20, 0, -15), armR=(-70, 0, 40), foreR=(-10, 0, 0),
        armL=(-70, -30, 10), foreL=(-20, 0, 0))
    caught_r = reach_r.but(armR=(-50, 0, 20), foreR=(-60, 0, 0), armL=(-50, -20, 0),
                           foreL=(-60, 0, 0))
    keys = [(0, KEEPER_SQUAT), (0.25, KEEPER_UP), (0.471, reach_r), (0.6, caught_r),
            (0.8, KEEPER_UP), (1.0, KEEPER_UP)]
    character("Keeper_CatchRight", keys, events=[event(0.471, "GloveTake")],
              note="A take to the keeper's right.")
    character("Keeper_CatchLeft", [(t, p.mirrored()) for t, p in keys],
              events=[event(0.471, "GloveTake")], note="A take to the keeper's left.")
    character("Keeper_DiveRight", dive(False), note="A full-length dive to his right.")
    character("Keeper_DiveLeft", dive(True), note="A full-length dive to his left.")
    # Stumping: the ball in the gloves swept into the stumps; the bails go at 0.74.
    gather = KEEPER_UP.but(armR=(-80, 0, 0), foreR=(-40, 0, 0), armL=(-80, 0, 0),
                           foreL=(-40, 0, 0))
    wind = gather.but(chest=(0, -30, 0), armR=(-20, 0, 40), armL=(-40, 30, 0))
    strike = KEEPER_UP.but(at=(0, -0.9, 0.2), spine=(45, 0, 0), chest=(0, 25, 0),
                           armR=(-75, 0, -30), foreR=(-5, 0, 0), armL=(-75, 10, -10),
                           foreL=(-10, 0, 0))
    stump = [(0, gather), (0.45, wind), (0.74, strike), (0.85, strike.but(spine=(35, 0, 0))),
             (1.2, KEEPER_UP)]
    character("Keeper_StumpRight", stump, events=[event(0.74 * 1.2, "BreakStumps")],
              note="Whipping the bails off on the right of the stumps.")
    character("Keeper_StumpLeft", [(t, p.mirrored()) for t, p in stump],
              events=[event(0.74 * 1.2, "BreakStumps")],
              note="Whipping the bails off on the left of the stumps.")
    pick = KEEPER_UP.but(spine=(50, 0, 0), armR=(-60, 0, 5), foreR=(-5, 0, 0))
    toss = KEEPER_UP.but(spine=(20, 0, 0), armR=(-90, 0, -10), foreR=(-20, 0, 0))
    character("Keeper_PickThrowBall", [(0, KEEPER_UP), (0.12, pick), (0.4, toss),
                                       (0.8, KEEPER_UP)],
              events=[event(0.12, "BallPick")], note="Picking the ball and flicking it at the stumps.")
    character("Keeper_GetReady", [(0, KEEPER_UP), (0.6, KEEPER_SQUAT), (1.4, KEEPER_SQUAT.but(
        spine=(38, 0, 0))), (2.2, KEEPER_SQUAT)], wrap="loop",
        note="Settling into the squat as the bowler runs in.")
    arms_up = STAND.but(armR=(-30, 0, 150), foreR=(-20, 0, 0), armL=(-30, 0, -150),
                        foreL=(-20, 0, 0), neck=(-15, 0, 0))
    character("Keeper_Appeal", [(0, KEEPER_UP), (0.3, arms_up.but(thighR=(-30, 0, 0))),
                                (0.9, arms_up), (1.3, STAND)],
              note="Up out of the crouch, gloves raised to the umpire.")
    character("Keeper_SitToStand", [(0, KEEPER_SQUAT), (0.5, KEEPER_UP), (1.0, STAND)],
              note="Rising from the squat.")
    character("Keeper_RunTowardsStump", cycle(0.7, 35, 80, 35, 70, 12, 0.2), wrap="loop",
              note="Running up to the stumps for the throw.")
    jump = STAND.but(at=(0, 1.3, 0), thighL=(-40, 0, 0), shinL=(70, 0, 0),
                     thighR=(-20, 0, 0), shinR=(50, 0, 0), armR=(-175, 0, 10),
                     armL=(-175, 0, -10), neck=(25, 0, 0))
    character("Keeper_CatchJump", [(0, KEEPER_UP), (0.25, KEEPER_SQUAT), (0.55, jump),
                                   (0.8, jump.but(at=(0, 1.0, 0))), (1.1, KEEPER_UP)],
              note="Springing up at a ball going over his head.")


# ---- Umpire --------------------------------------------------------------------------------------
UMP_REST = STAND.but(armR=(-15, 0, -12), foreR=(-75, 0, 0), armL=(-15, 0, 12),
                     foreL=(-75, 0, 0))  # hands clasped in front


def signal(name, poses, note, wrap="once"):
    """poses: (t, Pose) after the rest at 0; the clip ends back at rest 0.5 s later."""
    keys = [(0, UMP_REST)] + poses
    keys.append((poses[-1][0] + 0.5, UMP_REST))
    character(name, keys, wrap=wrap, note=note)


def umpire_clips():
    # At the umpire clip indices (the decision values). Decisions play at speed 2 and the
    # decision camera holds for 1.5 s, so each signal lasts at most 3 s of clip time.
    character("Umpire_Idle", [(0, UMP_REST), (0.8, UMP_REST.but(at=(0, -0.03, 0),
                                                                head=(0, 10, 0))),
                              (1.6, UMP_REST)],
              note="Standing, hands clasped. The delivery ends when it does.")
    both_up = STAND.but(armR=(0, 0, 172), armL=(0, 0, -172), neck=(-5, 0, 0))
    signal("Umpire_Six", [(0.4, both_up), (1.4, both_up.but(armR=(0, 0, 178),
                                                          armL=(0, 0, -178))),
                          (1.8, both_up.but(armR=(0, 0, 120), armL=(0, 0, -120))),
                          (2.1, both_up), (2.5, both_up)],
           "Six: both arms straight up above the head, raised twice.")
    finger = UMP_REST.but(armR=(-168, 0, 5), foreR=(-4, 0, 0), handR=(-10, 0, 0),
                          armL=(0, 0, -4), foreL=(0, 0, 0), neck=(-4, 0, 0))
    signal("Umpire_Out", [(0.5, finger), (2.5, finger)],
           "Out: the right index finger raised high and held.")
    arm_out = UMP_REST.but(armR=(0, 0, 90), foreR=(0, 0, 0), handR=(0, 0, 0),
                           armL=(0, 0, -4), foreL=(0, 0, 0))
    signal("Umpire_NoBall", [(0.4, arm_out), (2.5, arm_out)],
           "No-ball: one arm held out level at shoulder height.")
    wide = STAND.but(armR=(0, 0, 90), armL=(0, 0, -90))
    signal("Umpire_Wide", [(0.4, wide), (2.5, wide)],
           "Wide: both arms stretched out level either side.")
    palm = UMP_REST.but(armR=(0, 0, 172), foreR=(0, 0, 0), handR=(0, 0, 0),
                        armL=(0, 0, -4), foreL=(0, 0, 0))
    signal("Umpire_Bye", [(0.4, palm), (2.5, palm)],
           "Bye: an open hand raised above the head.")
    wave_l = UMP_REST.but(armR=(-90, 45, 0), foreR=(0, 0, 0), armL=(0, 0, -4),
                          foreL=(0, 0, 0))
    wave_r = wave_l.but(armR=(-90, -40, 0))
    waves = []
    for i in range(6):
        waves.append((0.4 + 0.4 * i, wave_l if i % 2 == 0 else wave_r))
    signal("Umpire_Four", waves, "Four: the arm waved to and fro across the chest.")
    nod = UMP_REST.but(head=(18, 0, 0))
    signal("Umpire_Nodding", [(0.3, nod), (0.6, UMP_REST), (0.9, nod), (1.2, UMP_REST),
                              (1.5, nod), (1.8, UMP_REST)],
           "Not out: a nod and a shake of the hands, no signal.")
    knee = UMP_REST.but(at=(0, 0, 0), thighL=(-70, 0, 0), shinL=(75, 0, 0),
                        spine=(15, 0, 0), armL=(-70, 0, -5), foreL=(-40, 0, 0),
                        armR=(0, 0, 5), foreR=(0, 0, 0))
    signal("Umpire_LegBye", [(0.4, knee), (2.4, knee)],
           "Leg bye: a raised knee touched with the hand.")
    tv_top = STAND.but(armR=(-70, 0, 40), foreR=(-60, 0, 0), armL=(-70, 0, -40),
                       foreL=(-60, 0, 0))
    tv_side = STAND.but(armR=(-90, -30, 0), foreR=(0, 0, 0), armL=(-90, 30, 0),
                        foreL=(0, 0, 0))
    tv_low = STAND.but(armR=(-50, -30, 0), foreR=(0, 0, 0), armL=(-50, 30, 0),
                       foreL=(0, 0, 0))
    signal("Umpire_ThirdUmpire", [(0.4, tv_top), (0.9, tv_side), (1.5, tv_low),
                                  (2.2, tv_low)],
           "Third umpire: both hands drawing a television screen.")
    roll_a = STAND.but(armR=(-80, 0, -20), foreR=(-110, 0, 0), armL=(-60, 0, 20),
                       foreL=(-110, 0, 0))
    roll_b = STAND.but(armR=(-60, 0, -20), foreR=(-110, 0, 0), armL=(-80, 0, 20),
                       foreL=(-110, 0, 0))
    rolls = [(0.3 + 0.3 * i, roll_a if i % 2 == 0 else roll_b) for i in range(8)]
    signal("Umpire_PowerPlay", rolls, "Power play: the forearms rolled round each other.")
    # Free hit: the raised hand draws circles above the head (the arm leans 25 degrees
    # off the vertical and its lean goes round).
    circle = []
    for i in range(9):
        circle.append((0.5 + 0.25 * i, UMP_REST.but(armR=(0, 90 * i, 155), foreR=(0, 0, 0),
                                                   armL=(0, 0, -4), foreL=(0, 0, 0))))
    signal("Umpire_FreeHit", circle, "Free hit: one hand raised, circling above the head.")


# ---- Stumps -------------------------------------------------------------------------------------
STUMP_H = 2.1
STUMP_GAP = 0.3
STUMPS = {"Off Stump": -1, "Middle Stump": 0, "Leg Stump": 1}
BAILS = {"Bail_Off": -0.5, "Bail_Leg": 0.5}


def stump_at(i, tilt_x=0.0, tilt_z=0.0, shift=(0, 0, 0)):
    """A stump's centre and turn when it leans on its base by tilt_x (back, top to +z)
    and tilt_z (top to -x for a positive turn)."""
    ax, az = math.radians(tilt_x), math.radians(tilt_z)
    h = STUMP_H / 2
    # Turn z first, then x, as the game does.
    x1, y1 = -h * math.sin(az), h * math.cos(az)
    y2, z2 = y1 * math.cos(ax), y1 * math.sin(ax)
    return ([r(i * STUMP_GAP + x1 + shift[0]), r(y2 + shift[1]), r(z2 + shift[2])],
            [r(tilt_x), 0.0, r(tilt_z)])


def bail_rest(i):
    return [r(i * STUMP_GAP), r(STUMP_H + 0.04), 0.0]


def stumps_clip(name, length, stumps, bails, note):
    """stumps: name -> [(t, tilt_x, tilt_z, shift)]; bails: name -> [(t, pos, rot)]."""
    curves = {}
    for s, i in STUMPS.items():
        keys = stumps.get(s, [(0, 0, 0, (0, 0, 0))])
        rows = []
        for t, tx, tz, shift in keys:
            pos, rot = stump_at(i, tx, tz, shift)
            rows.append({"t": r(t), "pos": pos, "rot": rot})
        curves[s] = rows
    for b, i in BAILS.items():
        keys = bails.get(b, [(0, bail_rest(i), [0, 0, 90])])
        curves[b] = [{"t": r(t), "pos": [r(v) for v in p], "rot": [r(v) for v in q]}
                     for t, p, q in keys]
    write_clip(name, length, curves, interp="linear", note=note)


def flying_bail(i, dx, dz, height, spin, land=0.9):
    """A bail flicked off: up `height`, out to (dx, dz) on the grass, tumbling."""
    p0 = bail_rest(i)
    mid = [p0[0] + dx * 0.5, p0[1] + height, p0[2] + dz * 0.5]
    end = [p0[0] + dx, 0.05, p0[2] + dz]
    return [(0, p0, [0, 0, 90]), (land * 0.45, mid, [spin * 0.5, 0, 90 + spin * 0.4]),
            (land, end, [spin, 0, 90 + spin * 0.8])]


def stumps_clips():
    # At the stumps clip indices. The ball comes from -z; the keeper stands at +z.
    o = (0, 0, 0)
    stumps_clip("Stumps_FastBall_1", 1.2,
                {"Middle Stump": [(0, 0, 0, o), (0.12, 35, 0, (0, 0.1, 0.4)),
                                  (0.5, 85, 10, (0.2, 0.0, 3.5)), (1.2, 90, 12, (0.3, -0.9, 4.2))],
                 "Off Stump": [(0, 0, 0, o), (0.15, 12, 5, o), (1.2, 18, 6, o)]},
                {"Bail_Off": flying_bail(-0.5, -0.8, 5.5, 1.6, 540),
                 "Bail_Leg": flying_bail(0.5, 0.9, 6.5, 1.9, -450, 1.0)},
                "A fast ball through the middle: the middle stump cartwheels back.")
    stumps_clip("Stumps_FastBall_2", 1.2,
                {"Off Stump": [(0, 0, 0, o), (0.12, 40, -10, (0, 0.1, 0.3)),
                               (0.6, 85, -25, (-0.4, -0.2, 3.0)), (1.2, 90, -30, (-0.5, -0.9, 3.6))]},
                {"Bail_Off": flying_bail(-0.5, -1.5, 4.5, 1.4, 600),
                 "Bail_Leg": flying_bail(0.5, 0.5, 3.5, 1.0, -360)},
                "A fast ball takes out the off stump.")
    stumps_clip("Stumps_SpinBall_1", 1.0,
                {"Leg Stump": [(0, 0, 0, o), (0.25, 20, -8, o), (1.0, 24, -10, o)],
                 "Middle Stump": [(0, 0, 0, o), (0.3, 8, 0, o), (1.0, 9, 0, o)]},
                {"Bail_Off": flying_bail(-0.5, -0.3, 1.2, 0.5, 200, 0.7),
                 "Bail_Leg": flying_bail(0.5, 0.6, 1.5, 0.6, -250, 0.75)},
                "A turning ball clips leg and middle; the bails drop behind.")
    stumps_clip("Stumps_SpinBall_2", 1.0,
                {"Off Stump": [(0, 0, 0, o), (0.25, 18, 10, o), (1.0, 22, 12, o)]},
                {"Bail_Off": flying_bail(-0.5, -0.8, 1.4, 0.6, 240, 0.7),
                 "Bail_Leg": flying_bail(0.5, 0.2, 1.0, 0.4, -180, 0.65)},
                "The off stump knocked back by a spinner.")
    # Stumpings: the gloves come from the keeper's side (+z) and sweep across, the bails
    # flying toward -z and out to one side: -x for the left ones, +x for the right.
    for side, sx in (("Left", -1), ("Right", 1)):
        stumps_clip("Stumps_Stumping%s_1" % side, 0.9, {},
                    {"Bail_Off": flying_bail(-0.5, 1.8 * sx, -1.5, 0.9, 360, 0.8),
                     "Bail_Leg": flying_bail(0.5, 2.3 * sx, -1.0, 1.1, -420, 0.85)},
                    "Stumped: both bails swept off to the %s." % side.lower())
        near = "Leg Stump" if sx > 0 else "Off Stump"
        stumps_clip("Stumps_Stumping%s_2" % side, 0.9,
                    {near: [(0, 0, 0, o), (0.15, -10, -12 * sx, o), (0.9, -12, -15 * sx, o)]},
                    {"Bail_Off": flying_bail(-0.5, 1.5 * sx, -2.0, 1.2, 300, 0.8),
                     "Bail_Leg": flying_bail(0.5, 2.0 * sx, -1.4, 0.8, -300, 0.8)},
                    "Stumped: the bails off and the near stump knocked askew (%s)."
                    % side.lower())
        stumps_clip("Stumps_Stumping%s_3" % side, 1.1,
                    {near: [(0, 0, 0, o), (0.15, -40, -30 * sx, (0.2 * sx, 0.1, -0.3)),
                            (1.1, -85, -60 * sx, (0.9 * sx, -0.8, -1.8))],
                     "Middle Stump": [(0, 0, 0, o), (0.2, -10, -8 * sx, o),
                                      (1.1, -14, -10 * sx, o)]},
                    {"Bail_Off": flying_bail(-0.5, 1.2 * sx, -2.6, 1.4, 480, 0.85),
                     "Bail_Leg": flying_bail(0.5, 2.6 * sx, -1.8, 1.0, -500, 0.9)},
                    "Stumped: the near stump pulled out of the ground (%s)." % side.lower())
    stumps_clip("Stumps_Normal", 0.1, {}, {}, "The wicket standing, bails on.")


# ---- Toss ----------------------------------------------------------------------------------------
TOSS_LENGTH = 4.0
COIN_UP = 0.336 * TOSS_LENGTH  # the coin shows from here ...
COIN_DOWN = 0.769 * TOSS_LENGTH  # ... to here (the toss coin hides itself outside)


def toss_clips():
    ready = UMP_REST.but(armR=(-40, 0, 0), foreR=(-60, 0, 0))
    cocked = UMP_REST.but(armR=(-30, 0, 0), foreR=(-95, 0, 0), handR=(20, 0, 0))
    flick = UMP_REST.but(armR=(-70, 0, 0), foreR=(-60, 0, 0), handR=(-30, 0, 0),
                         neck=(-25, 0, 0))
    watch = UMP_REST.but(neck=(-30, 0, 0), head=(-10, 0, 0))
    look_down = UMP_REST.but(spine=(15, 0, 0), neck=(20, 0, 0), armR=(-60, 0, 0),
                             foreR=(-20, 0, 0))
    character("Toss_Umpire", [(0, UMP_REST), (0.7, ready), (COIN_UP - 0.25, cocked),
                              (COIN_UP, flick), (COIN_UP + 0.4, watch),
                              (COIN_DOWN - 0.3, watch.but(neck=(10, 0, 0))),
                              (COIN_DOWN + 0.2, look_down), (TOSS_LENGTH - 0.2, look_down),
                              (TOSS_LENGTH, UMP_REST)],
              events=[event(COIN_UP, "CoinFlick"), event(COIN_DOWN, "CoinLands")],
              note="The umpire flicks the coin with his thumb, watches it and points at it.")
    stand = STAND.but(armR=(10, 0, 0), armL=(10, 0, 0), foreR=(-10, 0, 0),
                      foreL=(-10, 0, 0))  # hands behind the back
    character("Toss_Captain", [(0, stand), (COIN_UP, stand), (COIN_UP + 0.5, stand.but(
        neck=(-30, 0, 0))), (COIN_DOWN, stand.but(neck=(25, 0, 0), spine=(10, 0, 0))),
        (TOSS_LENGTH, stand.but(neck=(15, 0, 0)))],
        note="A captain at the toss, following the coin up and down.")
    # The coin, keyed in the umpire's frame (a child of the toss umpire's root: he faces
    # +z). It sits on his thumb, spins up to 4 m and lands on the pitch in front of him.
    thumb = (0.55, 3.9, 0.9)
    keys = [{"t": 0.0, "pos": list(thumb), "rot": [0, 0, 0]},
            {"t": r(COIN_UP), "pos": list(thumb), "rot": [0, 0, 0]}]
    flight = COIN_DOWN - COIN_UP
    steps = 12
    for i in range(1, steps + 1):
        f = i / steps
        t = COIN_UP + flight * f
        # A parabola from the thumb to the turf 2.5 units in front; four turns a second.
        y = thumb[1] + (0.05 - thumb[1]) * f + 4 * 8.0 * f * (1 - f)
        z = thumb[2] + (2.5 - thumb[2]) * f
        keys.append({"t": r(t), "pos": [thumb[0], r(y), r(z)], "rot": [r(-60.0 * i), 0, 0]})
    keys[-1]["rot"] = [0.0, 0.0, 0.0]
    for k in keys:
        k["interp"] = "linear"
    keys.append({"t": TOSS_LENGTH, "pos": [thumb[0], 0.05, 2.5], "rot": [0, 0, 0]})
    write_clip("Toss_Coin", TOSS_LENGTH, {"": keys}, interp="linear",
               note="The toss coin's flight, shown from 0.336 to 0.769 of the clip.")


# ---- Cameras -------------------------------------------------------------------------------------
FRONT_VIEW = ((-2.0, 63.0, -245.0), (10.0, 0.0, 0.0))
BOWLER_VIEW = ((0.0, 42.5, -126.2), (18.0, 0.0, 0.0))
BACK_VIEW_START = ((0.0, 16.0, 63.46), (11.0, 180.0, 0.0))
BACK_VIEW_END = ((-0.02, 14.5, 51.5), (11.53, 180.0, 0.0))


def look(frm, at):
    """Euler angles (x down, y right) that point the camera from `frm` at `at`."""
    d = [at[i] - frm[i] for i in range(3)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(-d[1], math.hypot(d[0], d[2])))
    return (pitch, yaw, 0.0)


def camera_clip(name, poses, note, events=()):
    """poses: (t, position, euler); yaws are unwound so neighbours stay close."""
    rows, last_yaw = [], None
    for t, pos, rot in poses:
        yaw = rot[1]
        if last_yaw is not None:
            while yaw - last_yaw > 180:
                yaw -= 360
            while yaw - last_yaw < -180:
                yaw += 360
        last_yaw = yaw
        rows.append({"t": r(t), "pos": [r(v) for v in pos], "rot": [r(rot[0]), r(yaw), r(rot[2])]})
    write_clip(name, poses[-1][0], {"": rows}, events=events, note=note)


def orbit(t0, t1, a0, a1, radius0, radius1, h0, h1, target, steps):
    out = []
    for i in range(steps + 1):
        f = i / steps
        a = math.radians(a0 + (a1 - a0) * f)
        rad = radius0 + (radius1 - radius0) * f
        pos = (rad * math.sin(a), h0 + (h1 - h0) * f, rad * math.cos(a))
        out.append((t0 + (t1 - t0) * f, pos, look(pos, target)))
    return out


def ground_views():
    end = (9.0, FRONT_VIEW[0], FRONT_VIEW[1])
    # BRIT OVAL: a high sweep from behind the keeper round the +x side, down to the
    # bowler's end.
    brit = orbit(0, 7.5, 0, 175, 320, 250, 170, 75, (0, 0, 0), 7)
    camera_clip("BRIT OVAL_GroundView", brit + [end],
                "The ground fly-over at the Brit Oval, ending on the delivery view.")
    # EDGBASTON: from low over the striker's shoulder, a crane up and back the length of
    # the pitch.
    edg = [(0, (6, 9, 42), look((6, 9, 42), (0, 3, -29.46))),
           (2.5, (14, 30, -20), look((14, 30, -20), (0, 0, 29.46))),
           (5.0, (8, 55, -130), look((8, 55, -130), (0, 0, 40))),
           (7.0, (0, 70, -210), look((0, 70, -210), (0, 0, 80)))]
    camera_clip("EDGBASTON_GroundView", edg + [end],
                "The ground fly-over at Edgbaston: a crane from the striker to the stands.")
    # SWALEC: straight down from high above the square, tilting up as it swings round
    # the off side to the bowler's end.
    swalec = [(0, (0, 300, 20), (85.0, 0.0, 0.0))]
    swalec += orbit(1.5, 7.5, -40, -178, 120, 245, 230, 72, (0, 0, 30), 6)
    camera_clip("SWALEC_GroundView", swalec + [end],
                "The ground fly-over at the Swalec: top-down, then swinging round the off side.")


def main_camera_moves():
    # The front view drops in behind the bowler as he runs, reaching the bowler's-end
    # view by the release (pace: 3.99 s, spin 2.72 s into the run-up).
    for name, release in (("Camera_PaceRunUp", 3.99), ("Camera_SpinRunUp", 2.72)):
        mid_pos = (-1.0, 52.0, -185.0)
        camera_clip(name, [(0, FRONT_VIEW[0], FRONT_VIEW[1]),
                           (release * 0.5, mid_pos, (14.0, 0.0, 0.0)),
                           (release, BOWLER_VIEW[0], BOWLER_VIEW[1])],
                    "The main camera's move with the %s run-up." % name[6:10].lower())
    camera_clip("Camera_BackView", [(0, BACK_VIEW_START[0], BACK_VIEW_START[1]),
                                    (1.5, BACK_VIEW_END[0], BACK_VIEW_END[1])],
                "The batting back view settling in behind the striker.")
    gate, walk_to = (60, 3, 150), (50, 3, 122)
    camera_clip("Camera_BatsmanEntering",
                [(0, (45, 8, 120), look((45, 8, 120), gate)),
                 (2.0, (42, 7, 112), look((42, 7, 112), (56, 3, 140))),
                 (4.0, (38, 6, 100), look((38, 6, 100), walk_to))],
                "Watching the batsman come out of the pavilion gate.")
    camera_clip("Camera_Exit",
                [(0, (1.5, 5.0, 9.0), (12.0, 190.0, 0.0)),
                 (3.0, (2.5, 7.0, 14.0), (16.0, 190.0, 0.0))],
                "In front of the out batsman (a child of him), slowly pulling away.")
    camera_clip("Camera_BowlerReturnBack",
                [(0, (18, 9, -45), look((18, 9, -45), (1, 3, -35))),
                 (3.0, (20, 10, -72), look((20, 10, -72), (1, 3, -62)))],
                "Alongside the bowler walking back to his mark.")
    camera_clip("Camera_CheerGirls",
                [(0, (150, 12, 60), look((150, 12, 60), (185, 8, 80))),
                 (3.0, (155, 10, 52), look((155, 10, 52), (185, 8, 90)))],
                "A slow pan along the dancers by the boundary.")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    bowler_clips()
    fielder_clips()
    keeper_clips()
    umpire_clips()
    stumps_clips()
    toss_clips()
    ground_views()
    main_camera_moves()
    print("wrote %d clips to %s" % (len(WRITTEN), os.path.normpath(OUT_DIR)))


if __name__ == "__main__":
    main()
