#!/usr/bin/env python3
"""How the GOTO/ lines of the stepped-move golden cases were derived.

A move whose tool axis turns by more than the angle limit is cut into n
equal steps. This script follows the stepping rule by itself, with single
precision emulated through struct (every float operation is done in double
and rounded to float, which is exact for one addition or product):

  n         = ceil(angle between the axes / (limit in radians))
  increment = float((target - start) / n), per component, in double
  step k    = start + increment + ... (k float additions), axis normalised
              in single precision (sum of squares in double rounded to
              float, its root rounded to float, times the float reciprocal)
  last step = the move's own target point and axis (not the sum)

Under -W each point and axis goes through the kept frame, the inverse of
the record's frame: w = v - T' (points only), then the dot products with the
kept rows, in double, rounded to float.

Numbers are printed in fixed notation (6 decimals for points, 10 for
vectors) with trailing zeros and a trailing point dropped.

  python3 tests/golden/derivations/stepped_moves.py

prints the lines of each case; the expected.apt files hold them with the
statements around them written by hand.
"""

import math
import struct


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def trimmed(x, places):
    text = '%.*f' % (places, x)
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text


def normalized(v):
    squares = f32(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    length = f32(math.sqrt(squares))
    if length < f32(0.0001):
        return list(v)
    inverse = f32(1.0 / length)
    return [f32(c * inverse) for c in v]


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


def goto(point, axis, kept=None):
    if kept is not None:
        point, axis = through(kept, point, False), through(kept, axis, True)
    return 'GOTO/' + ','.join([trimmed(c, 6) for c in point] + [trimmed(c, 10) for c in axis])


def stepped_move(start, start_axis, target, target_axis, limit, kept=None):
    """The GOTO/ lines of one move, the target's axis normalised first."""
    target = [f32(c) for c in target]
    target_axis = normalized([f32(c) for c in target_axis])
    n = step_count(start_axis, target_axis, limit)
    if n <= 1:
        return [goto(target, target_axis, kept)]
    inc = [f32((target[i] - start[i]) / n) for i in range(3)]
    axis_inc = [f32((target_axis[i] - start_axis[i]) / n) for i in range(3)]
    point, axis, lines = list(start), list(start_axis), []
    for _ in range(n - 1):
        point = [f32(point[i] + inc[i]) for i in range(3)]
        axis = [f32(axis[i] + axis_inc[i]) for i in range(3)]
        lines.append(goto(point, normalized(axis), kept))
    lines.append(goto(target, target_axis, kept))
    return lines


def show(name, lines):
    print('== ' + name)
    for line in lines:
        print(line)


def main():
    f = [f32(0.007), 0.0, 0.0]
    # motion/long-move-ends-on-target (-5 -F 10): a quarter turn over 1000 mm.
    show('motion/long-move-ends-on-target',
         [goto([0, 0, 0], [0, 0, 1])]
         + stepped_move([0, 0, 0], [0, 0, 1], [1000, 0, 0], [1, 0, 0], 10)
         + [goto([1000, 10, 0], [1, 0, 0])])
    # motion/three-steps-end-on-target (-5 -F 40): 90 degrees in 3 steps.
    show('motion/three-steps-end-on-target',
         [goto(f, [0, 0, 1])] + stepped_move(f, [0, 0, 1], [100, 0, 0], [1, 0, 0], 40))
    # motion/world-steps-end-on-target (-5 -W -X -F 25): after a quarter turn
    # about z with its origin at (10,0,0), a rapid sets the axis to
    # (-0.5,0,0.866) (-R stays 360), and a feed move turns it to
    # (0.5,0,0.866): 60 degrees in 3 steps, crossing x = 0 inside the move.
    # The rapid's GOTO/ writes its axis normalised, but the move after it
    # starts from the record's axis as stored (the loop keeps the record's).
    kept = inverted(((0, 1, 0), (-1, 0, 0), (0, 0, 1), (10, 0, 0)))
    a0 = [f32(-0.5), 0.0, f32(0.866)]
    show('motion/world-steps-end-on-target',
         [goto(f, normalized(a0), kept)] + stepped_move(f, a0, [100, 0, 0], [0.5, 0, 0.866], 25, kept))

if __name__ == '__main__':
    main()
