#!/usr/bin/env python3
"""Writes the striker's clips (one per batting state, plus the slow-motion replay) to
content/clips/<NAME>.json.

Poses are authored as a few body targets, not as joint angles: where the hips sit and
how they turn, where each ankle is planted, where the blade's centre is and which way
the bat points and faces, where the head looks. Two-bone IK turns those into the
rotations of the cricketer rig (content/characters/rig.h), so a stroke's contact pose
puts the blade exactly where its collider is (content/batting/stroke_colliders.cpp).

Space is the batsman root's: -x down the pitch at the bowler, +x to the keeper, +z the
off side (the way a right-hander's chest faces in his stance), y up, feet at y = 0.

    python3 tools/clips/batsman_clips.py            # writes the clips
    python3 tools/clips/batsman_clips.py --contacts # prints each stroke's blade centre
    python3 tools/clips/batsman_clips.py --check    # fails when a written clip is stale
"""
import json
import math
import os
import sys

# ---- Rig measures (content/characters/rig.h) ----------------------------------------
HIPS_AT = (0.0, 2.75, 0.0)
SPINE_AT = (0.0, 0.3, 0.0)
CHEST_AT = (0.0, 0.6, 0.0)
NECK_AT = (0.0, 0.8, 0.0)
HEAD_AT = (0.0, 0.2, 0.0)
SHOULDER_L_AT = (-0.2, 0.62, 0.0)
UPPER_ARM_L_AT = (-0.42, 0.0, 0.0)
FOREARM_AT = (0.0, -0.9, 0.0)
HAND_AT = (0.0, -0.8, 0.0)
THIGH_L_AT = (-0.32, -0.1, 0.0)
SHIN_AT = (0.0, -1.25, 0.0)
FOOT_AT = (0.0, -1.2, 0.0)
BAT_AT = (0.0, -0.22, 0.0)
# The blade's centre in the bat's frame: the handle's foot is 0.65 below the grip and
# the blade (1.9 long) runs on from there.
BLADE_CENTRE_IN_BAT = (0.0, 0.3 - 0.95 - 0.95, 0.0)
GRIP_TO_BLADE = -BLADE_CENTRE_IN_BAT[1]  # 1.6
HAND_TO_GRIP = -BAT_AT[1]  # 0.22
# The top hand holds the handle this far above the bottom hand's grip.
TOP_HAND_ABOVE_GRIP = 0.42
UPPER_ARM = 0.9
FOREARM = 0.8
THIGH = 1.25
SHIN = 1.2
ANKLE_HEIGHT = 0.2

P_HIPS = "Hips"
P_SPINE = "Hips/Spine"
P_CHEST = "Hips/Spine/Chest"
P_NECK = "Hips/Spine/Chest/Neck"
P_HEAD = "Hips/Spine/Chest/Neck/Head"
P_SHOULDER_L = "Hips/Spine/Chest/Shoulder_L"
P_UPPER_L = P_SHOULDER_L + "/UpperArm_L"
P_FORE_L = P_UPPER_L + "/Forearm_L"
P_HAND_L = P_FORE_L + "/Hand_L"
P_SHOULDER_R = "Hips/Spine/Chest/Shoulder_R"
P_UPPER_R = P_SHOULDER_R + "/UpperArm_R"
P_FORE_R = P_UPPER_R + "/Forearm_R"
P_HAND_R = P_FORE_R + "/Hand_R"
P_THIGH_L = "Hips/Thigh_L"
P_SHIN_L = P_THIGH_L + "/Shin_L"
P_FOOT_L = P_SHIN_L + "/Foot_L"
P_THIGH_R = "Hips/Thigh_R"
P_SHIN_R = P_THIGH_R + "/Shin_R"
P_FOOT_R = P_SHIN_R + "/Foot_R"
BONES = [P_HIPS, P_SPINE, P_CHEST, P_NECK, P_HEAD, P_SHOULDER_L, P_UPPER_L, P_FORE_L,
         P_HAND_L, P_SHOULDER_R, P_UPPER_R, P_FORE_R, P_HAND_R, P_THIGH_L, P_SHIN_L,
         P_FOOT_L, P_THIGH_R, P_SHIN_R, P_FOOT_R]


# ---- Small vector and rotation maths (rotations as 3x3 row lists) -----------------------
def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return mul(a, 1.0 / n) if n > 1e-9 else (0.0, 0.0, 0.0)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def from_columns(x, y, z):
    return [[x[0], y[0], z[0]], [x[1], y[1], z[1]], [x[2], y[2], z[2]]]


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def euler(e):
    """The game's euler order: z first, then x, then y (R = Ry * Rx * Rz)."""
    return mat_mul(rot_y(e[1]), mat_mul(rot_x(e[0]), rot_z(e[2])))


def to_euler(m):
    sx = max(-1.0, min(1.0, -m[1][2]))
    x = math.asin(sx)
    if abs(sx) < 0.9999:
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        y = math.atan2(-m[2][0], m[0][0])
        z = 0.0
    return tuple(round(math.degrees(a), 2) + 0.0 for a in (x, y, z))


def frame(y_axis, z_hint):
    """A rotation whose +y is y_axis and whose +z leans toward z_hint."""
    y = norm(y_axis)
    z = sub(z_hint, mul(y, dot(z_hint, y)))
    if length(z) < 1e-6:
        z = sub((0, 0, 1), mul(y, y[2])) if abs(y[2]) < 0.9 else sub((1, 0, 0), mul(y, y[0]))
    z = norm(z)
    return from_columns(cross(y, z), y, z)


def look_frame(forward, up=(0, 1, 0)):
    f = norm(forward)
    x = norm(cross(up, f))
    return from_columns(x, cross(f, x), f)


def rotation_angle(a, b):
    """Degrees between two rotations."""
    r = mat_mul(transpose(a), b)
    c = (r[0][0] + r[1][1] + r[2][2] - 1) / 2
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


