// What an APT file says, read here without the program's help: its
// statements (continuation lines joined, comments removed) and the moves a
// backplot draws, with the machine state at each.
import fs from 'node:fs';

export function readApt(file) { return fs.readFileSync(file, 'latin1'); }

/// The statements of an APT text: continuation lines joined, comments removed.
export function statements(apt) {
  const lines = apt.split('\n').map((l) => l.replace(/\r$/, ''));
  if (lines.at(-1) === '') lines.pop();
  const out = [];
  let current = null;
  lines.forEach((raw, i) => {
    let t = raw;
    const comment = t.indexOf('$$');
    if (comment >= 0) t = t.slice(0, comment);
    t = t.trimEnd();
    const continues = t.endsWith('$');
    if (continues) t = t.slice(0, -1);
    if (current) current.text += t;
    else current = { line: i + 1, text: t };
    if (!continues) {
      if (current.text.trim()) out.push(current);
      current = null;
    }
  });
  return { statements: out, lines };
}

const numbersOf = (text) => text.slice(text.indexOf('/') + 1).split(',').map((v) => Number(v.trim()));
const wordsOf = (text) => text.slice(text.indexOf('/') + 1).split(',').map((v) => v.trim().toUpperCase());
const COOLANTS = { FLOOD: 'flood', MIST: 'mist', THRU: 'through tool', AIR: 'air', OFF: 'off', ON: 'flood' };
const distance = (a, b) => Math.hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);

/// The moves a backplot draws: one per GOTO (an arc's with the line of its CIRCLE/), and one
/// more for the hole under each GOTO while a CYCLE/ with a FEDTO depth is on (unless RAPID came
/// first), each with the state in force: tool, its CUTTER/, feed (mm/min), spindle, coolant.
/// Arcs are read counter-clockwise about the CIRCLE/ axis, as quorlan writes them.
export function expectedMoves(apt, options = {}) {
  const rapidRate = options.rapidRate || 10000;
  const moves = [];
  let cycle = null, rapidNext = false, circle = null, position = null;
  const state = { tool: 0, cutter: null, feed: NaN, spindle: NaN, coolant: 'not stated', cutters: new Map() };
  let pendingCutter = null;
  let length = 0, time = 0;
  const add = (move) => {
    length += move.length;
    const rate = move.kind === 'rapid' || move.kind === 'cycle point' ? rapidRate : move.kind === 'hole' ? cycle.feed : move.feed;
    if (rate > 0) time += move.length / rate;
    moves.push(Object.assign(move, { lengthSoFar: length, timeSoFar: time }));
  };
  for (const s of statements(apt).statements) {
    const t = s.text.trim().toUpperCase();
    const word = t.split('/')[0].trim();
    if (word === 'CUTTER') pendingCutter = s.text.trim();
    if (word === 'LOADTL' || (word === 'LOAD' && wordsOf(t)[0] === 'TOOL')) {
      state.tool = word === 'LOADTL' ? numbersOf(t)[0] : numbersOf(t)[1];
      if (!state.cutters.has(state.tool)) state.cutters.set(state.tool, pendingCutter);
    }
    if (word === 'FEDRAT') { const n = numbersOf(t).filter(Number.isFinite); state.feed = n[0]; }
    if (word === 'SPINDL') {
      const w = wordsOf(t);
      state.spindle = w[0] === 'OFF' ? 0 : Number(w[1]) * (w.includes('CCLW') ? -1 : 1);
    }
    if (word === 'COOLNT') state.coolant = COOLANTS[wordsOf(t)[0]] || state.coolant;
    if (word === 'CYCLE') {
      const w = wordsOf(t);
      if (w[0] === 'OFF') cycle = null;
      else {
        const at = (name) => { const k = w.indexOf(name); return k >= 0 ? Number(w[k + 1]) : NaN; };
        cycle = w.includes('FEDTO') ? { depth: at('FEDTO'), feed: at('MMPM') } : null;
      }
    }
    if (word === 'RAPID') rapidNext = true;
    if (word === 'CIRCLE') circle = { line: s.line, numbers: numbersOf(t) };
    if (word !== 'GOTO') continue;
    const to = numbersOf(t).slice(0, 3);
    const common = { tool: state.tool, cutter: state.cutters.get(state.tool) || null, feed: state.feed,
      spindle: state.spindle, coolant: state.coolant, to };
    const cyclePoint = cycle !== null && !rapidNext;
    if (circle && position) {
      const [cx, cy, cz, i, j, k, r] = circle.numbers;
      const radius = Number.isFinite(r) ? r : Math.hypot(position[0] - cx, position[1] - cy, position[2] - cz);
      // Counter-clockwise about (i, j, k) from the start to the end.
      const axis = [i, j, k].map((v) => v / Math.hypot(i, j, k));
      const u = [position[0] - cx, position[1] - cy, position[2] - cz];
      const w = [to[0] - cx, to[1] - cy, to[2] - cz];
      const cross = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]];
      let sweep = Math.atan2(cross[0] * axis[0] + cross[1] * axis[1] + cross[2] * axis[2],
        u[0] * w[0] + u[1] * w[1] + u[2] * w[2]);
      if (sweep <= 0) sweep += 2 * Math.PI;
      add(Object.assign(common, { line: circle.line, kind: rapidNext ? 'rapid' : 'arc', from: position,
        length: radius * sweep, centre: [cx, cy, cz], radius, gotoLine: s.line }));
    } else {
      const kind = cyclePoint ? 'cycle point' : rapidNext ? 'rapid' : 'move';
      add(Object.assign(common, { line: s.line, kind, from: position, length: position ? distance(position, to) : 0 }));
    }
    if (cyclePoint) {
      const bottom = [to[0], to[1], cycle.depth <= to[2] ? cycle.depth : to[2] - cycle.depth];
      add(Object.assign({}, common, { line: s.line, kind: 'hole', from: to, to: bottom, length: distance(to, bottom),
        feed: cycle.feed }));
    }
    position = to;
    rapidNext = false;
    circle = null;
  }
  return moves;
}

/// The rows of a -LINEMAP file.
export function lineMap(file) {
  const rows = fs.readFileSync(file, 'latin1').split('\r\n').filter((l) => l && !l.startsWith('#'));
  return rows.map((l) => {
    const [first, last, offset, number, type, name] = l.split('\t');
    return { first: +first, last: +last, offset: +offset, number: +number, type: +type, name };
  });
}

export function recordAt(rows, line) { return rows.find((r) => r.first <= line && line <= r.last); }
