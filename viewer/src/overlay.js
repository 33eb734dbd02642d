// The layer over the picture: the current move in orange with a dot at its
// end, an arc's centre and radii, the cutter at the tool's tip and a
// measurement. It is a 2D canvas drawn from the camera's projection, so it is
// never culled, costs a few hundred points to draw, and leaves the toolpath's
// picture below it as it is.

const MARK_COLOUR = '#ff6a00';
const CUTTER_STROKE = '#007a7a';
const CUTTER_FILL = 'rgba(0, 122, 122, 0.2)';
const MEASURE_COLOUR = '#111111';

function createOverlay(viewElement, data, sceneView) {
  const canvas = document.createElement('canvas');
  canvas.id = 'overlay';
  viewElement.insertBefore(canvas, sceneView.renderer.domElement.nextSibling);
  const context = canvas.getContext('2d');

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = sceneView.width(), h = sceneView.height();
    if (canvas.width !== Math.round(w * ratio) || canvas.height !== Math.round(h * ratio)) {
      canvas.width = Math.round(w * ratio);
      canvas.height = Math.round(h * ratio);
      canvas.style.width = w + 'px';
      canvas.style.height = h + 'px';
    }
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, w, h);
  }

  function polyline(points) {
    context.beginPath();
    points.forEach((p, k) => (k === 0 ? context.moveTo(p[0], p[1]) : context.lineTo(p[0], p[1])));
  }

  function drawMove(m, project) {
    const s = data.startOf(m), e = data.ends[m];
    const points = [];
    for (let i = s; i <= e; ++i) points.push(project(...data.localVertex(i)));
    context.lineWidth = 3;
    context.lineJoin = 'round';
    context.strokeStyle = MARK_COLOUR;
    polyline(points);
    context.stroke();
    const end = points[points.length - 1];
    context.fillStyle = MARK_COLOUR;
    context.beginPath();
    context.arc(end[0], end[1], 5.5, 0, 2 * Math.PI);
    context.fill();
  }

  function drawArcCentre(m, project) {
    const arc = data.arcOf(m);
    if (!arc) return;
    const o = data.origin;
    const c = project(arc.centre[0] - o[0], arc.centre[1] - o[1], arc.centre[2] - o[2]);
    const a = project(...data.localVertex(data.startOf(m))), b = project(...data.localVertex(data.ends[m]));
    context.lineWidth = 1;
    context.strokeStyle = MARK_COLOUR;
    context.setLineDash([4, 3]);
    polyline([a, c, b]);
    context.stroke();
    context.setLineDash([]);
    context.beginPath();
    context.moveTo(c[0] - 6, c[1]); context.lineTo(c[0] + 6, c[1]);
    context.moveTo(c[0], c[1] - 6); context.lineTo(c[0], c[1] + 6);
    context.lineWidth = 2;
    context.stroke();
  }

  function drawCutter(m, project, shape) {
    const tip = data.localVertex(data.ends[m]);
    const outline = cutterOutline(shape, tip, data.axisOf(m) || [0, 0, 1], project);
    context.fillStyle = CUTTER_FILL;
    context.strokeStyle = CUTTER_STROKE;
    context.lineWidth = 1.5;
    context.setLineDash(shape.assumed ? [5, 3] : []);
    polyline(outline.hull);
    context.closePath();
    context.fill();
    context.stroke();
    context.lineWidth = 1;
    for (const ring of outline.rings) {
      polyline(ring);
      context.closePath();
      context.stroke();
    }
    context.setLineDash([]);
  }

  function drawMeasure(measure, project) {
    const points = measure.points.map((p) => project(...p));
    context.strokeStyle = MEASURE_COLOUR;
    context.lineWidth = 1.5;
    if (points.length === 2) {
      polyline(points);
      context.stroke();
      const label = measure.label;
      const x = (points[0][0] + points[1][0]) / 2 + 8, y = (points[0][1] + points[1][1]) / 2 - 8;
      context.font = '12px system-ui, sans-serif';
      context.lineWidth = 4;
      context.strokeStyle = 'rgba(255, 255, 255, 0.9)';
      context.strokeText(label, x, y);
      context.fillStyle = MEASURE_COLOUR;
      context.fillText(label, x, y);
      context.strokeStyle = MEASURE_COLOUR;
      context.lineWidth = 1.5;
    }
    for (const p of points) {
      context.fillStyle = '#ffffff';
      context.beginPath();
      context.arc(p[0], p[1], 4.5, 0, 2 * Math.PI);
      context.fill();
      context.stroke();
    }
  }

  return {
    canvas,
    /// state: {move, cutter (a cutter shape or null), measure ({points, label} or null)}
    draw(state) {
      fitCanvas();
      const project = sceneView.projector();
      if (state.move >= 0) {
        if (state.cutter) drawCutter(state.move, project, state.cutter);
        drawMove(state.move, project);
        drawArcCentre(state.move, project);
      }
      if (state.measure && state.measure.points.length > 0) drawMeasure(state.measure, project);
    },
  };
}
