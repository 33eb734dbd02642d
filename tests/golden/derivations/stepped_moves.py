#!/usr/bin/env python3
"""How the GOTO/ lines of the stepped-move golden cases were derived.

A move whose tool axis turns by more than the angle limit is cut into n
equal steps. This script follows the stepping rule by itself, in single
precision (tests/golden/derivations/single_precision.py):

  n         = ceil(angle between the axes / (limit in radians))
  increment = float((target - start) / n), per component, in double
  step k    = start + increment + ... (k float additions), axis normalised
              in single precision (sum of squares in double rounded to
              float, its root rounded to float, times the float reciprocal)
  last step = the move's own target point and axis (not the sum)

The target's axis (and surface vector) is normalised before the move. A move
with a surface vector steps it as it steps the axis and writes SRFVCT/ before
each GOTO/ (without a cutter's radii the contact point is the point itself).
Under a rotary line (RotaryAxis kind=3) each step's axis is the unit vector
from the line to the step's point instead.

Under -W each point and axis goes through the kept frame, the inverse of
the record's frame: w = v - T' (points only), then the dot products with the
kept rows, in double, rounded to float.

Numbers are printed in fixed notation (6 decimals for points, 10 for
vectors) with trailing zeros and a trailing point dropped.

  python3 tests/golden/derivations/stepped_moves.py           prints the lines of each case
  python3 tests/golden/derivations/stepped_moves.py --check   checks them against expected.apt

The expected.apt files hold these lines with the statements around them
written by hand.
"""

import math

from single_precision import contact, f32, goto, normalized, rotary_axis, run


def angle_between(a, b):
    la = math.sqrt(sum(c * c for c in a))
    lb = math.sqrt(sum(c * c for c in b))
    if la < 1e-8 or lb < 1e-8:
        return 0.0
    cosine = sum(x * y for x, y in zip(a, b)) / (la * lb)
    n = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    sine = math.sqrt(sum(c * c for c in n)) / (la * lb)
    return abs(math.atan2(sine, cosine))


def step_count(a, b, limit):
    return math.ceil(angle_between(a, b) / (limit * 0.017453292519943295))


def inverted(frame):
    r0, r1, r2, t = frame
    rows = [(r0[i], r1[i], r2[i]) for i in range(3)]
    origin = [-(t[0] * r[0] + t[1] * r[1] + t[2] * r[2]) for r in (r0, r1, r2)]
    return rows[0], rows[1], rows[2], origin


def through(kept, v, direction):
    r0, r1, r2, t = kept
    w = v if direction else [v[i] - t[i] for i in range(3)]
    return [f32(w[0] * r[0] + w[1] * r[1] + w[2] * r[2]) for r in (r0, r1, r2)]


def world_goto(point, axis, kept=None):
    if kept is not None:
        point, axis = through(kept, point, False), through(kept, axis, True)
    return goto(point, axis)


def stepped_move(start, start_axis, target, target_axis, limit, kept=None, surfaces=None, rotary=None):
    """The lines of one move; `surfaces` is (start surface, target surface)
    for a move that carries them."""
    target = [f32(c) for c in target]
    target_axis = normalized([f32(c) for c in target_axis])
    target_surface = normalized([f32(c) for c in surfaces[1]]) if surfaces else None

    def lines_at(point, axis, surface):
        return ([contact(point, surface)] if surfaces else []) + [world_goto(point, axis, kept)]

    n = step_count(start_axis, target_axis, limit)
    if n <= 1:
        return lines_at(target, target_axis, target_surface)
    inc = [f32((target[i] - start[i]) / n) for i in range(3)]
    axis_inc = [f32((target_axis[i] - start_axis[i]) / n) for i in range(3)]
    point, axis, lines = list(start), list(start_axis), []
    surface = list(surfaces[0]) if surfaces else None
    surface_inc = [f32((target_surface[i] - surface[i]) / n) for i in range(3)] if surfaces else None
    for _ in range(n - 1):
        point = [f32(point[i] + inc[i]) for i in range(3)]
        if rotary:
            shown_axis = rotary_axis(rotary, point)
        else:
            axis = [f32(axis[i] + axis_inc[i]) for i in range(3)]
            shown_axis = normalized(axis)
        if surfaces:
            surface = [f32(surface[i] + surface_inc[i]) for i in range(3)]
        lines += lines_at(point, shown_axis, normalized(surface) if surfaces else None)
    return lines + lines_at(target, target_axis, target_surface)


