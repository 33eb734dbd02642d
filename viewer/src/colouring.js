// How the feed moves are coloured: by tool (the pictures' colours), by
// operation (TOOL PATH/, OPERTN/) or by feed rate (a scale from the slowest
// to the fastest feed of the file). Rapids stay dashed grey in every mode.
// Each mode also says what its colours mean, for the key beside the picture.

const OPERATION_COLOURS = ['#1b9e77', '#d95f02', '#7570b3', '#e7298a', '#66a61e', '#e6ab02', '#a6761d',
  '#1f78b4', '#b15928', '#6a3d9a', '#33a02c', '#e31a1c'];
const BEFORE_ANY_OPERATION = '#8c8c8c';
const FEED_SCALE = ['#2c7bb6', '#00a6ca', '#90c94d', '#f7a21b', '#d7191c'];
const NO_FEED = '#b4b4b4';
const KEY_ROWS = 12;

function rgbOf(hex) {
  const v = parseInt(hex.slice(1), 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}
function hexOf(rgb) { return '#' + rgb.map((c) => Math.round(c).toString(16).padStart(2, '0')).join(''); }

function scaleColour(t) {
  const x = Math.max(0, Math.min(1, t)) * (FEED_SCALE.length - 1);
  const k = Math.min(FEED_SCALE.length - 2, Math.floor(x));
  const a = rgbOf(FEED_SCALE[k]), b = rgbOf(FEED_SCALE[k + 1]);
  return a.map((c, i) => c + (b[i] - c) * (x - k));
}

/// The feed rates of the cutting moves: their range, on a log scale when it spans a decade.
function feedRange(data) {
  const feeds = data.state.feed;
  let low = Infinity, high = -Infinity;
  for (let m = 0; m < data.moveCount; ++m) {
    if (data.isRapid(m)) continue;
    const f = feeds[m];
    if (Number.isFinite(f) && f > 0) { low = Math.min(low, f); high = Math.max(high, f); }
  }
  if (!(high >= low)) return null;
  const logarithmic = high > 10 * low;
  const position = logarithmic ? (f) => Math.log(f / low) / Math.log(high / low)
    : (f) => (high > low ? (f - low) / (high - low) : 0.5);
  return { low, high, logarithmic, position };
}

function createColouring(data) {
  const toolRgb = data.meta.tools.map((t) => rgbOf(t.colour));
  const operations = Array.isArray(data.meta.operations) ? data.meta.operations : null;
  const feeds = data.state.feed ? feedRange(data) : null;
  const units = data.meta.units ? data.meta.units + '/min' : '(units not stated) per minute';
  const modes = {
    tool: {
      label: 'tool',
      rgb: (m) => toolRgb[data.tools[m]] || [34, 34, 34],
      key: () => data.meta.tools.map((t) => ({ colour: t.colour, text: 'T' + t.number })),
    },
  };
  if (operations && data.state.operation) {
    const colourOf = (k) => (k === 0 && operations[0] && operations[0].name === '' ? BEFORE_ANY_OPERATION
      : OPERATION_COLOURS[(k - 1 + OPERATION_COLOURS.length) % OPERATION_COLOURS.length]);
    const rgbs = operations.map((o, k) => rgbOf(colourOf(k)));
    modes.operation = {
      label: 'operation',
      rgb: (m) => rgbs[data.state.operation[m]] || rgbOf(BEFORE_ANY_OPERATION),
      key: () => {
        const used = new Set(data.state.operation);
        const rows = operations.map((o, k) => ({ colour: colourOf(k), k,
          text: o.name === '' ? 'before any operation' : o.name + ' (line ' + o.line + ')' }))
          .filter((r) => used.has(r.k));
        return rows.length > KEY_ROWS
          ? rows.slice(0, KEY_ROWS - 1).concat([{ colour: null, text: '... ' + (rows.length - KEY_ROWS + 1) + ' more' }])
          : rows;
      },
    };
  }
  if (feeds) {
    modes.feed = {
      label: 'feed rate',
      rgb: (m) => {
        const f = data.state.feed[m];
        return Number.isFinite(f) && f > 0 ? scaleColour(feeds.position(f)) : rgbOf(NO_FEED);
      },
      key: () => {
        const rows = [];
        if (feeds.high === feeds.low) rows.push({ colour: hexOf(scaleColour(feeds.position(feeds.low))), text: feeds.low + ' ' + units });
        for (let k = 0; k < FEED_SCALE.length && feeds.high > feeds.low; ++k) {
          const t = k / (FEED_SCALE.length - 1);
          const f = feeds.logarithmic ? feeds.low * Math.pow(feeds.high / feeds.low, t) : feeds.low + (feeds.high - feeds.low) * t;
          rows.push({ colour: hexOf(scaleColour(t)), text: (+f.toPrecision(4)) + ' ' + units });
        }
        rows.push({ colour: NO_FEED, text: 'feed not known' });
        return rows;
      },
    };
  }
  return { modes, names: Object.keys(modes) };
}