# ---- Poses ---------------------------------------------------------------------------
class Node:
    def __init__(self, parent_rot, parent_pos, local_pos):
        self.parent_rot = parent_rot
        self.pos = add(parent_pos, mat_vec(parent_rot, local_pos))
        self.rot = None
        self.local = None

    def set_world(self, rot):
        self.rot = rot
        self.local = mat_mul(transpose(self.parent_rot), rot)

    def set_local(self, local):
        self.local = local
        self.rot = mat_mul(self.parent_rot, local)

    def point(self, local):
        return add(self.pos, mat_vec(self.rot, local))


def arc(a, b):
    """The shortest rotation taking direction a to direction b."""
    a, b = norm(a), norm(b)
    axis = cross(a, b)
    s, c = length(axis), dot(a, b)
    if s < 1e-9:
        if c > 0:
            return [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        axis = norm(cross(a, (1, 0, 0) if abs(a[0]) < 0.9 else (0, 0, 1)))
        s, c = 0.0, -1.0
    k = norm(axis)
    angle = math.atan2(s, c)
    x, y, z = k
    cs, sn, t = math.cos(angle), math.sin(angle), 1 - math.cos(angle)
    return [[t * x * x + cs, t * x * y - sn * z, t * x * z + sn * y],
            [t * x * y + sn * z, t * y * y + cs, t * y * z - sn * x],
            [t * x * z - sn * y, t * y * z + sn * x, t * z * z + cs]]


def two_bone(start, target, l1, l2, pole):
    """Joint positions of a two-bone chain from start toward target, bending toward pole."""
    d_vec = sub(target, start)
    d = max(abs(l1 - l2) + 1e-3, min(l1 + l2 - 1e-4, length(d_vec)))
    u = norm(d_vec)
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    sin_a = math.sqrt(max(0.0, 1 - cos_a * cos_a))
    bend = norm(sub(pole, mul(u, dot(pole, u))))
    mid = add(start, add(mul(u, l1 * cos_a), mul(bend, l1 * sin_a)))
    end = add(start, mul(u, d))
    return mid, end, bend


def limb(upper, lower_at, target, l1, l2, pole):
    """Rotates `upper` and returns the lower node, aimed at target."""
    mid, end, bend = two_bone(upper.pos, target, l1, l2, pole)
    upper_dir = norm(sub(mid, upper.pos))
    lower_dir = norm(sub(end, mid))
    # Each bone swings the shortest way from where its parent holds it, so the limbs never
    # spin about their own length from one key to the next.
    rest_dir = mat_vec(upper.parent_rot, (0, -1, 0))
    upper.set_world(mat_mul(arc(rest_dir, upper_dir), upper.parent_rot))
    lower = Node(upper.rot, upper.pos, lower_at)
    lower.set_world(mat_mul(arc(upper_dir, lower_dir), upper.rot))
    return lower


class Pose(dict):
    """Body targets; missing ones come from the stance."""

    def but(self, **changes):
        out = Pose(self)
        out.update(changes)
        return out


def direct_arm(shoulder, upper, angles):
    """An arm posed by its three joint angles (upper arm, forearm, hand)."""
    upper.set_local(euler(angles[0]))
    fore = Node(upper.rot, upper.pos, FOREARM_AT)
    fore.set_local(euler(angles[1]))
    hand = Node(fore.rot, fore.pos, HAND_AT)
    hand.set_local(euler(angles[2]))
    return (shoulder, upper, fore, hand)


def solve(pose):
    """The local rotation of every bone for a pose, the blade centre it gives, and how far
    each hand is from its place on the handle (0 when the arms reach)."""
    hips = Node([[1, 0, 0], [0, 1, 0], [0, 0, 1]], (0, 0, 0), pose["hips"])
    hips.set_local(euler(pose.get("hips_rot", (0, 0, 0))))
    spine = Node(hips.rot, hips.pos, SPINE_AT)
    spine.set_local(euler(pose.get("spine", (0, 0, 0))))
    chest = Node(spine.rot, spine.pos, CHEST_AT)
    chest.set_local(euler(pose.get("chest", (0, 0, 0))))
    neck = Node(chest.rot, chest.pos, NECK_AT)
    neck.set_local(euler((0, 0, 0)))
    head = Node(neck.rot, neck.pos, HEAD_AT)
    look = pose.get("look")
    if look is None:
        head.set_local(euler(pose.get("head", (0, 0, 0))))
    else:
        head.set_world(look_frame(sub(look, head.pos)))

    out = {}
    sides = {}
    for side, sign in (("L", -1), ("R", 1)):
        shoulder = Node(chest.rot, chest.pos, (SHOULDER_L_AT[0] * -sign, SHOULDER_L_AT[1], 0))
        shoulder.set_local(euler((0, 0, 0)))
        upper = Node(shoulder.rot, shoulder.pos, (UPPER_ARM_L_AT[0] * -sign, 0, 0))
        sides[side] = (shoulder, upper)

    blade = None
    if "bat" in pose:
        p, d, n = pose["bat"]
        d = norm(d)
        bat_rot = bat_frame(d, n)
        grip = sub(p, mul(d, GRIP_TO_BLADE))
        right_hand_at = sub(grip, mul(d, HAND_TO_GRIP))
        left_hand_at = sub(grip, mul(d, TOP_HAND_ABOVE_GRIP))
        hands = {"R": (right_hand_at, pose.get("elbow_r", (0.3, -1, -0.4))),
                 "L": (left_hand_at, pose.get("elbow_l", (-0.3, -1, -0.4)))}
        for side in ("L", "R"):
            shoulder, upper = sides[side]
            if side == "L" and "arm_l" in pose:  # one-handed: the left arm is free
                sides[side] = direct_arm(shoulder, upper, pose["arm_l"])
                hands[side] = (sides[side][3].pos, None)
                continue
            target, pole = hands[side]
            fore = limb(upper, FOREARM_AT, target, UPPER_ARM, FOREARM, pole)
            hand = Node(fore.rot, fore.pos, HAND_AT)
            hand.set_world(bat_rot)
            sides[side] = (shoulder, upper, fore, hand)
        _, _, _, rhand = sides["R"]
        bat_origin = rhand.point(BAT_AT)
        blade = add(bat_origin, mat_vec(rhand.rot, BLADE_CENTRE_IN_BAT))
        reach = [length(sub(sides[s][3].pos, hands[s][0])) for s in ("L", "R")]
    else:
        for side in ("L", "R"):
            shoulder, upper = sides[side]
            sides[side] = direct_arm(shoulder, upper, pose["arm_" + side.lower()])

    legs = {}
    for side, sign in (("L", -1), ("R", 1)):
        thigh = Node(hips.rot, hips.pos, (THIGH_L_AT[0] * -sign, THIGH_L_AT[1], 0))
        ankle, yaw = pose["foot_" + side.lower()]
        forward = mat_vec(rot_y(yaw), (0, 0, 1))
        pole = norm(add(forward, (0, 0.2, 0)))
        shin = limb(thigh, SHIN_AT, ankle, THIGH, SHIN, pole)
        foot = Node(shin.rot, shin.pos, FOOT_AT)
        foot.set_world(rot_y(yaw))
        legs[side] = (thigh, shin, foot)

    nodes = {P_HIPS: hips, P_SPINE: spine, P_CHEST: chest, P_NECK: neck, P_HEAD: head,
             P_SHOULDER_L: sides["L"][0], P_UPPER_L: sides["L"][1], P_FORE_L: sides["L"][2],
             P_HAND_L: sides["L"][3], P_SHOULDER_R: sides["R"][0], P_UPPER_R: sides["R"][1],
             P_FORE_R: sides["R"][2], P_HAND_R: sides["R"][3], P_THIGH_L: legs["L"][0],
             P_SHIN_L: legs["L"][1], P_FOOT_L: legs["L"][2], P_THIGH_R: legs["R"][0],
             P_SHIN_R: legs["R"][1], P_FOOT_R: legs["R"][2]}
    for path in BONES:
        out[path] = nodes[path].local
    if "bat" not in pose:
        reach = [0.0, 0.0]
        rhand = nodes[P_HAND_R]
        blade = add(rhand.point(BAT_AT), mat_vec(rhand.rot, BLADE_CENTRE_IN_BAT))
    return out, blade, reach


# ---- The stance and the shapes every stroke starts from ---------------------------------
BOWLER = (-60.0, 4.0, 0.8)  # where the striker's eyes are before the ball is bowled

STANCE = Pose(
    hips=(0.0, 2.5, 0.05), hips_rot=(8, -12, 0), spine=(6, 0, 0), chest=(0, -8, 0),
    foot_l=((-0.8, ANKLE_HEIGHT, 0.1), -20), foot_r=((0.75, ANKLE_HEIGHT, 0.0), 0),
    # Bat grounded just behind the back toe, face to the bowler, hands at the hip.
    bat=((0.25, 0.97, 0.85), (0.25, -1, 0.0), (-1, 0, 0.3)),
    elbow_l=(-1, -0.6, 0.3), elbow_r=(1, -0.6, 0.3), look=BOWLER)

# The bat lifted behind at the top of the backswing, face open to the off side.
BACKLIFT = STANCE.but(
    hips=(0.1, 2.55, 0.05), bat=((1.2, 5.1, 0.95), (0.45, 0.85, 0.2), (-0.3, 0, 1)),
    elbow_l=(-0.5, -1, 0.6), elbow_r=(1, -0.3, -0.3))
# The bat a touch off the ground in the stance: the tap.
TAP_UP = STANCE.but(bat=((0.3, 1.35, 0.9), (0.28, -1, 0.0), (-1, 0, 0.3)))


def toward(p, dx=0.0, dy=0.0, dz=0.0):
    return (p[0] + dx, p[1] + dy, p[2] + dz)


# ---- Strokes ---------------------------------------------------------------------------
class Stroke:
    """A stroke clip: stance, backswing, contact at the contact time, follow-through."""

    def __init__(self, name, contact_time, keys):
        self.name = name
        self.contact_time = contact_time  # normalized time of the contact pose
        self.keys = keys  # (normalized time, pose)

    def contact_pose(self):
        return dict(self.keys)[self.contact_time]


def stroke_length(contact_time):
    # Half a second of follow-through after the contact, at least 1.3 s in all.
    return round(max(1.3, 0.5 / (1.0 - contact_time)), 3)


def stroke(name, ct, pre, impact, through, finish, trigger=None):
    """Stance, a trigger move, the backswing, the downswing (pre), contact at ct, the
    follow-through and the finish."""
    trigger = trigger or STANCE.but(hips=toward(STANCE["hips"], 0.12, 0.02))
    lift = BACKLIFT.but(hips=trigger["hips"], foot_l=trigger["foot_l"], foot_r=trigger["foot_r"])
    return Stroke(name, ct, [(0.0, STANCE), (ct * 0.3, trigger), (ct * 0.62, lift),
                             (ct * 0.84, pre), (ct, impact), (ct + (1 - ct) * 0.45, through),
                             (1.0, finish)])


def drive(name, ct, contact, stride, face, follow_dir, loft=0.0, lean=20):
    """On the front foot: a stride to the pitch of the ball, the bat straight down the
    line with the hands ahead of the blade, and a follow-through as high as the loft."""
    foot = ((stride[0], ANKLE_HEIGHT, stride[1]), stride[2])
    hips = (stride[0] * 0.5 - 0.05, 2.15 - 0.05 * loft, 0.3 + 0.3 * stride[1])
    impact = STANCE.but(
        hips=hips, hips_rot=(12, -25, lean), spine=(8, 0, 6), chest=(6, -8, 6),
        foot_l=foot, foot_r=((0.85, ANKLE_HEIGHT, 0.05), 20),
        bat=(contact, (0.22, -1, 0.08), face), elbow_l=(-0.6, -0.2, 1),
        elbow_r=(0.8, -1, 0.4), look=contact)
    pre = BACKLIFT.but(
        hips=lerp(STANCE["hips"], hips, 0.55), hips_rot=(10, -18, lean * 0.5),
        foot_l=((lerp(STANCE["foot_l"][0], foot[0], 0.6)[0], 0.55, stride[1] * 0.6), -25),
        bat=((0.9, 3.6, 1.0), (0.95, 0.25, 0.1), (0.0, -0.5, 1)),
        elbow_l=(-0.4, -1, 0.7), elbow_r=(1, -0.6, 0.0), look=toward(contact, -6, 1))
    through = impact.but(
        hips=toward(hips, -0.2, 0.05),
        bat=(toward(contact, -0.4, 1.9 + 0.4 * loft, 0.1),
             norm(add(follow_dir, (0, 0.3 + 0.25 * loft, 0))), (0.0, -1, 0)),
        elbow_l=(-0.2, -1, 0.2), elbow_r=(0.3, -1, 0.8), look=toward(contact, -8, 1 + loft))
    finish = impact.but(
        hips=toward(hips, -0.1, 0.15), hips_rot=(6, -35, 10), chest=(0, -20, 4),
        bat=((-0.9, 5.4 + 0.3 * loft, 0.1), (0.55, 0.8, -0.25), (-0.6, 0.3, -0.7)),
        elbow_l=(-0.6, -0.3, 0.8), elbow_r=(0.2, -0.5, 1), look=toward(contact, -12, 2 + loft))
    return stroke(name, ct, pre, impact, through, finish)


def back_foot(name, ct, feet, hips, hips_rot, pre_bat, contact_bat, through_bat, finish_bat,
              chest=(0, -15, 0), elbows=((-0.4, -1, 0.6), (0.9, -0.8, -0.2))):
    """Back and across: pull, hook and the cuts, a horizontal bat."""
    contact = contact_bat[0]
    impact = STANCE.but(hips=hips, hips_rot=hips_rot, chest=chest, spine=(4, 0, 0),
                        foot_l=feet[0], foot_r=feet[1], bat=contact_bat,
                        elbow_l=elbows[0], elbow_r=elbows[1], look=contact)
    trigger = STANCE.but(hips=lerp(STANCE["hips"], hips, 0.3),
                         foot_r=((lerp(STANCE["foot_r"][0], feet[1][0], 0.7)), feet[1][1]))
    pre = impact.but(hips=lerp(STANCE["hips"], hips, 0.7),
                     hips_rot=lerp(STANCE["hips_rot"], hips_rot, 0.6),
                     bat=pre_bat, elbow_l=(-0.5, -1, 0.6), elbow_r=(1, -0.3, -0.3),
                     look=toward(contact, -5, 0.3))
    through = impact.but(bat=through_bat, look=toward(contact, -3, 0.5))
    finish = impact.but(bat=finish_bat, hips_rot=add(hips_rot, (0, -12, 0)),
                        elbow_l=(-0.3, -1, 0.3), elbow_r=(0.3, -0.6, 0.9),
                        look=toward(contact, 3, 0, -4))
    return stroke(name, ct, pre, impact, through, finish, trigger)


def foot(x, z, yaw, y=ANKLE_HEIGHT):
    return ((x, y, z), yaw)


PULL_FEET = (foot(-0.75, -0.1, -70), foot(0.95, 0.35, -30))
HOOK_FEET = (foot(-0.7, -0.2, -80), foot(1.0, 0.3, -45))
CUT_FEET = (foot(-0.8, 0.1, -20), foot(0.6, 0.9, 25))
LATE_CUT_FEET = (foot(-0.8, 0.1, -15), foot(0.5, 0.8, 40))
HIGH_BACKLIFT = ((1.2, 5.1, 1.1), (0.45, 0.8, 0.4), (-0.6, 0, 0.8))
# Around the front of the body and over the left shoulder: the finish of the leg-side
# cross-bat strokes.
LEG_SIDE_THROUGH = ((-1.0, 3.6, -1.0), (-0.6, 0.2, -0.8), (0.8, 0, -0.6))
LEG_SIDE_FINISH = ((0.4, 4.8, -1.2), (0.4, 0.5, -0.75), (0.9, 0, 0.4))
OFF_SIDE_THROUGH = ((-1.4, 2.4, 1.3), (-0.9, -0.3, 0.3), (0, 0, 1))
OFF_SIDE_FINISH = ((-1.0, 4.6, 0.4), (-0.3, 0.8, -0.4), (0, 0, 1))


def pull(name, ct, height):
    return back_foot(name, ct, PULL_FEET, (0.25, 2.5 + 0.1 * height, 0.15), (4, -60, -4),
                     HIGH_BACKLIFT,
                     ((-1.6, 3.1 + 0.8 * height, 1.3), (-0.85, -0.05 + 0.1 * height, 0.5),
                      (-0.5, 0, -0.85)),
                     LEG_SIDE_THROUGH, LEG_SIDE_FINISH)


def hook(name, ct, height):
    return back_foot(name, ct, HOOK_FEET, (0.3, 2.6 + 0.1 * height, 0.1), (-4, -75, -8),
                     ((1.0, 5.2, 1.0), (0.4, 0.7, 0.5), (-0.8, 0, 0.4)),
                     ((-1.5 + 0.2 * height, 4.4 + 0.9 * height, 1.0 - 0.2 * height),
                      (-1, 0.15 + 0.15 * height, 0.2 - 0.1 * height), (0.1, 0, -1)),
                     ((-0.4, 4.6, -1.2), (-0.3, 0.3, -0.9), (0.9, 0, -0.3)),
                     ((0.8, 5.0, -0.9), (0.6, 0.4, -0.7), (0.7, 0, 0.6)))


def square_cut(name, ct, height):
    return back_foot(name, ct, CUT_FEET, (0.15, 2.4 + 0.15 * height, 0.5), (16, 8, 0),
                     HIGH_BACKLIFT,
                     ((-0.5, 2.65 + 0.95 * height, 2.45 - 0.25 * height),
                      (-0.5, -0.35 + 0.3 * height, 0.8), (-1, 0, 0)),
                     OFF_SIDE_THROUGH, OFF_SIDE_FINISH, chest=(6, 5, 0))


def late_cut(name, ct, height):
    return back_foot(name, ct, LATE_CUT_FEET, (0.3, 2.35 + 0.15 * height, 0.45), (18, 25, 0),
                     HIGH_BACKLIFT,
                     ((0.3, 2.0 + 1.0 * height, 1.9), (0.3, -0.6 + 0.4 * height, 0.75),
                      (-0.4, 0, 0.9)),
                     ((0.9, 1.6, 1.6), (0.6, -0.6, 0.5), (-0.3, 0, 1)),
                     ((0.8, 3.6, 1.2), (0.4, 0.6, 0.6), (-0.3, 0, 1)), chest=(8, 10, 0))


def upper_cut(name, ct):
    return back_foot(name, ct, CUT_FEET, (0.2, 2.65, 0.4), (0, 10, 0), HIGH_BACKLIFT,
                     ((-0.4, 4.6, 2.0), (-0.4, 0.4, 0.8), (0, 1, 0)),
                     ((0.4, 5.2, 1.5), (0.3, 0.8, 0.5), (0, 0, 1)),
                     ((0.9, 4.8, 0.8), (0.5, 0.6, -0.2), (0, 0, 1)), chest=(-6, 10, 0))


def leg_glance(name, ct, height):
    if height == 0:
        feet = (foot(-1.5, 0.0, -40), foot(0.8, 0.0, 0))
        hips, hips_rot = (-0.5, 2.35, 0.2), (10, -30, 10)
    else:
        feet = (foot(-0.7, -0.1, -45), foot(0.9, 0.25, -15))
        hips, hips_rot = (0.0, 2.65, 0.15), (0, -25, 0)
    contact = (-1.4 + 0.4 * height, 1.3 + 1.6 * height, 0.5 + 0.1 * height)
    return back_foot(name, ct, feet, hips, hips_rot,
                     ((0.9, 4.2, 1.0), (0.8, 0.5, 0.2), (-0.8, 0, 0.4)),
                     (contact, (0.2 - 0.1 * height, -1, -0.2), (-0.3, 0, -0.95)),
                     (toward(contact, 0.4, 0.4, -0.7), (0.5, -0.7, -0.6), (0.3, 0, -0.9)),
                     (toward(contact, 0.3, 1.8, -0.9), (0.6, 0.3, -0.7), (0.5, 0, -0.6)),
                     chest=(4, -15, 0))


def scoop(name, ct):
    feet = (foot(-1.4, 0.3, -60), foot(0.9, -0.1, -10))
    return back_foot(name, ct, feet, (0.1, 1.5, 0.2), (20, -20, 10),
                     ((-0.2, 2.6, 1.1), (-0.7, 0.5, 0.4), (0, 0, 1)),
                     ((-1.6, 1.35, 0.75), (-1, -0.15, 0.3), (0, 1, 0)),
                     ((-0.8, 3.0, 0.7), (-0.5, 0.8, 0), (0.6, 0.4, 0)),
                     ((-0.2, 4.2, 0.5), (0.2, 0.95, 0), (1, 0, 0)), chest=(10, -20, 0),
                     elbows=((-0.6, -1, 0.2), (0.6, -1, 0.3)))


def paddle_sweep(name, ct):
    feet = (foot(-1.9, 0.3, -50), foot(0.6, -0.2, 10))
    return back_foot(name, ct, feet, (-0.5, 1.35, -0.1), (30, -60, 15),
                     ((-0.4, 3.2, 1.8), (-0.2, 0.6, 0.8), (-1, 0, 0)),
                     ((-1.9, 0.9, 1.1), (-0.6, -0.2, 0.75), (0.8, 0.2, 0.6)),
                     ((-0.8, 1.2, -0.9), (0.3, -0.2, -1), (0.9, 0.2, -0.3)),
                     ((0.2, 3.0, -1.2), (0.5, 0.6, -0.6), (0.7, 0, 0.7)), chest=(12, -15, 0),
                     elbows=((-0.6, -1, 0.2), (0.6, -1, 0.3)))


def big_shot(name, ct):
    feet = (foot(-1.6, -0.5, -80), foot(0.8, 0.1, -20))
    return back_foot(name, ct, feet, (-0.7, 2.25, 0.0), (10, -35, 14),
                     ((0.5, 3.2, 1.4), (0.8, -0.3, 0.5), (-0.5, 0, 0.8)),
                     ((-1.9, 1.6, 0.6), (-0.1, -1, -0.3), (-0.7, 0.3, -0.7)),
                     ((-2.0, 3.2, -0.8), (-0.6, 0.5, -0.6), (0.5, 0.3, -0.8)),
                     ((0.6, 5.4, -0.8), (0.6, 0.6, -0.5), (0.6, 0, 0.8)), chest=(6, -20, 6))


# Contact times: the clip's normalized time at which the blade meets the ball. The
# batsman's stroke table holds the same numbers (its animationLength).
STROKES = [
    hook("HOOK", 0.81, 0),
    leg_glance("LEG_GLANCE", 0.642, 0),
    paddle_sweep("BYE_AREA", 0.678),
    scoop("SCOOP", 0.536),
    late_cut("LATE_CUT", 0.809, 0),
    square_cut("SQUARE_CUT", 0.718, 0),
    drive("FRONTFOOT_COVER_DRIVE", 0.704, (-2.6, 1.1, 1.3), (-2.3, 0.55, -35),
          (-0.5, 0.3, 0.85), (-0.5, 0, 0.85), loft=1.0, lean=20),
    drive("COVER_DRIVE", 0.525, (-2.3, 1.0, 1.2), (-2.0, 0.5, -35), (-0.5, 0, 0.85),
          (-0.5, 0, 0.85)),
    drive("FRONTFOOT_OFF_DRIVE", 0.689, (-2.6, 1.2, 0.9), (-2.3, 0.35, -45),
          (-0.85, 0.3, 0.5), (-0.85, 0, 0.5), loft=1.0, lean=20),
    drive("OFF_DRIVE", 0.435, (-2.2, 1.0, 0.8), (-1.9, 0.3, -45), (-0.85, 0, 0.5),
          (-0.85, 0, 0.5), loft=0.0),
    drive("STRAIGHT_DRIVE", 0.575, (-2.5, 1.1, 0.5), (-2.1, 0.15, -55), (-1, 0.3, 0),
          (-1, 0, 0), loft=1.0, lean=20),
    drive("ON_DRIVE", 0.509, (-2.3, 1.0, 0.3), (-1.9, -0.05, -60), (-0.85, 0, -0.5),
          (-0.85, 0, -0.5), loft=0.5),
    big_shot("BIG_SHOT", 0.663),
    pull("PULL", 0.81, 0),
    hook("HOOK_BOUNCE", 0.484, 1),
    pull("PULL_BOUNCE", 0.502, 1),
    leg_glance("LEG_GLANCE_BOUNCE", 0.547, 1),
    square_cut("SQUARE_CUT_BOUNCE", 0.565, 1),
    late_cut("LATE_CUT_BOUNCE", 0.561, 1),
    upper_cut("UPPER_CUT", 0.549),
]
# The return clip of each stroke: back from its finish to the stance.
RETURNS = {"HOOK": "HOOK_RETURN", "LEG_GLANCE": "LEG_GLANCE_RETURN",
           "BYE_AREA": "BYE_AREA_RETURN", "SCOOP": "SCOOP_RETURN",
           "LATE_CUT": "LATE_CUT_RETURN", "SQUARE_CUT": "SQUARE_CUT_RETURN",
           "FRONTFOOT_COVER_DRIVE": "FRONTFOOT_COVER_DRIVE_RETURN",
           "COVER_DRIVE": "COVER_DRIVE_RETURN", "FRONTFOOT_OFF_DRIVE": "FRONTFOOT_OFF_DRIVE_RETURN",
           "OFF_DRIVE": "OFF_DRIVE_RETURN", "STRAIGHT_DRIVE": "STRAIGHT_DRIVE_RETURN",
           "ON_DRIVE": "ON_DRIVE_RETURN", "BIG_SHOT": "BIG_SHOT_RETURN", "PULL": "PULL_RETURN",
           "HOOK_BOUNCE": "HOOK_BOUNCE_RETURN", "PULL_BOUNCE": "PULL_BOUNCE_RETURN",
           "LEG_GLANCE_BOUNCE": "LEG_GLANCE_BOUNCE_RETURN",
           "SQUARE_CUT_BOUNCE": "SQUARE_CUT_BOUNCE_RETURN",
           "LATE_CUT_BOUNCE": "LATE_CUT_BOUNCE_RETURN", "UPPER_CUT": "UPPER_CUT_RETURN"}


# ---- Poses that are not strokes --------------------------------------------------------
def stand(look, hips_y=2.72, breathe=0.0):
    """Upright between deliveries: the bat hangs in the right hand, toe by the right boot."""
    return Pose(hips=(0.0, hips_y, 0.0), hips_rot=(0, 0, 0), spine=(2 + breathe, 0, 0),
                chest=(-breathe, 0, 0), foot_l=foot(-0.45, 0.05, -12),
                foot_r=foot(0.45, 0.0, 12),
                arm_l=((4, 0, -6), (-25, 0, 0), (0, 0, 0)),
                arm_r=((-4, 0, 8), (-6, 0, 0), (6, 0, -6)), look=look)


def gait(phase, stride, lift, hips_y, bob, lean, arm_swing, look=None, head=(0, 0, 0),
         bat_arm=((-15, 0, 8), (-50, 0, 0), (20, 0, 0)), fore_l=-60):
    """One moment of a walk or run cycle on the spot (the root is moved by the game).
    phase 0: left foot forward planted; 0.5: right foot forward planted."""
    c = math.cos(phase * 2 * math.pi)
    s = math.sin(phase * 2 * math.pi)
    # Foot z runs +stride (forward) .. -stride; the swinging foot is lifted.
    left_z, right_z = stride * c, -stride * c
    left_y = ANKLE_HEIGHT + lift * max(0.0, -s)
    right_y = ANKLE_HEIGHT + lift * max(0.0, s)
    hips = (0.0, hips_y + bob * abs(s), 0.0)
    bat_swing = arm_swing * 0.4 * c
    pose = Pose(hips=hips, hips_rot=(lean, -6 * c, 0), spine=(lean * 0.4, 4 * c, 0),
                chest=(0, 4 * c, 0), foot_l=((-0.3, left_y, left_z), 0),
                foot_r=((0.3, right_y, right_z), 0),
                arm_l=((arm_swing * c, 0, -6), (fore_l, 0, 0), (0, 0, 0)),
                arm_r=(add(bat_arm[0], (bat_swing, 0, 0)), bat_arm[1], bat_arm[2]))
    if look is None:
        pose["head"] = head
    else:
        pose["look"] = look
    return pose


def cycle(period, cycles, **kwargs):
    keys = []
    steps = 8
    for i in range(steps * cycles + 1):
        keys.append((period * i / steps, gait((i / steps) % 1.0, **kwargs)))
    return keys


RUN_GAIT = dict(stride=1.0, lift=0.7, hips_y=2.55, bob=0.12, lean=14, arm_swing=40,
                look=(0, 4.5, 40))
WALK_GAIT = dict(stride=0.65, lift=0.25, hips_y=2.68, bob=0.05, lean=3, arm_swing=22,
                 bat_arm=((-8, 0, 8), (-25, 0, 0), (-5, 0, 0)), fore_l=-20)


def non_strokes():
    """Clip name -> (length, wrap, keys in seconds)."""
    clips = {}
    clips["IDLE_TAP"] = (1.6, "loop", [(0.0, STANCE), (0.35, TAP_UP), (0.7, STANCE),
                                       (1.05, TAP_UP.but(bat=((0.28, 1.2, 0.88), (0.26, -1, 0),
                                                              (-1, 0, 0.3)))),
                                       (1.4, STANCE), (1.6, STANCE)])
    around = [(0.0, stand(BOWLER)), (1.2, stand((-30, 3, 30), breathe=2)),
              (2.4, stand((-40, 6, -20))), (3.6, stand(BOWLER, breathe=2)), (4.0, stand(BOWLER))]
    clips["IDLE_STAND"] = (4.0, "loop", around)
    clips["IDLE_STAND_TO_TAP"] = (1.2, "once", [
        (0.0, stand(BOWLER)),
        (0.45, STANCE.but(hips=(0.0, 2.62, 0.05), bat=((0.35, 1.8, 0.9), (0.3, -1, 0.1),
                                                        (-1, 0, 0.3)))),
        (0.9, STANCE), (1.05, TAP_UP), (1.2, STANCE)])
    # The leave: bat held high out of the way, eyes on the ball going past.
    shoulder_arms = STANCE.but(hips=(0.15, 2.6, 0.1), hips_rot=(4, -5, 0),
                               foot_l=foot(-0.6, 0.35, -15),
                               bat=((0.4, 5.9, -0.2), (0.25, 0.95, -0.2), (-0.2, 0, 1)),
                               elbow_l=(-0.6, 0.2, 0.8), elbow_r=(0.6, 0.2, 0.8))
    clips["SKIP_SHOT"] = (1.6, "once", [
        (0.0, STANCE), (0.3, shoulder_arms.but(look=(-15, 2, 1))),
        (0.8, shoulder_arms.but(look=(2, 2, 1))), (1.1, shoulder_arms.but(look=(20, 2, 1))),
        (1.6, STANCE)])
    clips["RUN"] = (0.7, "loop", cycle(0.7, 1, **RUN_GAIT))
    clips["RUNNER_STAND"] = (3.0, "loop", [(0.0, stand((0, 4, 60))),
                                           (1.5, stand((10, 4, 60), breathe=2)),
                                           (3.0, stand((0, 4, 60)))])
    # Backing up: a few walking steps toward the other end as the bowler runs in.
    backing = cycle(1.0, 2, **WALK_GAIT, look=(0, 4, 40))
    clips["RUNNER_RUNUP"] = (2.0, "once", backing)
    brake = gait(0.0, stride=1.2, lift=0.0, hips_y=2.35, bob=0, lean=-14, arm_swing=-30,
                 look=(0, 4, 30))
    clips["CANCEL_RUN"] = (0.5, "once", [(0.0, gait(0.0, **RUN_GAIT)), (0.2, brake),
                                         (0.5, brake.but(hips_rot=(-6, 40, 0),
                                                         chest=(0, 30, 0)))])
    lunge = Pose(hips=(0.0, 1.85, 0.2), hips_rot=(38, 0, 0), spine=(6, 0, 0), chest=(4, 0, 0),
                 foot_l=foot(-0.35, 1.4, 0), foot_r=foot(0.35, -1.3, 0, y=0.45),
                 arm_l=((40, 0, -25), (-40, 0, 0), (0, 0, 0)),
                 bat=((0.3, 0.55, 3.55), (0, -0.5, 0.87), (0, -0.87, -0.5)),
                 elbow_r=(1, -0.6, 0), look=(0.3, 0, 8))
    # From the run, the bat already reaching forward, into the lunge that slides it over.
    reaching = lunge.but(hips=(0.0, 2.5, 0.0), hips_rot=(16, 0, 0),
                         foot_l=foot(-0.3, 0.9, 0), foot_r=foot(0.3, -0.9, 0, y=0.5),
                         arm_l=((-30, 0, -8), (-60, 0, 0), (0, 0, 0)),
                         bat=((0.3, 1.5, 2.3), (0, -0.6, 0.8), (0, -0.8, -0.6)),
                         look=(0.3, 2, 10))
    clips["CREASE_BAT"] = (0.8, "clampforever", [(0.0, reaching), (0.35, lunge), (0.8, lunge)])
    slump = stand((0, 0, 10), hips_y=2.7).but(head=(30, 0, 0))
    del slump["look"]
    hand_to_helmet = slump.but(arm_l=((-40, 0, -50), (-110, 0, 0), (0, 0, 0)), head=(22, 0, 0))
    clips["DISSAPOINTMENT"] = (3.0, "once", [
        (0.0, STANCE), (0.5, stand(BOWLER)), (1.0, slump),
        (1.4, hand_to_helmet.but(head=(25, -20, 0))), (1.8, hand_to_helmet.but(head=(25, 20, 0))),
        (2.2, hand_to_helmet.but(head=(25, -15, 0))), (2.6, slump.but(head=(10, 60, 0))),
        (3.0, slump)])
    clips["EXIT_GROUND"] = (1.1, "loop", cycle(1.1, 1, **WALK_GAIT, head=(28, 0, 0)))
    walk_in = cycle(1.0, 4, **WALK_GAIT, look=(0, 4.5, 40))
    clips["BATSMAN_ENTER_GROUND_TYPE_1"] = (4.0, "once", walk_in)
    # The second walk-in: a practice forward defensive on the way, then on again.
    practice = STANCE.but(hips=(0.0, 2.35, 0.2), hips_rot=(12, -20, 10),
                          foot_l=foot(-1.5, 0.3, -35), foot_r=foot(0.8, 0.0, 15),
                          bat=((-1.6, 1.1, 0.8), (0.3, -1, 0.05), (-1, 0, 0.2)),
                          elbow_l=(-0.6, -0.2, 1), elbow_r=(0.8, -1, 0.4), look=(-1.6, 0, 0.8))
    walk_keys = cycle(1.0, 1, **WALK_GAIT, look=(0, 4.5, 40))
    second = walk_keys + [(1.5, STANCE.but(look=(-30, 3, 0))), (2.1, practice),
                          (2.6, practice), (3.1, stand((0, 4.5, 40)))]
    second += [(3.1 + t, p) for t, p in cycle(0.9, 1, **WALK_GAIT, look=(0, 4.5, 40))[1:]]
    clips["BATSMAN_ENTER_GROUND_TYPE_2"] = (4.0, "once", second)
    return clips


# The slow-motion replay: the straight hit over the bowler's head, from the top of the
# backswing through a high finish; played at about half speed by the replay.
def slow_motion():
    lofted = dict(STROKES[[s.name for s in STROKES].index("STRAIGHT_DRIVE")].keys)
    times = sorted(lofted)[2:]  # from the backlift on
    span = times[-1] - times[0]
    return (3.0, "once", [((t - times[0]) / span * 3.0, lofted[t]) for t in times])


# ---- Writing the clips -----------------------------------------------------------------
def lerp_value(a, b, t):
    if isinstance(a, (int, float)):
        return a + (b - a) * t
    return tuple(lerp_value(x, y, t) for x, y in zip(a, b))


def to_quat(m):
    w = math.sqrt(max(0.0, 1 + m[0][0] + m[1][1] + m[2][2])) / 2
    x = math.copysign(math.sqrt(max(0.0, 1 + m[0][0] - m[1][1] - m[2][2])) / 2, m[2][1] - m[1][2])
    y = math.copysign(math.sqrt(max(0.0, 1 - m[0][0] + m[1][1] - m[2][2])) / 2, m[0][2] - m[2][0])
    z = math.copysign(math.sqrt(max(0.0, 1 - m[0][0] - m[1][1] + m[2][2])) / 2, m[1][0] - m[0][1])
    return (w, x, y, z)


def from_quat(q):
    w, x, y, z = q
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]


