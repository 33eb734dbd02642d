// The toolpath as GL objects: the feed moves in one object per dash style
// (their colours per vertex, so a colouring is a new colour array, not new
// objects), the rapids dashed grey, the cycle points, the tool-axis strokes.
// Two levels: the full one, drawn when the view rests, and a coarse one of at
// most COARSE_SEGMENTS segments (every n-th vertex along each run), drawn
// while the view moves. Every segment remembers its display move, so the
// objects can draw the moves up to one (playback) or only the moves between
// two (adding to the picture already drawn).

const COARSE_SEGMENTS = 30000;
const MAX_AXIS_STROKES = 3000;

/// How many of the ascending `moves` are at most `m`.
function countUpTo(moves, m) {
  let lo = 0, hi = moves.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (moves[mid] <= m) lo = mid + 1; else hi = mid;
  }
  return lo;
}

function lineGeometry(positions, colours, distances) {
  const geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
  if (colours) geometry.setAttribute('color', new THREE.BufferAttribute(colours, 3, true));
  if (distances) geometry.setAttribute('lineDistance', new THREE.BufferAttribute(distances, 1));
  return geometry;
}

/// Every `stride` segments of a run of joined segments become one.
function coarsen(full, stride) {
  const { positions, colours, distances, moves, startVertex } = full;
  const segments = moves.length;
  const out = { positions: [], colours: colours ? [] : null, distances: distances ? [] : null, moves: [] };
  let k = 0;
  while (k < segments) {
    const first = k;
    let last = k;
    while (last + 1 < segments && last + 1 - first < stride && startVertex[last + 1] === startVertex[last] + 1) ++last;
    out.positions.push(positions[6 * first], positions[6 * first + 1], positions[6 * first + 2],
      positions[6 * last + 3], positions[6 * last + 4], positions[6 * last + 5]);
    if (colours) {
      for (let c = 0; c < 3; ++c) out.colours.push(colours[6 * first + c]);
      for (let c = 0; c < 3; ++c) out.colours.push(colours[6 * first + c]);
    }
    if (distances) {
      const dx = positions[6 * last + 3] - positions[6 * first], dy = positions[6 * last + 4] - positions[6 * first + 1],
        dz = positions[6 * last + 5] - positions[6 * first + 2];
      out.distances.push(0, Math.hypot(dx, dy, dz));
    }
    out.moves.push(moves[first]);
    k = last + 1;
  }
  return {
    positions: new Float32Array(out.positions),
    colours: colours ? new Uint8Array(out.colours) : null,
    distances: distances ? new Float32Array(out.distances) : null,
    moves: new Uint32Array(out.moves),
  };
}

