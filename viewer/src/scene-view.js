// The 3D view: camera, orbit/pan, zoom at the cursor, the standard views,
// fit all and fit a box, the grid, the axis triad and the scale bar. It draws
// on demand only: a change asks for one frame; while the view moves the
// toolpath's coarse level is drawn, and the full one once it rests. The
// drawing is kept between frames (preserveDrawingBuffer), so moves can be
// added to the picture without drawing it again (playback).

const REST_AFTER_MS = 180;
const TRIAD = 90;
const VIEWS = { top: [0, -1e-4, 1], front: [0, -1, 0], side: [1, 0, 0], iso: [1, -1, 1] };

function buildGrid(data) {
  const step = data.meta.gridStep;
  const ext = data.extents;
  const positions = [];
  if (step > 0 && ext) {
    const o = data.origin;
    const x0 = Math.floor(ext[0] / step) * step, x1 = Math.ceil(ext[3] / step) * step;
    const y0 = Math.floor(ext[1] / step) * step, y1 = Math.ceil(ext[4] / step) * step;
    const z = ext[2] - o[2];
    for (let x = x0, i = 0; x <= x1 + step / 2 && i < 400; x += step, ++i) positions.push(x - o[0], y0 - o[1], z, x - o[0], y1 - o[1], z);
    for (let y = y0, i = 0; y <= y1 + step / 2 && i < 400; y += step, ++i) positions.push(x0 - o[0], y - o[1], z, x1 - o[0], y - o[1], z);
  }
  // Drawn first and leaving the depth as it was, so that moves in the grid's plane (the part's
  // lowest) are drawn over it, not hidden by it.
  const grid = new THREE.LineSegments(lineGeometry(new Float32Array(positions)),
    new THREE.LineBasicMaterial({ color: 0xe0e0e0, depthWrite: false }));
  grid.renderOrder = -1;
  return grid;
}