def slerp(a, b, t):
    qa, qb = to_quat(a), to_quat(b)
    if dot(qa, qb) < 0:
        qb = mul(qb, -1)
    q = norm(lerp(qa, qb, t))  # normalised lerp: close enough between nearby keys
    return from_quat(q)


def bat_frame(d, n):
    return frame(mul(norm(d), -1), n)


def lerp_bat(a, b, t):
    """The bat turns the short way between two keys, its blade centre on a straight line."""
    m = slerp(bat_frame(a[1], a[2]), bat_frame(b[1], b[2]), t)
    d = mul((m[0][1], m[1][1], m[2][1]), -1)
    n = (m[0][2], m[1][2], m[2][2])
    return (lerp(a[0], b[0], t), d, n)


def lerp_pose(a, b, t):
    if set(a) != set(b):
        return None
    return Pose({k: lerp_bat(a[k], b[k], t) if k == "bat" else lerp_value(a[k], b[k], t)
                 for k in a})


MAX_STEP_DEGREES = 120.0
WARNINGS = []  # well inside the short-way blend's half turn


def refine(keys, depth=0):
    """Puts in-between poses wherever a bone turns too far between two keys."""
    out = [keys[0]]
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        r0, r1 = solve(p0)[0], solve(p1)[0]
        worst = max(rotation_angle(r0[b], r1[b]) for b in BONES)
        mid = lerp_pose(p0, p1, 0.5) if worst > MAX_STEP_DEGREES and depth < 4 else None
        if mid is not None:
            out.extend(refine([(t0, p0), ((t0 + t1) / 2, mid), (t1, p1)], depth + 1)[1:])
        else:
            if worst > 170.0:
                WARNINGS.append("a bone turns %.0f degrees between %.3f s and %.3f s"
                                % (worst, t0, t1))
            out.append((t1, p1))
    return out