function createToolpathLayer(data, scene) {
  const meta = data.meta;
  const dashOfSlot = meta.tools.map((t) => t.dash || 0);
  const styles = [...new Set([0, ...dashOfSlot])].sort();
  const materials = { rapid: new THREE.LineDashedMaterial({ color: meta.rapidColour, dashSize: 1, gapSize: 1 }) };
  for (const dash of styles) {
    materials['feed' + dash] = dash > 0
      ? new THREE.LineDashedMaterial({ vertexColors: true, dashSize: 1, gapSize: 1 })
      : new THREE.LineBasicMaterial({ vertexColors: true });
  }
  const dashPixels = { rapid: [6, 4] };
  for (const dash of styles) if (dash > 0) dashPixels['feed' + dash] = [14 / dash, 5];
  const keyOf = (m) => (data.isRapid(m) ? 'rapid' : 'feed' + (dashOfSlot[data.tools[m]] || 0));
  const pointMaterial = new THREE.PointsMaterial({ size: 7, sizeAttenuation: false, vertexColors: true });
  const axisMaterial = new THREE.LineBasicMaterial({ color: meta.axisColour });

  let objects = [];  // {key, level: 'full', 'coarse' or 'both', object, moves (per segment or point)}
  let segmentCounts = { full: 0, coarse: 0 };

  function clear() {
    for (const o of objects) { scene.remove(o.object); o.object.geometry.dispose(); }
    objects = [];
  }

  function add(key, level, object, moves) {
    object.visible = level !== 'coarse';
    scene.add(object);
    objects.push({ key, level, object, moves, pairs: !object.isPoints });
  }

  /// The segments of the visible moves, by object, in move order.
  function collectSegments(visible, rgbOf) {
    const counts = {};
    for (let m = 0; m < data.moveCount; ++m) {
      if (!visible(m)) continue;
      const key = keyOf(m);
      counts[key] = (counts[key] || 0) + data.ends[m] - data.startOf(m);
    }
    const full = {};
    for (const key of Object.keys(counts)) {
      const n = counts[key];
      full[key] = {
        positions: new Float32Array(6 * n), colours: key === 'rapid' ? null : new Uint8Array(6 * n),
        distances: materials[key].isLineDashedMaterial ? new Float32Array(2 * n) : null,
        moves: new Uint32Array(n), startVertex: new Uint32Array(n), filled: 0,
      };
    }
    const local = data.local;
    for (let m = 0; m < data.moveCount; ++m) {
      if (!visible(m)) continue;
      const target = full[keyOf(m)];
      const colour = target.colours ? rgbOf(m) : null;
      let along = 0;
      for (let i = data.startOf(m); i < data.ends[m]; ++i) {
        const k = target.filled++;
        for (let c = 0; c < 6; ++c) target.positions[6 * k + c] = local[3 * i + c];
        if (colour) for (let c = 0; c < 6; ++c) target.colours[6 * k + c] = colour[c % 3];
        if (target.distances) {
          const length = Math.hypot(local[3 * i + 3] - local[3 * i], local[3 * i + 4] - local[3 * i + 1],
            local[3 * i + 5] - local[3 * i + 2]);
          target.distances[2 * k] = along;
          target.distances[2 * k + 1] = along += length;
        }
        target.moves[k] = m;
        target.startVertex[k] = i;
      }
    }
    return full;
  }

  function buildMarks(visible, markVisible, rgbOf) {
    const positions = [], colours = [], moves = [];
    const withAxis = [];
    for (let m = 0; m < data.moveCount; ++m) {
      if (data.kindOf(m) === data.kinds.cyclePoint && markVisible(m)) {
        positions.push(...data.localVertex(data.ends[m]));
        // The dot marks the hole: it takes the hole's colour (the feed into it, not the rapid to it).
        const hole = m + 1 < data.moveCount && data.kindOf(m + 1) === data.kinds.hole ? m + 1 : m;
        colours.push(...rgbOf(hole));
        moves.push(m);
      }
      if (data.axisOf(m) && visible(m)) withAxis.push(m);
    }
    const points = new THREE.Points(lineGeometry(new Float32Array(positions), new Uint8Array(colours)), pointMaterial);
    const every = Math.max(1, Math.ceil(withAxis.length / MAX_AXIS_STROKES));
    const strokes = [], strokeMoves = [];
    const length = data.size * 0.06;
    for (let k = 0; k < withAxis.length; k += every) {
      const m = withAxis[k];
      const p = data.localVertex(data.ends[m]), a = data.axisOf(m);
      strokes.push(p[0], p[1], p[2], p[0] + length * a[0], p[1] + length * a[1], p[2] + length * a[2]);
      strokeMoves.push(m);
    }
    const axes = new THREE.LineSegments(lineGeometry(new Float32Array(strokes)), axisMaterial);
    return { points, pointMoves: new Uint32Array(moves), axes, axisMoves: new Uint32Array(strokeMoves) };
  }

  const layer = {
    axesShown: true,
    /// Builds both levels from the moves that `visible` accepts, coloured by `rgbOf`; a cycle point's
    /// dot marks its hole, so `markVisible` decides it.
    build(visible, markVisible, rgbOf) {
      clear();
      const full = collectSegments(visible, rgbOf);
      const total = Object.values(full).reduce((n, f) => n + f.moves.length, 0);
      const stride = Math.max(1, Math.ceil(total / COARSE_SEGMENTS));
      segmentCounts = { full: total, coarse: 0 };
      for (const [key, f] of Object.entries(full)) {
        const lines = (s) => new THREE.LineSegments(lineGeometry(s.positions, s.colours, s.distances), materials[key]);
        if (stride === 1) {
          add(key, 'both', lines(f), f.moves);
          segmentCounts.coarse += f.moves.length;
          continue;
        }
        add(key, 'full', lines(f), f.moves);
        const c = coarsen(f, stride);
        add(key, 'coarse', lines(c), c.moves);
        segmentCounts.coarse += c.moves.length;
      }
      const marks = buildMarks(visible, markVisible, rgbOf);
      add('points', 'both', marks.points, marks.pointMoves);
      add('axes', 'both', marks.axes, marks.axisMoves);
    },
    /// Shows one level with the moves after `fromMove` up to `toMove` (both may be open: -1, Infinity).
    show(level, fromMove, toMove) {
      for (const o of objects) {
        o.object.visible = (o.level === level || o.level === 'both') && (o.key !== 'axes' || layer.axesShown);
        if (!o.object.visible) continue;
        const a = fromMove < 0 ? 0 : countUpTo(o.moves, fromMove);
        const b = toMove === Infinity ? o.moves.length : countUpTo(o.moves, toMove);
        const per = o.pairs ? 2 : 1;
        o.object.geometry.setDrawRange(per * a, per * Math.max(0, b - a));
      }
    },
    /// Dashes of a constant length on the screen, whatever the zoom.
    setPixelSize(worldPerPixel) {
      for (const [key, [dash, gap]] of Object.entries(dashPixels)) {
        materials[key].dashSize = dash * worldPerPixel;
        materials[key].gapSize = gap * worldPerPixel;
      }
    },
    segmentCounts: () => segmentCounts,
  };
  return layer;
}
