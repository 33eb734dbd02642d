#!/usr/bin/env python3
"""How the lines of the quadrant-crossing golden cases (-X) were derived.

A move that is not cut into steps is looked at in two halves: the start to
the half-way position, then the half-way position to the end. The half-way
position is the blend at t = 1/2: the point blended in double and rounded to
float, the axis and surface vector blended the same way and normalised in
single precision (tests/golden/derivations/single_precision.py); under a
rotary line the axis is the unit vector from the line to the point instead.

In each half the x component of the axis is tested first, then y, with the
tolerance 5e-7 (a float):
  - first half: a start component within the tolerance crosses nothing;
  - second half: an end component within the tolerance crosses nothing, but
    writes QUAD alone when the start's component and the end's other one
    are both outside it;
  - otherwise the component crosses when its sign changes. The crossing is
    at t = -a / (b - a) (a, b the components, in double); the position there
    is blended as above, and QUAD, its SRFVCT/ and its GOTO/ are written.
    A position whose component is still outside the tolerance ends the run
    ("Quad vector outside of tolerance" for x, "Quad outside of tolerance"
    for y).
At most one crossing is written per half (x before y). Then the move's own
SRFVCT/ and GOTO/. Without a cutter's radii the contact point is the point.

  python3 tests/golden/derivations/quadrant_crossings.py           prints the lines of each case
  python3 tests/golden/derivations/quadrant_crossings.py --check   checks them against expected.apt
"""

import math

from single_precision import blend, contact, f32, goto, normalized, rotary_axis, run

TOLERANCE = f32(5e-7)


class OffThePlane(Exception):
    pass


def between(a, b, t, rotary):
    """The position at t between positions a and b: (point, axis, surface)."""
    point = blend(a[0], b[0], t)
    axis = rotary_axis(rotary, point) if rotary else normalized(blend(a[1], b[1], t))
    return point, axis, normalized(blend(a[2], b[2], t))


def lines_of(position):
    point, axis, surface = position
    return [contact(point, surface), goto(point, axis)]


def crossing(a, b, half, rotary, lines):
    for k in (0, 1):
        ak, bk, other = a[1][k], b[1][k], b[1][1 - k]
        if half == 1 and abs(ak) < TOLERANCE:
            continue
        if half == 2 and abs(bk) < TOLERANCE:
            if abs(ak) > TOLERANCE and abs(other) > TOLERANCE:
                lines.append('QUAD')
            continue
        if (ak < 0) == (bk < 0):
            continue
        t = -ak / (bk - ak)
        m = between(a, b, t, rotary)
        if abs(m[1][k]) > TOLERANCE:
            raise OffThePlane('Quad vector outside of tolerance' if k == 0 else 'Quad outside of tolerance')
        lines.append('QUAD')
        lines += lines_of(m)
        return


def move(last, target, rotary=None):
    """The lines of one move from `last`; answers them and the new last position."""
    target = ([f32(c) for c in target[0]], normalized([f32(c) for c in target[1]]),
              normalized([f32(c) for c in target[2]]))
    mid = between(last, target, 0.5, rotary)
    lines = []
    try:
        crossing(last, mid, 1, rotary, lines)
        crossing(mid, target, 2, rotary, lines)
    except OffThePlane as failure:
        return lines, target, str(failure)
    return lines + lines_of(target), target, None


def moves(name, targets, rotary=None):
    """The case `name`: its lines, and the message when a move ends the run."""
    last, lines = ([0.0, 0.0, 0.0], [0.0, 0.0, 1.0], [0.0, 0.0, 1.0]), []
    for target in targets:
        more, last, failure = move(last, target, rotary)
        lines += more
        if failure:
            return (name, lines, failure)
    return (name, lines)


def main():
    up = [0, 0, 1]
    z_line = ([0.0, 0.0, 0.0], [0.0, 0.0, 1.0])
    run([
        # x changes sign in the second half of the second move, at its half-way point.
        moves('motion/quad-x-crossing', [([0, 0, 0], [0.5, 0, 0.866], up), ([2, 0, 0], [-0.5, 0, 0.866], up)]),
        # x and y: x is tested first and found.
        moves('motion/quad-x-before-y', [([0, 0, 0], [0.6, 0.8, 0], up), ([2, 0, 0], [-0.6, 0.8, 0], up)]),
        # x and y change sign in the first half: only the x crossing is written.
        moves('motion/quad-both-in-one-half',
              [([0, 0, 0], [0.3, 0.4, 0.866], up), ([4, 0, 0], [-0.6, -0.8, 0], up)]),
        # The move ends with x = 0: QUAD alone.
        moves('motion/quad-ends-on-plane', [([0, 0, 0], [1, 0, 0], up), ([2, 0, 0], [0, 1, 0], up)]),
        # Under the rotary line along z the axes do not follow the blend: the
        # crossing found misses the plane and ends the run.
        moves('motion/quad-x-off-plane-error', [([1, 1, 0], [-1, 0, 0], up)], z_line),
        moves('motion/quad-y-off-plane-error', [([1, 1, 0], [0, -1, 0], up)], z_line),
    ])


if __name__ == '__main__':
    main()
