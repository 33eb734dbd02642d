// The interactive page of quorlan-preview: the display moves in 3D, a legend,
// stepping through the moves, and the program text beside them. Everything it
// shows comes from the data elements the program wrote into the page; texts
// from the input are only ever set as text, never as markup.
(function () {
  'use strict';

  const KIND = { FEED: 0, RAPID: 1, ARC: 2, CYCLE_POINT: 3, HOLE: 4, CURVE: 5 };
  const KIND_NAMES = ['feed', 'rapid', 'arc', 'cycle point', 'hole', 'curve'];
  const APART = 0x10, RAPID = 0x20, AXIS = 0x40;
  const ROW_HEIGHT = 16;
  const MAX_AXIS_STROKES = 3000;

  function bytesOf(id) {
    const element = document.getElementById(id);
    if (!element) return new Uint8Array(0);
    const text = atob(element.textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  function arrayOf(Type, id) {
    const bytes = bytesOf(id);
    return new Type(bytes.buffer, 0, bytes.byteLength / Type.BYTES_PER_ELEMENT);
  }
  function decodeText(bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (e) {
      return new TextDecoder('windows-1252').decode(bytes);
    }
  }

  const meta = JSON.parse(document.getElementById('q-meta').textContent);
  const data = {
    vertices: arrayOf(Float32Array, 'q-vertices'),
    ends: arrayOf(Uint32Array, 'q-ends'),
    flags: arrayOf(Uint8Array, 'q-flags'),
    tools: arrayOf(Uint16Array, 'q-tools'),
    firstLines: arrayOf(Float64Array, 'q-first-lines'),
    lastLines: arrayOf(Float64Array, 'q-last-lines'),
    merged: arrayOf(Uint32Array, 'q-merged'),
    axes: arrayOf(Float32Array, 'q-axes'),
    originOffsets: meta.fromInc ? arrayOf(Float64Array, 'q-origin-offsets') : null,
    originNumbers: meta.fromInc ? arrayOf(Float64Array, 'q-origin-numbers') : null,
    originTypes: meta.fromInc ? arrayOf(Uint8Array, 'q-origin-types') : null,
  };
  const moveCount = data.ends.length;

  function startOf(m) {
    const previousEnd = m > 0 ? data.ends[m - 1] : -1;
    return data.flags[m] & APART ? previousEnd + 1 : previousEnd;
  }
  function kindOf(m) { return data.flags[m] & 0x0f; }
  function isRapid(m) { return (data.flags[m] & RAPID) !== 0; }
  function vertex(i) { return [data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]]; }

  // ---- program text --------------------------------------------------------
  const text = (function () {
    // A plain text holds every line from line 1 on (meta.text.stored of them);
    // a gzip text is not decoded here yet.
    const plain = meta.text.encoding === 'plain';
    const lines = plain ? decodeText(bytesOf('q-text')).split('\n') : [''];
    lines.pop();  // every stored line ends in '\n'
    const blockLines = plain ? [1] : [];
    const blockCounts = plain ? [lines.length] : [];
    // One row per stored line, and one for each run of lines left out.
    const rowLine = [], rowText = [];
    let next = 1, stored = 0;
    for (let b = 0; b < blockLines.length; ++b) {
      if (blockLines[b] > next) { rowLine.push(-next); rowText.push(blockLines[b] - 1); }
      for (let i = 0; i < blockCounts[b]; ++i) { rowLine.push(blockLines[b] + i); rowText.push(stored++); }
      next = blockLines[b] + blockCounts[b];
    }
    if (meta.text.lines >= next && next > 1) { rowLine.push(-next); rowText.push(meta.text.lines); }
    const rowOfLine = new Map();
    for (let r = 0; r < rowLine.length; ++r) if (rowLine[r] > 0) rowOfLine.set(rowLine[r], r);
    return {
      rows: rowLine.length,
      lineOfRow: (r) => rowLine[r],
      textOfRow: (r) => (rowLine[r] > 0 ? lines[rowText[r]] : null),
      gapEnd: (r) => rowText[r],
      rowOf: (line) => rowOfLine.get(line),
      lineText: (line) => { const r = rowOfLine.get(line); return r === undefined ? null : lines[rowText[r]]; },
    };
  })();

  /// The statement that starts at `line`, its continuation lines joined.
  function statementAt(line) {
    let t = text.lineText(line);
    if (t === null) return null;
    let whole = t;
    for (let l = line + 1; /\$\s*$/.test(t) && !/\$\$/.test(t) && l < line + 50; ++l) {
      t = text.lineText(l);
      if (t === null) break;
      whole += '\n' + t;
    }
    return whole;
  }

  /// The display move whose first line is the last at or before `line`.
  function moveAtLine(line) {
    let lo = 0, hi = moveCount - 1, found = 0;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (data.firstLines[mid] <= line) { found = mid; lo = mid + 1; } else hi = mid - 1;
    }
    return found;
  }

  // ---- scene ----------------------------------------------------------------
  const view = document.getElementById('view');
  const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setClearColor(0xfbfbfb);
  renderer.autoClear = false;
  view.insertBefore(renderer.domElement, view.firstChild);

  const ext = meta.extents || [0, 0, 0, 1, 1, 1];
  const centre = new THREE.Vector3((ext[0] + ext[3]) / 2, (ext[1] + ext[4]) / 2, (ext[2] + ext[5]) / 2);
  const size = Math.max(ext[3] - ext[0], ext[4] - ext[1], ext[5] - ext[2], 1e-6);
  const scene = new THREE.Scene();
  const camera = new THREE.OrthographicCamera(-1, 1, 1, -1, -100 * size, 100 * size);
  camera.up.set(0, 0, 1);
  const controls = new THREE.OrbitControls(camera, renderer.domElement);
  controls.target.copy(centre);
  controls.screenSpacePanning = true;

  const toolGroups = [];  // per tool slot: its feed lines
  const toolVisible = meta.tools.map(() => true);

  function colourOf(slot) { return new THREE.Color((meta.tools[slot] || { colour: '#222222' }).colour); }

  function buildToolpath() {
    const feedBySlot = meta.tools.map(() => []);
    const rapid = [];
    const cyclePoints = [], cycleColours = [];
    for (let m = 0; m < moveCount; ++m) {
      const start = startOf(m), end = data.ends[m];
      const target = isRapid(m) ? rapid : (feedBySlot[data.tools[m]] || (feedBySlot[data.tools[m]] = []));
      for (let i = start; i < end; ++i) {
        target.push(data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]);
        target.push(data.vertices[3 * i + 3], data.vertices[3 * i + 4], data.vertices[3 * i + 5]);
      }
      if (kindOf(m) === KIND.CYCLE_POINT) {
        cyclePoints.push(...vertex(end));
        const c = colourOf(data.tools[m]);
        cycleColours.push(c.r, c.g, c.b);
      }
    }
    feedBySlot.forEach((positions, slot) => {
      const geometry = new THREE.BufferGeometry();
      geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
      const tool = meta.tools[slot] || { colour: '#222222', dash: 0 };
      const material = tool.dash > 0
        ? new THREE.LineDashedMaterial({ color: tool.colour, dashSize: size / (40 * tool.dash), gapSize: size / 120 })
        : new THREE.LineBasicMaterial({ color: tool.colour });
      const lines = new THREE.LineSegments(geometry, material);
      if (tool.dash > 0) lines.computeLineDistances();
      toolGroups[slot] = lines;
      scene.add(lines);
    });
    const rapidGeometry = new THREE.BufferGeometry();
    rapidGeometry.setAttribute('position', new THREE.Float32BufferAttribute(rapid, 3));
    const rapidLines = new THREE.LineSegments(rapidGeometry,
      new THREE.LineDashedMaterial({ color: meta.rapidColour, dashSize: size / 80, gapSize: size / 120 }));
    rapidLines.computeLineDistances();
    scene.add(rapidLines);

    const pointGeometry = new THREE.BufferGeometry();
    pointGeometry.setAttribute('position', new THREE.Float32BufferAttribute(cyclePoints, 3));
    pointGeometry.setAttribute('color', new THREE.Float32BufferAttribute(cycleColours, 3));
    const points = new THREE.Points(pointGeometry, new THREE.PointsMaterial({ size: 7, sizeAttenuation: false, vertexColors: true }));
    scene.add(points);

    // Tool axes on the 5-axis moves, at most a few thousand strokes.
    const withAxis = [];
    for (let m = 0; m < moveCount; ++m) if (data.flags[m] & AXIS) withAxis.push(m);
    const every = Math.max(1, Math.ceil(withAxis.length / MAX_AXIS_STROKES));
    const strokes = [];
    const length = size * 0.06;
    for (let k = 0; k < withAxis.length; k += every) {
      const m = withAxis[k];
      const p = vertex(data.ends[m]);
      strokes.push(p[0], p[1], p[2], p[0] + length * data.axes[3 * m], p[1] + length * data.axes[3 * m + 1],
        p[2] + length * data.axes[3 * m + 2]);
    }
    const axisGeometry = new THREE.BufferGeometry();
    axisGeometry.setAttribute('position', new THREE.Float32BufferAttribute(strokes, 3));
    const axisLines = new THREE.LineSegments(axisGeometry, new THREE.LineBasicMaterial({ color: meta.axisColour }));
    scene.add(axisLines);
    return { rapidLines, axisLines, points };
  }

  function buildGrid() {
    const step = meta.gridStep;
    const positions = [];
    if (step > 0 && meta.extents) {
      const x0 = Math.floor(ext[0] / step) * step, x1 = Math.ceil(ext[3] / step) * step;
      const y0 = Math.floor(ext[1] / step) * step, y1 = Math.ceil(ext[4] / step) * step;
      const z = ext[2];
      for (let x = x0, i = 0; x <= x1 + step / 2 && i < 400; x += step, ++i) positions.push(x, y0, z, x, y1, z);
      for (let y = y0, i = 0; y <= y1 + step / 2 && i < 400; y += step, ++i) positions.push(x0, y, z, x1, y, z);
    }
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
    const grid = new THREE.LineSegments(geometry, new THREE.LineBasicMaterial({ color: 0xe0e0e0 }));
    grid.renderOrder = -1;
    scene.add(grid);
    return grid;
  }

  const grid = buildGrid();
  const drawn = buildToolpath();

  // The current move: a bright line over it and a dot at its end.
  const markGeometry = new THREE.BufferGeometry();
  const mark = new THREE.Line(markGeometry, new THREE.LineBasicMaterial({ color: 0xff6a00, depthTest: false }));
  mark.renderOrder = 10;
  const markDotGeometry = new THREE.BufferGeometry();
  const markDot = new THREE.Points(markDotGeometry,
    new THREE.PointsMaterial({ color: 0xff6a00, size: 11, sizeAttenuation: false, depthTest: false }));
  markDot.renderOrder = 11;
  scene.add(mark, markDot);

  // The axis triad: its own small scene, turned with the camera.
  const triadScene = new THREE.Scene();
  triadScene.add(new THREE.AxesHelper(1));
  const triadCamera = new THREE.OrthographicCamera(-1.4, 1.4, 1.4, -1.4, -10, 10);
  const TRIAD = 90;

  function resize() {
    const w = view.clientWidth, h = view.clientHeight;
    renderer.setSize(w, h);
    const aspect = w / Math.max(1, h);
    const half = size * 0.75;
    camera.left = -half * aspect; camera.right = half * aspect; camera.top = half; camera.bottom = -half;
    camera.updateProjectionMatrix();
    render();
  }

  function render() {
    const w = view.clientWidth, h = view.clientHeight;
    renderer.setViewport(0, 0, w, h);
    renderer.setScissorTest(false);
    renderer.clear();
    renderer.render(scene, camera);
    triadCamera.position.copy(camera.position).sub(controls.target).normalize().multiplyScalar(5);
    triadCamera.up.copy(camera.up);
    triadCamera.quaternion.copy(camera.quaternion);
    renderer.clearDepth();
    renderer.setScissorTest(true);
    renderer.setScissor(w - TRIAD - 8, 8, TRIAD, TRIAD);
    renderer.setViewport(w - TRIAD - 8, 8, TRIAD, TRIAD);
    renderer.render(triadScene, triadCamera);
    renderer.setScissorTest(false);
    placeTriadLabels(w, h);
    updateScale();
  }

  function placeTriadLabels(w, h) {
    const axes = { x: [1.2, 0, 0], y: [0, 1.2, 0], z: [0, 0, 1.2] };
    for (const name of ['x', 'y', 'z']) {
      const p = new THREE.Vector3(...axes[name]).applyQuaternion(camera.quaternion.clone().invert());
      const label = document.getElementById('triad-' + name);
      label.style.left = (w - TRIAD - 8 + (p.x / 1.4 + 1) / 2 * TRIAD - 4) + 'px';
      label.style.top = (h - 8 - TRIAD + (1 - (p.y / 1.4 + 1) / 2) * TRIAD - 8) + 'px';
    }
  }

  function updateScale() {
    const step = meta.gridStep;
    const pixelsPerUnit = view.clientHeight * camera.zoom / (camera.top - camera.bottom);
    const text = document.getElementById('scale-text');
    const bar = document.getElementById('scale-bar');
    if (!(step > 0)) { text.textContent = ''; bar.style.width = '0'; return; }
    // The bar shows a round length near 100 pixels; the grid keeps its step.
    let length = step;
    while (length * pixelsPerUnit > 220) length /= 10;
    while (length * pixelsPerUnit < 40) length *= 10;
    bar.style.width = Math.round(length * pixelsPerUnit) + 'px';
    text.textContent = 'scale ' + (+length.toPrecision(6)) + ' ' + meta.units + ', grid ' + step + ' ' + meta.units;
  }

  const VIEWS = {
    top: [0, -1e-4, 1], front: [0, -1, 0], side: [1, 0, 0], iso: [1, -1, 1],
  };
  function setView(name) {
    const d = new THREE.Vector3(...VIEWS[name]).normalize().multiplyScalar(size * 4);
    controls.target.copy(centre);
    camera.position.copy(centre).add(d);
    camera.zoom = 1;
    camera.updateProjectionMatrix();
    controls.update();
    render();
  }

  controls.addEventListener('change', render);

  // ---- the current move ------------------------------------------------------
  let current = -1;
  const slider = document.getElementById('step');
  slider.max = String(Math.max(0, moveCount - 1));

  function format(v) { return (+v.toFixed(4)).toString(); }
  function point(p) { return '(' + p.map(format).join(', ') + ')'; }

  function describe(m) {
    const info = document.getElementById('info');
    info.textContent = '';
    const add = (tag, className, content) => {
      const e = document.createElement(tag);
      if (className) e.className = className;
      e.textContent = content;
      info.appendChild(e);
      return e;
    };
    const first = data.firstLines[m], last = data.lastLines[m];
    const tool = meta.tools[data.tools[m]];
    const kind = KIND_NAMES[kindOf(m)] || 'move';
    add('div', 'head', 'Move ' + (m + 1) + ' of ' + moveCount + ': ' + (isRapid(m) && kindOf(m) !== KIND.RAPID ? 'rapid ' : '') +
      kind + (tool ? ', tool ' + tool.number : ''));
    add('div', 'line', 'APT line ' + first + (data.merged[m] > 1 ? ' (with ' + (data.merged[m] - 1) +
      ' more moves merged, to line ' + last + ')' : ''));
    const statement = statementAt(first);
    add('div', 'statement', statement === null ? '(this line is not in the abridged text)' : statement);
    const s = startOf(m), e = data.ends[m];
    add('div', 'where', 'from ' + point(vertex(s)) + ' to ' + point(vertex(e)));
    // A cycle point's hole is the display move after it.
    const hole = kindOf(m) === KIND.HOLE ? m : kindOf(m) === KIND.CYCLE_POINT && m + 1 < moveCount &&
      kindOf(m + 1) === KIND.HOLE ? m + 1 : -1;
    if (hole >= 0) {
      const a = vertex(startOf(hole)), b = vertex(data.ends[hole]);
      add('div', 'depth', 'hole depth ' + format(Math.hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2])) + ' ' + meta.units +
        ', bottom at ' + point(b));
    }
    if (data.flags[m] & AXIS) add('div', 'axis', 'tool axis ' + point([data.axes[3 * m], data.axes[3 * m + 1], data.axes[3 * m + 2]]));
    if (meta.fromInc) {
      const number = data.originNumbers[m];
      if (number > 0) {
        const code = data.originTypes[m];
        const offset = data.originOffsets[m];
        add('div', 'record', 'INC record ' + number + ' at byte ' + offset + ', type ' + code + ' (' +
          (meta.recordTypes[code] || 'unknown') + ')');
        add('div', 'hint', 'incdump --offset ' + offset + ' ' + meta.file);
      } else {
        add('div', 'record', 'INC record: none (written by the opening or closing of the program)');
      }
    }
  }

  function select(m, scrollText) {
    if (moveCount === 0) return;
    m = Math.max(0, Math.min(moveCount - 1, m));
    current = m;
    slider.value = String(m);
    document.getElementById('step-text').textContent = 'move ' + (m + 1) + ' of ' + moveCount;
    const positions = [];
    for (let i = startOf(m); i <= data.ends[m]; ++i) positions.push(...vertex(i));
    markGeometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
    markDotGeometry.setAttribute('position', new THREE.Float32BufferAttribute(vertex(data.ends[m]), 3));
    describe(m);
    if (scrollText !== false) scrollToLine(data.firstLines[m]);
    renderRows();
    render();
  }

  // ---- picking ---------------------------------------------------------------
  function visible(m) {
    if (isRapid(m)) return drawn.rapidLines.visible;
    return toolVisible[data.tools[m]] !== false;
  }

  function screenOf(i, w, h) {
    const v = new THREE.Vector3(data.vertices[3 * i], data.vertices[3 * i + 1], data.vertices[3 * i + 2]).project(camera);
    return [(v.x + 1) / 2 * w, (1 - v.y) / 2 * h];
  }

  function pick(x, y) {
    const w = view.clientWidth, h = view.clientHeight;
    const count = data.vertices.length / 3;
    const sx = new Float32Array(count), sy = new Float32Array(count);
    const e = camera.projectionMatrix.clone().multiply(camera.matrixWorldInverse).elements;
    for (let i = 0; i < count; ++i) {
      const px = data.vertices[3 * i], py = data.vertices[3 * i + 1], pz = data.vertices[3 * i + 2];
      const cw = e[3] * px + e[7] * py + e[11] * pz + e[15];
      sx[i] = ((e[0] * px + e[4] * py + e[8] * pz + e[12]) / cw + 1) / 2 * w;
      sy[i] = (1 - (e[1] * px + e[5] * py + e[9] * pz + e[13]) / cw) / 2 * h;
    }
    let best = -1, bestDistance = 8;
    for (let m = 0; m < moveCount; ++m) {
      if (!visible(m)) continue;
      const s = startOf(m), end = data.ends[m];
      for (let i = s; i <= end; ++i) {
        const j = i < end ? i + 1 : i;
        const dx = sx[j] - sx[i], dy = sy[j] - sy[i];
        const l2 = dx * dx + dy * dy;
        let t = l2 > 0 ? ((x - sx[i]) * dx + (y - sy[i]) * dy) / l2 : 0;
        t = Math.max(0, Math.min(1, t));
        const d = Math.hypot(x - (sx[i] + t * dx), y - (sy[i] + t * dy));
        if (d <= bestDistance) { bestDistance = d; best = m; }
      }
    }
    return best;
  }

  let down = null;
  renderer.domElement.addEventListener('pointerdown', (event) => { down = [event.clientX, event.clientY]; });
  renderer.domElement.addEventListener('pointerup', (event) => {
    if (!down || Math.hypot(event.clientX - down[0], event.clientY - down[1]) > 4) return;
    const r = renderer.domElement.getBoundingClientRect();
    const m = pick(event.clientX - r.left, event.clientY - r.top);
    if (m >= 0) select(m);
  });

  // ---- program text ------------------------------------------------------------
  const textBox = document.getElementById('text');
  const rowsBox = document.getElementById('text-rows');
  document.getElementById('text-spacer').style.height = (text.rows * ROW_HEIGHT) + 'px';
  let ownScroll = false;

  function scrollToLine(line) {
    const r = text.rowOf(line);
    if (r === undefined) return;
    const top = r * ROW_HEIGHT - textBox.clientHeight / 3;
    if (Math.abs(textBox.scrollTop - top) < 1) return;
    ownScroll = true;
    textBox.scrollTop = Math.max(0, top);
  }

  function renderRows() {
    const first = Math.max(0, Math.floor(textBox.scrollTop / ROW_HEIGHT) - 10);
    const last = Math.min(text.rows, first + Math.ceil(textBox.clientHeight / ROW_HEIGHT) + 20);
    rowsBox.style.top = (first * ROW_HEIGHT) + 'px';
    rowsBox.textContent = '';
    const lo = current >= 0 ? data.firstLines[current] : -1;
    let hi = current >= 0 ? data.lastLines[current] : -1;
    if (current >= 0) {  // the continuation lines of the last statement too
      for (let l = hi, t = text.lineText(l); t !== null && /\$\s*$/.test(t) && !/\$\$/.test(t); t = text.lineText(++l)) hi = l + 1;
    }
    for (let r = first; r < last; ++r) {
      const row = document.createElement('div');
      const line = text.lineOfRow(r);
      if (line < 0) {
        row.className = 'row gap';
        row.textContent = '... lines ' + (-line) + ' to ' + text.gapEnd(r) + ' are not included ...';
      } else {
        row.className = line >= lo && line <= hi ? 'row current' : 'row';
        row.dataset.line = String(line);
        const no = document.createElement('span');
        no.className = 'no';
        no.textContent = String(line);
        row.appendChild(no);
        row.appendChild(document.createTextNode(text.textOfRow(r)));
      }
      rowsBox.appendChild(row);
    }
  }

  textBox.addEventListener('scroll', () => {
    if (ownScroll) { ownScroll = false; renderRows(); return; }
    // Scrolling the text marks the move at the line a third down the panel.
    const r = Math.min(text.rows - 1, Math.floor((textBox.scrollTop + textBox.clientHeight / 3) / ROW_HEIGHT));
    let line = -1;
    for (let k = r; k >= 0 && line < 0; --k) line = text.lineOfRow(k);
    if (line > 0 && moveCount > 0) select(moveAtLine(line), false);
    else renderRows();
  });
  rowsBox.addEventListener('click', (event) => {
    const row = event.target.closest('.row');
    if (row && row.dataset.line) select(moveAtLine(+row.dataset.line), false);
  });

  // ---- legend and switches -------------------------------------------------------
  function buildLegend() {
    const box = document.getElementById('legend');
    for (const line of meta.legend) {
      const e = document.createElement('div');
      e.className = line.kind;
      if (line.colour) {
        const swatch = document.createElement('span');
        swatch.className = 'swatch' + (line.rapid ? ' rapid' : '');
        swatch.style.borderTopColor = line.colour;
        e.appendChild(swatch);
      }
      e.appendChild(document.createTextNode(line.text));
      box.appendChild(e);
    }
    const tools = document.getElementById('tools');
    meta.tools.forEach((tool, slot) => {
      const label = document.createElement('label');
      const box2 = document.createElement('input');
      box2.type = 'checkbox';
      box2.checked = true;
      box2.dataset.tool = String(tool.number);
      box2.addEventListener('change', () => {
        toolVisible[slot] = box2.checked;
        if (toolGroups[slot]) toolGroups[slot].visible = box2.checked;
        render();
      });
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.borderTopColor = tool.colour;
      label.append(box2, swatch, document.createTextNode('T' + tool.number));
      tools.appendChild(label);
    });
    document.getElementById('licence').textContent = document.getElementById('licence-three').textContent;
    const head = document.getElementById('text-head');
    head.textContent = meta.text.whole && !meta.text.cutFrom
      ? meta.file + ': ' + meta.text.lines + ' lines'
      : meta.file + ': ' + meta.text.lines + ' lines, abridged: the statements of the display moves' +
        (meta.text.cutFrom ? ', up to line ' + (meta.text.cutFrom - 1) : '') + ' and the other statements while room lasted';
    const notice = [];
    if (meta.thinned) notice.push(moveCount + ' display moves for ' + meta.inputMoves + ' moves: ' + meta.thinning);
    if (meta.problem) notice.push('The conversion stopped early: ' + meta.problem);
    document.getElementById('notice').textContent = notice.join('\n');
  }

  function toggle(id, object) {
    const box = document.getElementById(id);
    box.addEventListener('change', () => { object.visible = box.checked; render(); });
  }
  toggle('show-rapids', drawn.rapidLines);
  toggle('show-axes', drawn.axisLines);
  toggle('show-grid', grid);
  document.querySelectorAll('[data-view]').forEach((b) => b.addEventListener('click', () => setView(b.dataset.view)));
  slider.addEventListener('input', () => select(+slider.value));
  document.getElementById('step-back').addEventListener('click', () => select(current - 1));
  document.getElementById('step-on').addEventListener('click', () => select(current + 1));

  window.addEventListener('keydown', (event) => {
    if (event.target instanceof HTMLInputElement && event.target.type !== 'range' && event.target.type !== 'checkbox') return;
    const keys = {
      ArrowRight: () => select(current + 1), ArrowLeft: () => select(current - 1),
      PageDown: () => select(current + 10), PageUp: () => select(current - 10),
      Home: () => select(0), End: () => select(moveCount - 1),
      1: () => setView('top'), 2: () => setView('front'), 3: () => setView('side'), 4: () => setView('iso'),
      t: () => setView('top'), f: () => setView('front'), s: () => setView('side'), i: () => setView('iso'),
      r: () => { const b = document.getElementById('show-rapids'); b.checked = !b.checked; b.dispatchEvent(new Event('change')); },
    };
    const action = keys[event.key] || keys[event.key.toLowerCase && event.key.toLowerCase()];
    if (!action || event.ctrlKey || event.metaKey || event.altKey) return;
    event.preventDefault();
    event.stopPropagation();
    action();
  }, true);
  window.addEventListener('resize', resize);

  buildLegend();
  resize();
  setView('iso');
  renderRows();

  // For tests and scripts: what the page shows, and where a move is on the screen.
  window.quorlanViewer = {
    moveCount,
    meta,
    selected: () => current,
    select: (m) => select(m),
    setView,
    screenPointOfMove(m) {
      const w = view.clientWidth, h = view.clientHeight;
      const s = startOf(m), e = data.ends[m];
      const a = screenOf(s, w, h), b = screenOf(e === s ? s : s + 1, w, h);
      const r = renderer.domElement.getBoundingClientRect();
      return { x: r.left + (a[0] + b[0]) / 2, y: r.top + (a[1] + b[1]) / 2 };
    },
    lineOfMove: (m) => data.firstLines[m],
  };
})();