def fmt(v):
    return "[" + ", ".join("%g" % round(x, 3) for x in v) + "]"


def clip_text(name, length, wrap, keys, note):
    del WARNINGS[:]
    keys = refine([(round(t, 4), p) for t, p in keys])
    for w in WARNINGS:
        print("batsman_clips: %s: %s" % (name, w), file=sys.stderr)
    solved = [(t, solve(p)[0]) for t, p in keys]
    lines = ["// %s" % note, "{",
             '  "name": "%s",' % name, '  "length": %g,' % round(length, 4),
             '  "wrap": "%s",' % wrap, '  "interp": "smooth",', '  "curves": {']
    for bi, bone in enumerate(BONES):
        lines.append('    "%s": [' % bone)
        for ki, (t, locals_) in enumerate(solved):
            fields = ['"t": %g' % round(t, 4)]
            if bone == P_HIPS:
                fields.append('"pos": ' + fmt(dict(keys)[t]["hips"]))
            fields.append('"rot": ' + fmt(to_euler(locals_[bone])))
            comma = "," if ki + 1 < len(solved) else ""
            lines.append("      {" + ", ".join(fields) + "}" + comma)
        lines.append("    ]" + ("," if bi + 1 < len(BONES) else ""))
    lines += ["  }", "}", ""]
    return "\n".join(lines)


