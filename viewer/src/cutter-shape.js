// The cutter as the page draws it at the tool's tip: a solid of revolution
// about the tool axis, from its CUTTER/ diameter, corner radius and height
// (flat, bull-nose or ball end). Its profile widens from the tip upwards, so
// the solid is convex and its outline on the screen is the convex hull of its
// projected rings.

const RING_POINTS = 40;
const CORNER_STEPS = 8;

/// Radius against height above the tip; `assumed` when the file states no diameter.
function cutterProfile(cutter, nominalDiameter) {
  const stated = cutter && Number.isFinite(cutter.diameter) && cutter.diameter > 0;
  const diameter = stated ? cutter.diameter : nominalDiameter;
  const r = diameter / 2;
  const corner = stated && Number.isFinite(cutter.cornerRadius) ? Math.max(0, Math.min(r, cutter.cornerRadius)) : 0;
  const height = stated && Number.isFinite(cutter.height) && cutter.height > corner ? cutter.height : Math.max(3 * diameter, corner * 1.5);
  const profile = [[0, 0]];
  if (corner > 0) {
    for (let k = 0; k <= CORNER_STEPS; ++k) {
      const a = -Math.PI / 2 + (Math.PI / 2) * k / CORNER_STEPS;
      profile.push([r - corner + corner * Math.cos(a), corner + corner * Math.sin(a)]);
    }
  } else {
    profile.push([r, 0]);
  }
  profile.push([r, height], [0, height]);
  return { profile, diameter, corner, height, assumed: !stated };
}

/// Two unit vectors square to `axis` and to each other.
function basisAround(axis) {
  const a = new THREE.Vector3(...axis).normalize();
  const helper = Math.abs(a.z) < 0.9 ? new THREE.Vector3(0, 0, 1) : new THREE.Vector3(1, 0, 0);
  const u = new THREE.Vector3().crossVectors(a, helper).normalize();
  const v = new THREE.Vector3().crossVectors(a, u);
  return { a, u, v };
}

function convexHull(points) {
  const p = points.slice().sort((m, n) => m[0] - n[0] || m[1] - n[1]);
  if (p.length < 3) return p;
  const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
  const lower = [], upper = [];
  for (const q of p) {
    while (lower.length >= 2 && cross(lower[lower.length - 2], lower[lower.length - 1], q) <= 0) lower.pop();
    lower.push(q);
  }
  for (let k = p.length - 1; k >= 0; --k) {
    const q = p[k];
    while (upper.length >= 2 && cross(upper[upper.length - 2], upper[upper.length - 1], q) <= 0) upper.pop();
    upper.push(q);
  }
  return lower.slice(0, -1).concat(upper.slice(0, -1));
}

/// The cutter at `tip` (drawing coordinates) along `axis`, projected: its outline and the rings at its
/// shoulder and top, in screen points.
function cutterOutline(shape, tip, axis, project) {
  const { a, u, v } = basisAround(axis);
  const ring = (r, h) => {
    const points = [];
    for (let k = 0; k < RING_POINTS; ++k) {
      const t = 2 * Math.PI * k / RING_POINTS;
      const c = Math.cos(t) * r, s = Math.sin(t) * r;
      points.push(project(tip[0] + a.x * h + u.x * c + v.x * s, tip[1] + a.y * h + u.y * c + v.y * s,
        tip[2] + a.z * h + u.z * c + v.z * s));
    }
    return points;
  };
  const all = [];
  for (const [r, h] of shape.profile) all.push(...(r > 0 ? ring(r, h) : [project(tip[0] + a.x * h, tip[1] + a.y * h, tip[2] + a.z * h)]));
  const shoulder = shape.profile[shape.profile.length - 3];
  return { hull: convexHull(all), rings: [ring(shoulder[0], shoulder[1]), ring(shape.diameter / 2, shape.height)] };
}