function createSceneView(viewElement, data, scene, layer) {
  const size = data.size;
  const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(window.devicePixelRatio || 1);
  renderer.setClearColor(0xfbfbfb);
  renderer.autoClear = false;
  viewElement.insertBefore(renderer.domElement, viewElement.firstChild);

  const grid = buildGrid(data);
  scene.add(grid);
  const camera = new THREE.OrthographicCamera(-1, 1, 1, -1, -100 * size, 100 * size);
  camera.up.set(0, 0, 1);
  const controls = new THREE.OrbitControls(camera, renderer.domElement);
  controls.screenSpacePanning = true;
  controls.enableZoom = false;  // the wheel zooms at the cursor, below

  const triadScene = new THREE.Scene();
  triadScene.add(new THREE.AxesHelper(1));
  const triadCamera = new THREE.OrthographicCamera(-1.4, 1.4, 1.4, -1.4, -10, 10);

  const view = {
    renderer, scene, camera, controls, grid,
    stamp: 0,  // changes whenever what a screen position shows changes
    counts: { full: 0, coarse: 0, added: 0 },
    range: { from: -1, to: Infinity },  // the moves drawn (playback draws up to one)
    afterFrame: () => {},
  };

  let moving = false, movedWhileHeld = false, movingUntil = 0, restTimer = 0;
  let wanted = null;  // null, 'picture' or 'overlay'
  let addTo = null;   // moves to add to the picture: {from, to}

  function width() { return viewElement.clientWidth; }
  function height() { return viewElement.clientHeight; }

  function frame() {
    const what = wanted;
    wanted = null;
    if (what === 'picture') drawPicture(moving || performance.now() < movingUntil ? 'coarse' : 'full');
    else if (addTo) drawAdded();
    addTo = null;
    view.afterFrame();
  }
  function ask(what) {
    if (wanted === null && !addTo) requestAnimationFrame(frame);
    if (what === 'picture' || wanted === null) wanted = what;
  }

  function drawPicture(level) {
    const w = width(), h = height();
    layer.setPixelSize(worldPerPixel());
    layer.show(level, view.range.from, view.range.to);
    renderer.setViewport(0, 0, w, h);
    renderer.setScissorTest(false);
    renderer.clear();
    renderer.render(scene, camera);
    triadCamera.quaternion.copy(camera.quaternion);
    renderer.clearDepth();
    renderer.setScissorTest(true);
    renderer.setScissor(w - TRIAD - 8, 8, TRIAD, TRIAD);
    renderer.setViewport(w - TRIAD - 8, 8, TRIAD, TRIAD);
    renderer.render(triadScene, triadCamera);
    renderer.setScissorTest(false);
    renderer.setViewport(0, 0, w, h);
    placeTriadLabels(w, h);
    updateScale();
    view.counts[level] += 1;
    view.drawnLevel = level;
  }

  /// Draws only the moves from addTo.from (exclusive) to addTo.to over the picture.
  function drawAdded() {
    layer.show(view.drawnLevel || 'full', addTo.from, addTo.to);
    const gridShown = grid.visible;
    grid.visible = false;
    renderer.setViewport(0, 0, width(), height());
    renderer.render(scene, camera);
    grid.visible = gridShown;
    view.counts.added += 1;
  }

  function placeTriadLabels(w, h) {
    const axes = { x: [1.2, 0, 0], y: [0, 1.2, 0], z: [0, 0, 1.2] };
    const inverse = camera.quaternion.clone().invert();
    for (const name of ['x', 'y', 'z']) {
      const p = new THREE.Vector3(...axes[name]).applyQuaternion(inverse);
      const label = document.getElementById('triad-' + name);
      label.style.left = (w - TRIAD - 8 + (p.x / 1.4 + 1) / 2 * TRIAD - 4) + 'px';
      label.style.top = (h - 8 - TRIAD + (1 - (p.y / 1.4 + 1) / 2) * TRIAD - 8) + 'px';
    }
  }

  function worldPerPixel() { return (camera.top - camera.bottom) / camera.zoom / Math.max(1, height()); }

  function updateScale() {
    const step = data.meta.gridStep;
    const units = data.meta.units ? ' ' + data.meta.units : '';
    const text = document.getElementById('scale-text');
    const bar = document.getElementById('scale-bar');
    if (!(step > 0)) { text.textContent = data.meta.units ? '' : 'units not stated'; bar.style.width = '0'; return; }
    const pixelsPerUnit = 1 / worldPerPixel();
    // The bar shows a round length between 40 and 220 pixels; the grid keeps its step.
    let length = step;
    while (length * pixelsPerUnit > 220) length /= 10;
    while (length * pixelsPerUnit < 40) length *= 10;
    bar.style.width = Math.round(length * pixelsPerUnit) + 'px';
    text.textContent = 'scale ' + (+length.toPrecision(6)) + units + ', grid ' + step + units +
      (data.meta.units ? '' : ' (units not stated)');
  }

  function changed() {
    view.stamp += 1;
    ask('picture');
  }
  function movedNow() {
    movingUntil = performance.now() + REST_AFTER_MS;
    clearTimeout(restTimer);
    restTimer = setTimeout(() => { if (!moving) ask('picture'); }, REST_AFTER_MS + 20);
  }
  // A press and release without a move (a click) changes nothing and draws nothing.
  controls.addEventListener('start', () => { moving = true; movedWhileHeld = false; });
  controls.addEventListener('change', () => { movedWhileHeld = true; movedNow(); changed(); });
  controls.addEventListener('end', () => { moving = false; if (movedWhileHeld) movedNow(); });

  /// A screen position (CSS pixels in the view) as a point of the drawing on the target's depth.
  function unproject(x, y) {
    const depth = controls.target.clone().project(camera).z;
    return new THREE.Vector3(x / width() * 2 - 1, 1 - y / height() * 2, depth).unproject(camera);
  }

  renderer.domElement.addEventListener('wheel', (event) => {
    event.preventDefault();
    const r = renderer.domElement.getBoundingClientRect();
    const x = event.clientX - r.left, y = event.clientY - r.top;
    const lines = event.deltaMode === 1 ? 16 : event.deltaMode === 2 ? height() : 1;
    const factor = Math.pow(0.998, event.deltaY * lines);
    const before = unproject(x, y);
    camera.zoom = Math.max(1e-4, Math.min(1e7, camera.zoom * factor));
    camera.updateProjectionMatrix();
    const shift = before.sub(unproject(x, y));
    camera.position.add(shift);
    controls.target.add(shift);
    controls.update();  // tells 'change'
  }, { passive: false });

  /// Space taken by the toolbar and the notes over the picture, kept free when fitting.
  function margins() {
    const toolbar = document.getElementById('toolbar');
    return { top: (toolbar ? toolbar.offsetHeight + 14 : 10), bottom: 36, left: 14, right: 14 };
  }

  /// Makes the box (corners in drawing coordinates) fill the free part of the view.
  function fitBox(lo, hi) {
    camera.updateMatrixWorld();
    const inverse = camera.matrixWorldInverse;
    const min = [Infinity, Infinity], max = [-Infinity, -Infinity];
    for (let c = 0; c < 8; ++c) {
      const p = new THREE.Vector3(c & 1 ? hi[0] : lo[0], c & 2 ? hi[1] : lo[1], c & 4 ? hi[2] : lo[2]).applyMatrix4(inverse);
      min[0] = Math.min(min[0], p.x); max[0] = Math.max(max[0], p.x);
      min[1] = Math.min(min[1], p.y); max[1] = Math.max(max[1], p.y);
    }
    const m = margins();
    const w = Math.max(1, width() - m.left - m.right), h = Math.max(1, height() - m.top - m.bottom);
    const boxW = Math.max(max[0] - min[0], size * 1e-6), boxH = Math.max(max[1] - min[1], size * 1e-6);
    const unitsPerPixelAtZoom1 = (camera.top - camera.bottom) / height();
    camera.zoom = Math.min(w / boxW, h / boxH) * unitsPerPixelAtZoom1;
    camera.updateProjectionMatrix();
    // Put the box's middle at the middle of the free part of the view.
    const perPixel = worldPerPixel();
    const cx = (min[0] + max[0]) / 2 - ((m.left - m.right) / 2) * perPixel;
    const cy = (min[1] + max[1]) / 2 + ((m.top - m.bottom) / 2) * perPixel;
    const centre = new THREE.Vector3(cx, cy, new THREE.Vector3(...lo.map((v, i) => (v + hi[i]) / 2))
      .applyMatrix4(inverse).z).applyMatrix4(camera.matrixWorld);
    const offset = camera.position.clone().sub(controls.target);
    controls.target.copy(centre);
    camera.position.copy(centre).add(offset);
    controls.update();
    changed();
  }

  function extentsBox() {
    const e = data.extents, o = data.origin;
    return e ? [[e[0] - o[0], e[1] - o[1], e[2] - o[2]], [e[3] - o[0], e[4] - o[1], e[5] - o[2]]]
      : [[-size / 2, -size / 2, -size / 2], [size / 2, size / 2, size / 2]];
  }

  Object.assign(view, {
    width, height, unproject, fitBox, worldPerPixel,
    redraw: () => ask('picture'),
    askOverlay: () => ask('overlay'),
    /// Adds the moves after `from` up to `to` to the picture without drawing it again.
    add(from, to) {
      if (wanted === 'picture') return;
      if (!addTo) { addTo = { from, to }; if (wanted === null) requestAnimationFrame(frame); } else addTo.to = to;
    },
    fitAll() { const [lo, hi] = extentsBox(); fitBox(lo, hi); },
    setView(name) {
      const d = new THREE.Vector3(...VIEWS[name]).normalize().multiplyScalar(size * 4);
      camera.position.copy(controls.target).add(d);
      camera.lookAt(controls.target);
      controls.update();
      view.fitAll();
    },
    /// Drawing coordinates to CSS pixels in the view; with a matrix from projector() for many points.
    projector() {
      camera.updateMatrixWorld();
      const e = camera.projectionMatrix.clone().multiply(camera.matrixWorldInverse).elements;
      const w = width(), h = height();
      return (x, y, z) => {
        const cw = e[3] * x + e[7] * y + e[11] * z + e[15];
        return [((e[0] * x + e[4] * y + e[8] * z + e[12]) / cw + 1) / 2 * w,
          (1 - (e[1] * x + e[5] * y + e[9] * z + e[13]) / cw) / 2 * h];
      };
    },
    resize() {
      const w = width(), h = height();
      renderer.setSize(w, h);
      const aspect = w / Math.max(1, h);
      const half = size * 0.75;
      camera.left = -half * aspect; camera.right = half * aspect; camera.top = half; camera.bottom = -half;
      camera.updateProjectionMatrix();
      changed();
    },
  });
  return view;
}
