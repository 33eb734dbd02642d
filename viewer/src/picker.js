// Finds the move under the pointer. Once per view, every vertex is projected
// to the screen and every segment is filed in the cells of a coarse screen
// grid that it crosses; a pick then looks only at the segments filed near the
// pointer. Which moves may be picked (shown, drawn so far) is asked at pick
// time, so hiding moves needs no new index.

const PICK_RADIUS = 8;
const SNAP_RADIUS = 6;
const CELL = 16;
const LONG_CELLS = 64;  // a segment over more cells than this is kept in a list of its own

function createPicker(data, sceneView) {
  let index = null;

  function build() {
    const w = sceneView.width(), h = sceneView.height();
    const project = sceneView.projector();
    const n = data.vertexCount;
    const sx = new Float32Array(n), sy = new Float32Array(n);
    const local = data.local;
    for (let i = 0; i < n; ++i) {
      const p = project(local[3 * i], local[3 * i + 1], local[3 * i + 2]);
      sx[i] = p[0];
      sy[i] = p[1];
    }
    const columns = Math.ceil(w / CELL) + 1, rows = Math.ceil(h / CELL) + 1;
    const counts = new Uint32Array(columns * rows + 1);
    const long = [];
    // Each segment i -> i + 1 of move m (a move of one vertex: i -> i), visited twice: count, then file.
    const visit = (file, keepLong) => {
      for (let m = 0; m < data.moveCount; ++m) {
        const s = data.startOf(m), e = data.ends[m];
        for (let i = s; i <= e; ++i) {
          if (i === e && e > s) break;
          const j = i < e ? i + 1 : i;
          const x0 = Math.min(sx[i], sx[j]) - PICK_RADIUS, x1 = Math.max(sx[i], sx[j]) + PICK_RADIUS;
          const y0 = Math.min(sy[i], sy[j]) - PICK_RADIUS, y1 = Math.max(sy[i], sy[j]) + PICK_RADIUS;
          if (x1 < 0 || y1 < 0 || x0 > w || y0 > h || !(x0 === x0 && y0 === y0)) continue;
          const c0 = Math.max(0, Math.floor(x0 / CELL)), c1 = Math.min(columns - 1, Math.floor(x1 / CELL));
          const r0 = Math.max(0, Math.floor(y0 / CELL)), r1 = Math.min(rows - 1, Math.floor(y1 / CELL));
          if ((c1 - c0 + 1) * (r1 - r0 + 1) > LONG_CELLS) {
            if (keepLong) long.push(m, i);
            continue;
          }
          for (let r = r0; r <= r1; ++r) for (let c = c0; c <= c1; ++c) file(r * columns + c, m, i);
        }
      }
    };
    let total = 0;
    visit((cell) => { counts[cell + 1] += 1; total += 1; }, false);
    // counts[cell + 1] holds each cell's count; make it the start of each cell's entries.
    for (let c = 1; c < counts.length; ++c) counts[c] += counts[c - 1];
    const fill = counts.slice();
    const moves = new Uint32Array(total), segments = new Uint32Array(total);
    visit((cell, m, i) => {
      const k = fill[cell]++;
      moves[k] = m;
      segments[k] = i;
    }, true);
    index = { stamp: sceneView.stamp, w, h, sx, sy, columns, rows, starts: counts, moves, segments, long };
  }

  function ensure() {
    if (!index || index.stamp !== sceneView.stamp || index.w !== sceneView.width() || index.h !== sceneView.height()) build();
  }

  /// The nearest pickable move within PICK_RADIUS of (x, y), with the point on it in drawing coordinates.
  function pick(x, y, pickable) {
    ensure();
    const { sx, sy, columns, rows, starts, moves, segments, long } = index;
    let best = null;
    const consider = (m, i) => {
      if (!pickable(m)) return;
      const j = i < data.ends[m] ? i + 1 : i;
      const dx = sx[j] - sx[i], dy = sy[j] - sy[i];
      const l2 = dx * dx + dy * dy;
      const t = l2 > 0 ? Math.max(0, Math.min(1, ((x - sx[i]) * dx + (y - sy[i]) * dy) / l2)) : 0;
      const d = Math.hypot(x - (sx[i] + t * dx), y - (sy[i] + t * dy));
      // The later move wins a tie: it is drawn over the earlier one.
      if (d <= PICK_RADIUS && (!best || d < best.distance || (d === best.distance && m > best.move))) {
        best = { move: m, distance: d, segment: i, t };
      }
    };
    const c0 = Math.max(0, Math.floor((x - PICK_RADIUS) / CELL)), c1 = Math.min(columns - 1, Math.floor((x + PICK_RADIUS) / CELL));
    const r0 = Math.max(0, Math.floor((y - PICK_RADIUS) / CELL)), r1 = Math.min(rows - 1, Math.floor((y + PICK_RADIUS) / CELL));
    for (let r = r0; r <= r1; ++r) {
      for (let c = c0; c <= c1; ++c) {
        const cell = r * columns + c;
        for (let k = starts[cell]; k < starts[cell + 1]; ++k) consider(moves[k], segments[k]);
      }
    }
    for (let k = 0; k < long.length; k += 2) consider(long[k], long[k + 1]);
    if (!best) return null;
    const i = best.segment, j = i < data.ends[best.move] ? i + 1 : i;
    const a = data.localVertex(i), b = data.localVertex(j);
    best.point = a.map((v, c) => v + (b[c] - v) * best.t);
    // Measuring takes a vertex near the pointer as it is.
    const di = Math.hypot(x - sx[i], y - sy[i]), dj = Math.hypot(x - sx[j], y - sy[j]);
    best.snapped = Math.min(di, dj) <= SNAP_RADIUS ? (di < dj ? a : b) : best.point;
    return best;
  }

  return { pick, prepare: ensure };
}
