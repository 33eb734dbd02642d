// Measuring: with the mode on, a click takes the nearest point on a shown
// move; two points give their distance and its parts along X, Y and Z.

function createMeasure(data, onChange) {
  const units = data.meta.units ? ' ' + data.meta.units : '';
  let on = false;
  let points = [];  // drawing coordinates

  function resultText() {
    if (!on) return '';
    if (points.length === 0) return 'measure: click the first point';
    if (points.length === 1) return 'measure: from ' + formatPoint(data.toFile(points[0])) + ', click the second point';
    const [a, b] = points;
    const d = [b[0] - a[0], b[1] - a[1], b[2] - a[2]];
    return 'distance ' + formatNumber(Math.hypot(...d)) + units + ' (dx ' + formatNumber(d[0]) + ', dy ' +
      formatNumber(d[1]) + ', dz ' + formatNumber(d[2]) + ') from ' + formatPoint(data.toFile(a)) + ' to ' +
      formatPoint(data.toFile(b));
  }

  const measure = {
    active: () => on,
    setActive(value) {
      on = value;
      points = [];
      onChange();
    },
    /// A point picked on a move; a third point starts a new measurement.
    take(point) {
      if (points.length === 2) points = [];
      points.push(point);
      onChange();
    },
    text: resultText,
    /// What the overlay draws.
    drawing() {
      if (!on || points.length === 0) return null;
      const label = points.length === 2 ? formatNumber(Math.hypot(points[1][0] - points[0][0],
        points[1][1] - points[0][1], points[1][2] - points[0][2])) + units : '';
      return { points, label };
    },
  };
  return measure;
}
