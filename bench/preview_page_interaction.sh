#!/usr/bin/env bash
# The interactive page at the display budget in headless Chromium without a
# GPU (SwiftShader): times of a step, a click, an orbit frame, the full
# picture once the view rests, and a playback frame.
#   bench/preview_page_interaction.sh [build-dir] [moves] [repeats]   (defaults: build, 199000, 30)
# The toolpath is generated here: a raster over a wavy surface with a little
# zigzag and noise on every point, rapids between the rows, two tools and every fourth
# row in 5-axis form; 199,000 moves are drawn as they are, each a display move,
# which is the page's budget of 200,000 (a larger file is merged down to it). Run it on as many cores as the
# machine to be judged has, e.g. `taskset -c 2-3 bench/preview_page_interaction.sh`.
# Needs Chromium, node and viewer/tests' npm packages (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
moves=${2:-199000}
repeats=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node - "$moves" >"$work/budget.apt" <<'GENERATE'
const total = +process.argv[2];
const perRow = 1000, rows = Math.ceil(total / perRow);
let seed = 12345;
const noise = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648 - 0.5) * 0.02;
// Every other point 0.1 to the side: no straight segment stands for two moves within less.
const zigzag = (i) => (i % 2 ? 0.1 : -0.1);
const out = ['$$ generated for bench/preview_page_interaction.sh', 'PARTNO/PAGE AT THE DISPLAY BUDGET', 'UNITS/MM',
  'CUTTER/6,3', 'LOADTL/1', 'SPINDL/RPM,12000,CLW', 'FEDRAT/MMPM,2500'];
for (let r = 0; r < rows; ++r) {
  if (r === rows >> 1) out.push('CUTTER/4,2', 'LOADTL/2', 'FEDRAT/MMPM,1800');
  const y = r * 0.25, forward = r % 2 === 0, fiveAxis = r % 4 === 3;
  if (fiveAxis) out.push('MULTAX/ON');
  out.push('RAPID', 'GOTO/' + (forward ? 0 : 200) + ',' + y + ',10');
  for (let i = 0; i < perRow - 1; ++i) {
    const x = (forward ? i : perRow - 1 - i) * 200 / perRow;
    const z = 3 * Math.sin(x / 9) * Math.cos(y / 7) + noise();
    const p = [x.toFixed(4), (y + zigzag(i) + noise()).toFixed(4), z.toFixed(4)];
    out.push('GOTO/' + p.join(',') + (fiveAxis ? ',0,' + (0.2 * Math.sin(x / 9)).toFixed(6) + ',' +
      Math.sqrt(1 - 0.04 * Math.sin(x / 9) ** 2).toFixed(6) : ''));
  }
  if (fiveAxis) out.push('MULTAX/OFF');
}
out.push('END', 'FINI');
process.stdout.write(out.join('\r\n') + '\r\n');
GENERATE
"$build/tools/preview/quorlan-preview" "$work/budget.apt" -o "$work/budget.html" >/dev/null 2>&1
echo "cores: $(nproc), page: $(( $(stat -c %s "$work/budget.html") / 1000000 )) MB"
node bench/preview_page_interaction.mjs "$work/budget.html" "$repeats"
