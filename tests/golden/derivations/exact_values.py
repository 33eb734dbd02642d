#!/usr/bin/env python3
"""How the values of the golden cases that come from one calculation each
were derived: the threading cycle's taper angle, diameters and pitch, the
view angles of -CVIEW, single-precision values shown at ten decimals, and
the general notation of a curve's axis values.

  THRDSQ/    LENGTH |x_last - x_first|; with |y_first - y_last| > 0.0001
             DIAMTR,0,2·depth,TAPER,x_first,2·y_first,angle where angle =
             atan((y_last - y_first) / |x_last - x_first|) in degrees
             (57.29577951 per radian), negated for an inside thread;
             otherwise DIAMTR,2·y_first,2·(y_first -/+ depth); PITCH
             1/threads per unit (0 without); counts as unsigned 16 bits.
  views      azimuth atan2(R2.y, R2.x), elevation atan2(R2.z, |R2.xy|),
             both times 57.29577951, at the vector precision.
  floats     a float32 widened exactly to double, then printed: 0.02 is
             0.0199999996 at ten decimals, 1.23456 is 1.2345600128.
  CTRLMX/    the axis values as printf's %.*g with the vector precision as
             the significant digits, the exponent with at least three
             digits (1e-005, 1.234567890123457e+017).

  python3 tests/golden/derivations/exact_values.py           prints the lines of each case
  python3 tests/golden/derivations/exact_values.py --check   checks them against expected.apt
"""

import math
import re

from single_precision import f32, trimmed, run

DEGREES_PER_RADIAN = 57.29577951


def thread(flags, depth, start, incr1, incr2, angle, pullback1, pullback2, tpu, repeat, first, last, places):
    """The THRDSQ/ statement of a ThreadCycle and its first and last point."""
    first, last = [f32(c) for c in first], [f32(c) for c in last]
    depth = f32(depth)
    left = bool(flags & 1) != bool(flags & 2)
    inward = bool(flags & 2)
    t = lambda x: trimmed(x, places)  # noqa: E731
    words = ['THRDSQ/' + ('LEFT' if left else 'RIGHT') + (',IN' if inward else ',OUT'),
             'START', t(first[0]), str(start & 0xFFFF), 'LENGTH', t(f32(abs(f32(last[0] - first[0]))))]
    if abs(f32(first[1] - last[1])) > 0.0001:
        a, b = abs(f32(last[0] - first[0])), f32(last[1] - first[1])
        taper = (90.0 if b >= 0 else -90.0) if abs(a) < 1e-8 else math.atan(b / a) * DEGREES_PER_RADIAN
        words += ['DIAMTR', '0', t(2 * depth), 'TAPER', t(first[0]), t(2 * first[1]), t(-taper if inward else taper)]
    else:
        edge = first[1] + depth if inward else first[1] - depth
        words += ['DIAMTR', t(2 * first[1]), t(2 * edge)]
    tpu = f32(tpu)
    words += ['INCR', t(f32(incr1)), t(f32(incr2)), 'ATANGL', t(f32(angle)), 'PULBAC', t(f32(pullback1)),
              t(f32(pullback2)), 'PITCH', t(1.0 / tpu if tpu > 1e-8 else 0.0), 'REPEAT', str(repeat & 0xFFFF)]
    return ','.join(words)


def view(number, name, r2, places=10):
    azimuth = math.atan2(r2[1], r2[0]) * DEGREES_PER_RADIAN
    elevation = math.atan2(r2[2], math.sqrt(r2[0] ** 2 + r2[1] ** 2)) * DEGREES_PER_RADIAN
    a, e = trimmed(azimuth, places), trimmed(elevation, places)
    return [f'PPRINT/CView {number}, {name}', f'PPRINT/ONXY={a}, FROMXY={e}', f'DEFCV/{number},ONXY,{a},FROMXY,{e}',
            f'REMARK/VIEWNAME:{name}']


def general(value, digits):
    """printf's %.*g with the exponent widened to three digits."""
    text = '%.*g' % (digits, value)
    return re.sub(r'e([+-])(\d+)$', lambda m: 'e' + m.group(1) + m.group(2).rjust(3, '0'), text)


def main():
    run([
        ('cycles/thread-taper',
         [thread(2, 0.5, -1, 0.1, 0.05, 29.5, 1, 2, 0, -1, (0, 10, 0), (-20, 12, 0), 4)]),
        ('cycles/thread-consumes-cycle-off',
         [thread(0, 0.5, 3, 0.1, 0.05, 29.5, 1, 2, 8, 2, (0, 10, 0), (-20, 10, 0), 4)]),
        ('cycles/thread-leaves-cycle-off',
         [thread(1, 0.25, 1, 0.02, 0.01, 30, 0.5, 0.5, 20, 1, (2, 0.75, 0), (2, 0.75, 0), 4)]),
        ('auxiliary/views-with-cview', view(3, 'TOP', (0, 0, 1)) + view(32766, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123',
                                                                     (0, -1, 0))),
        ('auxiliary/views-held-back', view(3, 'TOP', (0, 0, 1)) + view(3, 'TOP', (0, 0, 1))),
        ('auxiliary/thickness-single-precision-noise',
         ['SET/THICK,' + trimmed(0.01, 10) + ', ' + trimmed(f32(0.02), 10) + ', ' + trimmed(f32(0.03), 10)]),
        ('motion/point-normal',
         ['SRFVCT/' + trimmed(f32(1.23456), 10) + ',0,0,0,2,0', 'GOTO/' + trimmed(f32(1.23456), 6) + ',0,0,0,0,1']),
        ('motion/world-identity-frame',
         ['SRFVCT/' + trimmed(f32(1.23456), 10) + ',0,0,0,2,0', 'GOTO/' + trimmed(f32(1.23456), 6) + ',0,0,0,0,1']),
        ('cycles/tool-axis-points', ['GOTO/2,2,0,0,' + trimmed(f32(0.6), 10) + ',' + trimmed(f32(0.8), 10)]),
        ('auxiliary/curves',
         ['CTRLMX/10,2.5,-1,1,0,' + ','.join(general(v, 10) for v in (0.7071067811865476, 0, 0.7071067811865476)),
          'CTRLMX/0.00001,0,0,1,0,' + ','.join(general(v, 10) for v in (0.00001, 1, -0.5))]),
        # At -WIDTH 50 the statements break after their seventh value.
        ('auxiliary/curve-axis-significant-digits',
         ['CTRLMX/10.123456,2.5,-1,1,0,' + ','.join(general(v, 16) for v in (0.7071067811865476, 0)) + ',$',
          general(0.7071067811865476, 16),
          'CTRLMX/0,0,0,0,0,' + ','.join(general(v, 16) for v in (123456789012345678, 0.000123)) + ',$',
          general(-1e-120, 16)]),
    ])


if __name__ == '__main__':
    main()
