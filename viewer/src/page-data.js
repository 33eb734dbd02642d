// The data quorlan-preview wrote into the page: the meta JSON and the binary
// arrays (base64 of little-endian values). Move kinds and flag bits come from
// the data itself (meta.moveKinds, meta.flagBits), so the script keeps no copy
// of the program's codes. Arrays that an older or smaller page does not carry
// read as null, and the parts of the page that need them stay hidden.

function base64Bytes(id) {
  const element = document.getElementById(id);
  if (!element) return null;
  const text = atob(element.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

function typedArray(Type, id) {
  const bytes = base64Bytes(id);
  if (bytes === null) return null;
  return new Type(bytes.buffer, 0, Math.floor(bytes.byteLength / Type.BYTES_PER_ELEMENT));
}

/// An array with one value per display move, or null when absent or of another length.
function perMoveArray(Type, id, moveCount, valuesPerMove) {
  const values = typedArray(Type, id);
  return values !== null && values.length === moveCount * (valuesPerMove || 1) ? values : null;
}

function readFlagBits(meta) {
  const bits = meta.flagBits;
  if (!bits || !Array.isArray(meta.moveKinds)) {
    throw new Error('this page carries no move kinds and flag bits (meta.moveKinds, meta.flagBits); ' +
      'it was written by another version of quorlan-preview');
  }
  return { kindMask: bits.kindMask, apart: bits.apart, rapid: bits.rapid, axis: bits.axis };
}

function readPageData() {
  const meta = JSON.parse(document.getElementById('q-meta').textContent);
  const bits = readFlagBits(meta);
  const vertices = typedArray(Float32Array, 'q-vertices') || new Float32Array(0);
  const ends = typedArray(Uint32Array, 'q-ends') || new Uint32Array(0);
  const moveCount = ends.length;
  const flags = perMoveArray(Uint8Array, 'q-flags', moveCount) || new Uint8Array(moveCount);
  const kindNames = meta.moveKinds.slice();
  const kindCode = (name) => kindNames.indexOf(name);

  // Everything is drawn relative to the middle of the extents, so that large
  // coordinates keep their precision in single-precision GL arithmetic.
  const ext = Array.isArray(meta.extents) && meta.extents.every(Number.isFinite) ? meta.extents : null;
  const origin = ext ? [(ext[0] + ext[3]) / 2, (ext[1] + ext[4]) / 2, (ext[2] + ext[5]) / 2]
    : vertices.length >= 3 ? [vertices[0], vertices[1], vertices[2]] : [0, 0, 0];
  const size = ext ? Math.max(ext[3] - ext[0], ext[4] - ext[1], ext[5] - ext[2], 1e-6) : 1;
  const local = new Float32Array(vertices.length);
  for (let i = 0; i < vertices.length; ++i) local[i] = vertices[i] - origin[i % 3];

  const arcMoves = typedArray(Uint32Array, 'q-arc-moves');
  const arcGeometry = typedArray(Float32Array, 'q-arc-geometry');
  const arcOfMove = new Map();
  if (arcMoves && arcGeometry && arcGeometry.length === 8 * arcMoves.length) {
    arcMoves.forEach((m, k) => arcOfMove.set(m, k));
  }

  const data = {
    meta,
    moveCount,
    vertexCount: Math.floor(vertices.length / 3),
    local,
    origin,
    size,
    extents: ext,
    ends,
    flags,
    tools: perMoveArray(Uint16Array, 'q-tools', moveCount) || new Uint16Array(moveCount),
    firstLines: perMoveArray(Float64Array, 'q-first-lines', moveCount) || new Float64Array(moveCount),
    lastLines: perMoveArray(Float64Array, 'q-last-lines', moveCount) || new Float64Array(moveCount),
    merged: perMoveArray(Uint32Array, 'q-merged', moveCount),
    axes: perMoveArray(Float32Array, 'q-axes', moveCount, 3),
    origins: meta.fromInc ? {
      offsets: perMoveArray(Float64Array, 'q-origin-offsets', moveCount),
      numbers: perMoveArray(Float64Array, 'q-origin-numbers', moveCount),
      types: perMoveArray(Uint8Array, 'q-origin-types', moveCount),
    } : null,
    // The machine state in force at each display move's last move.
    state: {
      feed: perMoveArray(Float32Array, 'q-feed', moveCount),
      spindle: perMoveArray(Float32Array, 'q-spindle', moveCount),
      coolant: perMoveArray(Uint8Array, 'q-coolant', moveCount),
      cutcom: perMoveArray(Uint8Array, 'q-cutcom', moveCount),
      time: perMoveArray(Float64Array, 'q-time', moveCount),
      length: perMoveArray(Float64Array, 'q-length', moveCount),
      operation: perMoveArray(Uint16Array, 'q-operation', moveCount),
    },
    kinds: {
      names: kindNames,
      rapid: kindCode('rapid'),
      arc: kindCode('arc'),
      cyclePoint: kindCode('cycle point'),
      hole: kindCode('hole'),
    },

    startOf(m) {
      const previousEnd = m > 0 ? ends[m - 1] : -1;
      return flags[m] & bits.apart ? previousEnd + 1 : previousEnd;
    },
    kindOf: (m) => flags[m] & bits.kindMask,
    kindName: (m) => kindNames[flags[m] & bits.kindMask] || 'move',
    isRapid: (m) => (flags[m] & bits.rapid) !== 0,
    hasAxis: (m) => (flags[m] & bits.axis) !== 0,
    /// A vertex in the drawing's coordinates (relative to `origin`).
    localVertex: (i) => [local[3 * i], local[3 * i + 1], local[3 * i + 2]],
    /// A vertex in the file's coordinates.
    fileVertex: (i) => [vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]],
    toFile: (p) => [p[0] + origin[0], p[1] + origin[1], p[2] + origin[2]],
    axisOf(m) {
      if (!this.axes || !this.hasAxis(m)) return null;
      return [this.axes[3 * m], this.axes[3 * m + 1], this.axes[3 * m + 2]];
    },
    /// The arc of a display move that is one arc: centre (file coordinates), axis, radius, sweep.
    arcOf(m) {
      const k = arcOfMove.get(m);
      if (k === undefined) return null;
      const g = arcGeometry.subarray(8 * k, 8 * k + 8);
      return { centre: [g[0], g[1], g[2]], axis: [g[3], g[4], g[5]], radius: g[6], sweep: g[7] };
    },
    /// The display move whose first line is the last at or before `line`.
    moveAtLine(line) {
      let lo = 0, hi = moveCount - 1, found = 0;
      while (lo <= hi) {
        const mid = (lo + hi) >> 1;
        if (this.firstLines[mid] <= line) { found = mid; lo = mid + 1; } else hi = mid - 1;
      }
      return found;
    },
  };
  return data;
}
