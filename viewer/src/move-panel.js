// The two panels about the current move: what it is (number, kind, tool, APT
// line and statement, where it runs, an arc's centre and radius, a hole's
// depth, the tool axis, the INC record behind it), and the machine state in
// force there (tool and cutter, feed, spindle, coolant, cutter compensation,
// operation, time and path length so far). Both keep their height, whatever
// the move; a value the page data does not carry is left out.

function formatNumber(v) { return (+v.toFixed(4)).toString(); }
function formatPoint(p) { return '(' + p.map(formatNumber).join(', ') + ')'; }
function formatDuration(minutes) {
  const tenths = Math.round(minutes * 600);
  const h = Math.floor(tenths / 36000), m = Math.floor(tenths / 600) % 60, s = (tenths % 600) / 10;
  return h + ':' + String(m).padStart(2, '0') + ':' + (s < 10 ? '0' : '') + s.toFixed(1);
}

function cutterText(cutter) {
  if (!cutter) return 'no CUTTER/ before its first move';
  const sizes = [];
  if (Number.isFinite(cutter.diameter)) sizes.push('diameter ' + formatNumber(cutter.diameter));
  if (Number.isFinite(cutter.cornerRadius)) sizes.push('corner radius ' + formatNumber(cutter.cornerRadius));
  if (Number.isFinite(cutter.height)) sizes.push('height ' + formatNumber(cutter.height));
  return cutter.statement + (sizes.length ? ' (' + sizes.join(', ') + ')' : '');
}

function spindleText(rpm) {
  if (!Number.isFinite(rpm)) return 'not stated';
  if (rpm === 0) return 'off';
  return formatNumber(Math.abs(rpm)) + ' rpm ' + (rpm > 0 ? 'clockwise' : 'counter-clockwise');
}

function createMovePanels(data, text) {
  const meta = data.meta;
  const units = meta.units ? ' ' + meta.units : '';
  const infoBox = document.getElementById('info');
  const stateBox = document.getElementById('state');
  const state = data.state;

  function adder(box) {
    box.textContent = '';
    return (className, content) => {
      const e = document.createElement('div');
      if (className) e.className = className;
      e.textContent = content;
      box.appendChild(e);
      return e;
    };
  }

  function describeMove(m) {
    const add = adder(infoBox);
    const first = data.firstLines[m], last = data.lastLines[m];
    const tool = meta.tools[data.tools[m]];
    const kind = data.kindName(m);
    add('head', 'Move ' + (m + 1) + ' of ' + data.moveCount + ': ' +
      (data.isRapid(m) && data.kindOf(m) !== data.kinds.rapid ? 'rapid ' : '') + kind + (tool ? ', tool ' + tool.number : ''));
    const merged = data.merged ? data.merged[m] : 1;
    add('line', 'APT line ' + first + (merged > 1 ? ' (with ' + (merged - 1) + ' more moves merged, to line ' + last + ')' : ''));
    const statement = text.statementAt(first);
    add('statement', statement === null ? '(this line is not in the page)'
      : statement === undefined ? '(unpacking the program text ...)' : statement);
    const s = data.startOf(m), e = data.ends[m];
    add('where', 'from ' + formatPoint(data.fileVertex(s)) + ' to ' + formatPoint(data.fileVertex(e)));
    const arc = data.arcOf(m);
    if (arc) {
      add('arc', 'arc centre ' + formatPoint(arc.centre) + ', radius ' + formatNumber(arc.radius) + units +
        ', sweep ' + formatNumber(arc.sweep) + '°, axis ' + formatPoint(arc.axis));
    }
    // A cycle point's hole is the display move after it.
    const hole = data.kindOf(m) === data.kinds.hole ? m
      : data.kindOf(m) === data.kinds.cyclePoint && m + 1 < data.moveCount && data.kindOf(m + 1) === data.kinds.hole ? m + 1 : -1;
    if (hole >= 0) {
      const a = data.fileVertex(data.startOf(hole)), b = data.fileVertex(data.ends[hole]);
      add('depth', 'hole depth ' + formatNumber(Math.hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2])) + units +
        ', bottom at ' + formatPoint(b));
    }
    const axis = data.axisOf(m);
    if (axis) add('axis', 'tool axis ' + formatPoint(axis));
    const origins = data.origins;
    if (origins && origins.numbers) {
      const number = origins.numbers[m];
      if (number > 0) {
        const code = origins.types[m], offset = origins.offsets[m];
        add('record', 'INC record ' + number + ' at byte ' + offset + ', type ' + code + ' (' +
          ((meta.recordTypes || {})[code] || 'unknown') + ')');
        add('hint', 'incdump --offset ' + offset + ' ' + meta.file);
      } else {
        add('record', 'INC record: none (written by the opening or closing of the program)');
      }
    }
  }

  function describeState(m) {
    const add = adder(stateBox);
    const row = (name, value, className) => {
      const e = add('row ' + className, '');
      const label = document.createElement('span');
      label.className = 'name';
      label.textContent = name;
      e.append(label, document.createTextNode(value));
    };
    const tool = meta.tools[data.tools[m]];
    if (tool) row('tool', 'T' + tool.number + ('cutter' in tool ? ': ' + cutterText(tool.cutter) : ''), 'tool');
    if (state.feed) {
      const f = state.feed[m];
      row('feed', (data.isRapid(m) ? 'rapid' : Number.isFinite(f) ? formatNumber(f) + units + '/min' : 'not known'), 'feed');
    }
    if (state.spindle) row('spindle', spindleText(state.spindle[m]), 'spindle');
    if (state.coolant && meta.coolants) row('coolant', meta.coolants[state.coolant[m]] || 'not stated', 'coolant');
    if (state.cutcom && meta.cutcoms) row('cutter comp.', meta.cutcoms[state.cutcom[m]] || 'not stated', 'cutcom');
    if (state.operation && Array.isArray(meta.operations)) {
      const op = meta.operations[state.operation[m]];
      if (op) row('operation', op.name === '' ? 'before any operation' : op.name + ' (line ' + op.line + ')', 'operation');
    }
    if (state.time) row('time so far', formatDuration(state.time[m]), 'time');
    if (state.length) row('path so far', formatNumber(state.length[m]) + units, 'length');
    if (!stateBox.firstChild) add('empty', 'The page data holds no machine state.');
  }

  return {
    show(m) {
      describeMove(m);
      describeState(m);
    },
  };
}