def main():
    origin, up = [0.0, 0.0, 0.0], [0.0, 0.0, 1.0]
    f = [f32(0.007), 0.0, 0.0]
    cases = []
    # motion/axis-turn-15-two-steps (-F 10): from the start position (0,0,0)
    # with the axis (0,0,1), a 15-degree turn in two steps.
    cases.append(('motion/axis-turn-15-two-steps',
                  stepped_move(origin, up, [2, 0, 2], [0.258819, 0, 0.9659258], 10)))
    # motion/axis-turn-90-nine-steps (-F 10): a quarter turn in nine steps.
    cases.append(('motion/axis-turn-90-nine-steps', stepped_move(origin, up, [9, 0, 0], [1, 0, 0], 10)))
    # motion/rapid-normal-steps-by-feed-limit (-F 10 -R 90): a rapid move with a
    # surface vector steps by the feed limit (45 degrees: five steps); the
    # point-and-axis rapid after it by the rapid limit (45 degrees: one).
    a0 = normalized([f32(0.70710678), 0.0, f32(0.70710678)])
    cases.append(('motion/rapid-normal-steps-by-feed-limit',
                  stepped_move(origin, up, [5, 0, 0], [0.70710678, 0, 0.70710678], 10, surfaces=(up, up))
                  + stepped_move([5, 0, 0], a0, [10, 0, 0], up, 90)))
    # motion/tool-axis-rapid-steps-by-rapid-limit (-5 -R 30): the feed move
    # is not stepped (-F stays 360); the rapid point move after it takes the
    # axis (0,0,1) back in three steps.
    cases.append(('motion/tool-axis-rapid-steps-by-rapid-limit',
                  [goto(origin, [1, 0, 0])] + stepped_move(origin, [1.0, 0.0, 0.0], [0, 0, 5], up, 30)))
    # motion/rotary-line-axes (-F 10): under the rotary line along x through
    # the origin the steps' axes point from the line to their points.
    line = ([0.0, 0.0, 0.0], [1.0, 0.0, 0.0])
    cases.append(('motion/rotary-line-axes',
                  [goto([0, 0, 5], up)] + stepped_move([0, 0, 5], up, [0, 5, 0], [0, 1, 0], 10, rotary=line)))
    # motion/long-move-ends-on-target (-5 -F 10): a quarter turn over 1000 mm.
    cases.append(('motion/long-move-ends-on-target',
                  [goto(origin, up)] + stepped_move(origin, up, [1000, 0, 0], [1, 0, 0], 10)
                  + [goto([1000, 10, 0], [1, 0, 0])]))
    # motion/three-steps-end-on-target (-5 -F 40): 90 degrees in 3 steps.
    cases.append(('motion/three-steps-end-on-target', [goto(f, up)] + stepped_move(f, up, [100, 0, 0], [1, 0, 0], 40)))
    # motion/world-steps-end-on-target (-5 -W -X -F 25): after a quarter turn
    # about z with its origin at (10,0,0), a rapid sets the axis to
    # (-0.5,0,0.866) (-R stays 360), and a feed move turns it to
    # (0.5,0,0.866): 60 degrees in 3 steps, crossing x = 0 inside the move.
    # The rapid's GOTO/ writes its axis normalised, but the move after it
    # starts from the record's axis as stored (the loop keeps the record's).
    kept = inverted(((0, 1, 0), (-1, 0, 0), (0, 0, 1), (10, 0, 0)))
    a1 = [f32(-0.5), 0.0, f32(0.866)]
    cases.append(('motion/world-steps-end-on-target',
                  [world_goto(f, normalized(a1), kept)] + stepped_move(f, a1, [100, 0, 0], [0.5, 0, 0.866], 25, kept)))
    run(cases)


if __name__ == '__main__':
    main()