def all_clips():
    """Clip name -> file text."""
    out = {}
    for s in STROKES:
        length = stroke_length(s.contact_time)
        out[s.name] = clip_text(
            s.name, length, "once", [(t * length, p) for t, p in s.keys],
            "Generated by tools/clips/batsman_clips.py: the stroke, contact at %.3f of the clip."
            % s.contact_time)
        finish = s.keys[-1][1]
        out[RETURNS[s.name]] = clip_text(
            RETURNS[s.name], 0.9, "once", [(0.0, finish), (0.9, STANCE)],
            "Generated by tools/clips/batsman_clips.py: from the %s finish back to the stance."
            % s.name)
    for name, (length, wrap, keys) in non_strokes().items():
        out[name] = clip_text(name, length, wrap, keys,
                              "Generated by tools/clips/batsman_clips.py.")
    length, wrap, keys = slow_motion()
    out["Batsman_SlowMotion"] = clip_text("Batsman_SlowMotion", length, wrap, keys,
                                          "Generated by tools/clips/batsman_clips.py: the "
                                          "replay of a lofted straight hit.")
    return out


def contacts():
    for s in STROKES:
        _, blade, reach = solve(s.contact_pose())
        print("%-24s blade (%6.2f, %5.2f, %5.2f)   hands off the bat by L %.2f R %.2f"
              % (s.name, blade[0], blade[1], blade[2], reach[0], reach[1]))


def main():
    if "--contacts" in sys.argv:
        contacts()
        return
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "..", "..", "content", "clips")
    clips = all_clips()
    if "--check" in sys.argv:
        stale = []
        for name, text in clips.items():
            path = os.path.join(out_dir, name + ".json")
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(name)
        if stale:
            print("batsman_clips: out of date (run tools/clips/batsman_clips.py): "
                  + ", ".join(stale))
            sys.exit(1)
        print("batsman_clips: all %d clips are up to date" % len(clips))
        return
    for name, text in clips.items():
        with open(os.path.join(out_dir, name + ".json"), "w") as f:
            f.write(text)
    print("batsman_clips: wrote %d clips" % len(clips))


if __name__ == "__main__":
    main()
