"""What the derivation scripts share: single precision emulated through
struct (every float operation is done in double and rounded to float, which
is exact for one addition or product of floats), the trimmed fixed notation
of the output, and the showing or checking of the derived lines.

Each script prints, for each golden case it derives, the case's name and the
lines it derives; with --check it instead checks that these lines stand in
the case's expected.apt, in that order (the lines between them, feed and mode
statements, are written by hand), a statement broken over lines joined, and
exits 1 when one does not."""

import math
import os
import struct
import sys


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def trimmed(x, places):
    """Fixed notation with `places` decimals, trailing zeros and point dropped."""
    text = '%.*f' % (places, x)
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text


def normalized(v):
    """Single-precision normalisation: the sum of squares formed in double and
    rounded to float, its root rounded to float, times the float reciprocal;
    a vector shorter than 0.0001 stays as it is."""
    squares = f32(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    length = f32(math.sqrt(squares))
    if length < f32(0.0001):
        return list(v)
    inverse = f32(1.0 / length)
    return [f32(c * inverse) for c in v]


def rotary_axis(line, point):
    """The unit axis from the rotary line (origin o, direction d) to `point`."""
    o, d = line
    along = [f32(point[i] - o[i]) for i in range(3)]
    h = f32(d[0] * along[0] + d[1] * along[1] + d[2] * along[2])
    foot = [f32(o[i] + f32(h * d[i])) for i in range(3)]
    return normalized([f32(point[i] - foot[i]) for i in range(3)])


def blend(a, b, t):
    """a + (b - a)·t per component in double, rounded to float."""
    return [f32(a[i] + (b[i] - a[i]) * t) for i in range(3)]


def goto(point, axis, places=6, vector_places=10):
    return 'GOTO/' + ','.join([trimmed(c, places) for c in point] + [trimmed(c, vector_places) for c in axis])


def contact(point, surface, vector_places=10):
    """SRFVCT/ of a cutter without radii: the contact point is the point."""
    return 'SRFVCT/' + ','.join(trimmed(c, vector_places) for c in list(point) + list(surface))


def expected_lines(case, name='expected.apt', end='\r\n'):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', case, name)
    with open(path, 'rb') as f:
        return f.read().decode('utf-8').split(end)


def find(lines, start, statement):
    """The index after the lines from `start` on that hold `statement`: one
    line, or a statement broken over several, each broken line ending in $."""
    for i in range(start, len(lines)):
        joined, j = lines[i], i
        while True:
            if joined == statement:
                return j + 1
            if not joined.endswith('$') or j + 1 >= len(lines):
                break
            j += 1
            joined = joined[:-1] + lines[j]
    return None


def run(cases):
    """`cases`: (case name, derived lines[, the message that ends the run]).
    Shows them, or checks them with --check."""
    check = '--check' in sys.argv[1:]
    failures = 0
    for name, lines, *message in cases:
        if not check:
            print('== ' + name)
            for line in lines + ['(message) ' + m for m in message]:
                print(line)
            continue
        expected, at = expected_lines(name), 0
        for line in lines:
            at = find(expected, at, line)
            if at is None:
                print(f'{name}: "{line}" is not where the derivation puts it in expected.apt')
                failures += 1
                break
        if message and expected_lines(name, 'expected.messages', '\n')[0] != message[0]:
            print(f'{name}: the run does not end with "{message[0]}" as in expected.messages')
            failures += 1
    if check:
        print(f'{len(cases)} cases derived, {failures} disagree')
        sys.exit(1 if failures else 0)
