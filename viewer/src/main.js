// The interactive page of quorlan-preview: the display moves in 3D beside the
// program text, the legend, the current move with its machine state,
// playback, measuring and colourings. Everything it shows comes from the data
// elements the program wrote into the page; texts from the input are only
// ever set as text, never as markup.

const SPEEDS = [1, 5, 25, 100, 500, 2500, 10000];
const CLICK_SLOP = 4;

async function startViewer() {
  const data = readPageData();
  const meta = data.meta;
  const text = await loadProgramText(meta);
  const viewElement = document.getElementById('view');
  const scene = new THREE.Scene();
  const layer = createToolpathLayer(data, scene);
  const view = createSceneView(viewElement, data, scene, layer);
  const overlay = createOverlay(viewElement, data, view);
  const picker = createPicker(data, view);
  const panels = createMovePanels(data, text);
  const colouring = createColouring(data);

  const shown = { rapids: true, tools: meta.tools.map(() => true), upTo: false, cutter: false };
  let current = -1, drawnUpTo = -1, colourMode = 'tool';
  const toolShown = (m) => shown.tools[data.tools[m]] !== false;
  const inPath = (m) => toolShown(m) && (!data.isRapid(m) || shown.rapids);
  const pickable = (m) => inPath(m) && (!shown.upTo || m <= current);
  const byId = (id) => document.getElementById(id);
  const slider = byId('step');
  slider.max = String(Math.max(0, data.moveCount - 1));

  /// The shown move `count` shown moves after (or, negative, before) m; m itself when there is none.
  function nextShown(m, count) {
    const direction = count < 0 ? -1 : 1;
    let found = m;
    for (let k = m + direction, left = Math.abs(count); k >= 0 && k < data.moveCount && left > 0; k += direction) {
      if (inPath(k)) { found = k; --left; }
    }
    return found;
  }

  const measure = createMeasure(data, () => {
    byId('measure-text').textContent = measure.text();
    byId('measure').classList.toggle('on', measure.active());
    view.askOverlay();
  });
  const textPanel = createTextPanel(text, (line) => select(data.moveAtLine(line), { scrollText: false }));
  text.onDecoded = () => {
    if (current >= 0) panels.show(current);
    textPanel.render();
  };
  const cutterShapes = new Map();
  function cutterShape(m) {
    const slot = data.tools[m];
    if (!cutterShapes.has(slot)) {
      const tool = meta.tools[slot];
      cutterShapes.set(slot, cutterProfile(tool && tool.cutter, data.size / 25));
    }
    return cutterShapes.get(slot);
  }
  view.afterFrame = () => {
    overlay.draw({ move: current, cutter: shown.cutter && current >= 0 ? cutterShape(current) : null, measure: measure.drawing() });
    if (view.drawnLevel === 'full' && window.requestIdleCallback) requestIdleCallback(() => picker.prepare());
  };

  function rebuild() {
    layer.build(inPath, toolShown, colouring.modes[colourMode].rgb);
    drawnUpTo = current;
    view.redraw();
  }

  /// With the path drawn up to the current move: add the moves stepped over, or draw again.
  function followRange() {
    view.range = { from: -1, to: shown.upTo ? Math.max(current, 0) : Infinity };
    if (!shown.upTo) return;
    if (current > drawnUpTo && drawnUpTo >= 0) view.add(drawnUpTo, current);
    else if (current !== drawnUpTo) view.redraw();
    drawnUpTo = current;
  }

  function select(m, how) {
    if (data.moveCount === 0) return;
    current = Math.max(0, Math.min(data.moveCount - 1, m));
    slider.value = String(current);
    byId('step-text').textContent = 'move ' + (current + 1) + ' of ' + data.moveCount;
    panels.show(current);
    textPanel.mark(data.firstLines[current], text.statementEnd(data.lastLines[current]), !how || how.scrollText !== false);
    followRange();
    view.askOverlay();
  }
  const step = (count) => select(current < 0 ? nextShown(-1, 1) : nextShown(current, count));

  function zoomToMove() {
    if (current < 0) return;
    const lo = [Infinity, Infinity, Infinity], hi = [-Infinity, -Infinity, -Infinity];
    for (let i = data.startOf(current); i <= data.ends[current]; ++i) {
      data.localVertex(i).forEach((v, c) => { lo[c] = Math.min(lo[c], v); hi[c] = Math.max(hi[c], v); });
    }
    // A margin around it, and at least a fortieth of the part, so a tiny move keeps its surroundings.
    const least = data.size / 40;
    for (let c = 0; c < 3; ++c) {
      const grow = Math.max(0.15 * (hi[c] - lo[c]), (least - (hi[c] - lo[c])) / 2);
      lo[c] -= grow;
      hi[c] += grow;
    }
    view.fitBox(lo, hi);
  }

  // ---- the toolbar -------------------------------------------------------------
  function setShown(id, apply) {
    const box = byId(id);
    box.addEventListener('change', () => apply(box.checked));
  }
  setShown('show-rapids', (on) => { shown.rapids = on; rebuild(); });
  setShown('show-axes', (on) => { layer.axesShown = on; view.redraw(); });
  setShown('show-grid', (on) => { view.grid.visible = on; view.redraw(); });
  setShown('up-to-move', (on) => { shown.upTo = on; drawnUpTo = -2; followRange(); view.redraw(); });
  setShown('show-cutter', (on) => { shown.cutter = on; view.askOverlay(); });
  const toggle = (id) => { const box = byId(id); box.checked = !box.checked; box.dispatchEvent(new Event('change')); };
  const turnOn = (id) => { if (!byId(id).checked) toggle(id); };

  const colourBy = byId('colour-by');
  for (const name of colouring.names) {
    const option = document.createElement('option');
    option.value = name;
    option.textContent = colouring.modes[name].label;
    colourBy.appendChild(option);
  }
  colourBy.addEventListener('change', () => {
    colourMode = colourBy.value;
    showColourKey(colouring.modes[colourMode]);
    rebuild();
  });

  const playback = createPlayback(nextShown, select, () => current, (playing) => {
    byId('play').textContent = playing ? 'Pause' : 'Play';
    if (playing) { turnOn('up-to-move'); turnOn('show-cutter'); }
  });
  const speed = byId('speed');
  for (const s of SPEEDS) {
    const option = document.createElement('option');
    option.value = String(s);
    option.textContent = s + ' moves/s';
    speed.appendChild(option);
  }
  speed.value = String(playback.speed());
  speed.addEventListener('change', () => playback.setSpeed(+speed.value));
  byId('play').addEventListener('click', () => playback.toggle());
  byId('measure').addEventListener('click', () => measure.setActive(!measure.active()));

  document.querySelectorAll('[data-view]').forEach((b) => b.addEventListener('click', () => view.setView(b.dataset.view)));
  byId('fit-all').addEventListener('click', () => view.fitAll());
  byId('zoom-move').addEventListener('click', zoomToMove);
  slider.addEventListener('input', () => {
    const m = +slider.value;
    select(inPath(m) ? m : nextShown(m, 1) !== m ? nextShown(m, 1) : nextShown(m, -1));
  });
  byId('step-back').addEventListener('click', () => step(-1));
  byId('step-on').addEventListener('click', () => step(1));

  function goTo(id, toMove) {
    const input = byId(id);
    const go = () => {
      const n = Number(input.value.trim());
      const m = Number.isInteger(n) && n >= 1 ? toMove(n) : -1;
      input.classList.toggle('bad', m < 0);
      if (m >= 0) select(m);
    };
    input.addEventListener('keydown', (event) => { if (event.key === 'Enter') { event.preventDefault(); go(); } });
    input.addEventListener('change', go);
  }
  goTo('goto-move', (n) => (n <= data.moveCount ? n - 1 : -1));
  goTo('goto-line', (n) => (n <= text.totalLines && data.moveCount > 0 ? data.moveAtLine(n) : -1));

  // ---- clicks on the picture -----------------------------------------------------
  let down = null;
  const canvas = view.renderer.domElement;
  canvas.addEventListener('pointerdown', (event) => { down = [event.clientX, event.clientY]; });
  canvas.addEventListener('pointerup', (event) => {
    if (!down || Math.hypot(event.clientX - down[0], event.clientY - down[1]) > CLICK_SLOP) return;
    const r = canvas.getBoundingClientRect();
    const hit = picker.pick(event.clientX - r.left, event.clientY - r.top, pickable);
    if (!hit) return;
    if (measure.active()) measure.take(hit.snapped);
    else select(hit.move);
  });

  // ---- keys ----------------------------------------------------------------------------
  const keys = {
    ArrowRight: () => step(1), ArrowLeft: () => step(-1), PageDown: () => step(10), PageUp: () => step(-10),
    Home: () => select(nextShown(-1, 1)), End: () => select(nextShown(data.moveCount, -1)),
    1: () => view.setView('top'), 2: () => view.setView('front'), 3: () => view.setView('side'), 4: () => view.setView('iso'),
    t: () => view.setView('top'), f: () => view.setView('front'), s: () => view.setView('side'), i: () => view.setView('iso'),
    a: () => view.fitAll(), z: zoomToMove, r: () => toggle('show-rapids'), ' ': () => playback.toggle(),
    m: () => measure.setActive(!measure.active()), Escape: () => measure.setActive(false),
    g: () => byId('goto-move').focus(),
  };
  window.addEventListener('keydown', (event) => {
    const target = event.target;
    if ((target instanceof HTMLInputElement && target.type !== 'range' && target.type !== 'checkbox') ||
      target instanceof HTMLSelectElement) return;
    const action = keys[event.key] || keys[event.key.toLowerCase && event.key.toLowerCase()];
    if (!action || event.ctrlKey || event.metaKey || event.altKey) return;
    event.preventDefault();
    event.stopPropagation();
    action();
  }, true);
  window.addEventListener('resize', () => view.resize());

  buildLegend(data, text, (slot, on) => { shown.tools[slot] = on; rebuild(); });
  showColourKey(colouring.modes[colourMode]);
  layer.build(inPath, toolShown, colouring.modes[colourMode].rgb);
  view.resize();
  view.setView('iso');
  textPanel.render();

  // For tests and scripts: what the page shows, and where a move is on the screen.
  window.quorlanViewer = {
    moveCount: data.moveCount,
    meta,
    selected: () => current,
    select: (m) => select(m),
    setView: (name) => view.setView(name),
    lineOfMove: (m) => data.firstLines[m],
    drawCounts: () => Object.assign({}, view.counts),
    segmentCounts: () => layer.segmentCounts(),
    playing: () => playback.playing(),
    /// A point on move m in page coordinates: the middle of its first segment, or its 'start' or 'end'.
    screenPointOfMove(m, at) {
      const project = view.projector();
      const s = data.startOf(m), e = data.ends[m];
      const first = at === 'end' ? e : s, second = at === 'end' || at === 'start' || e === s ? first : s + 1;
      const a = project(...data.localVertex(first)), b = project(...data.localVertex(second));
      const r = canvas.getBoundingClientRect();
      return { x: r.left + (a[0] + b[0]) / 2, y: r.top + (a[1] + b[1]) / 2 };
    },
  };
}

startViewer().catch((error) => {
  const info = document.getElementById('info');
  info.textContent = 'This page cannot be shown: ' + error.message;
  info.className = 'failed';
  throw error;
});
