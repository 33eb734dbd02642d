// The legend (the pictures' lines), a check box per tool, the text's head
// line, the notes over the picture (how far merged moves may lie from the
// moves they stand for, a conversion that stopped early) and the key of the
// current colouring.

function swatch(colour, rapid) {
  const e = document.createElement('span');
  e.className = 'swatch' + (rapid ? ' rapid' : '');
  e.style.borderTopColor = colour;
  return e;
}

function buildLegend(data, text, onToolShown) {
  const meta = data.meta;
  const box = document.getElementById('legend');
  for (const line of meta.legend || []) {
    const e = document.createElement('div');
    e.className = line.kind;
    if (line.colour) e.appendChild(swatch(line.colour, line.rapid));
    e.appendChild(document.createTextNode(line.text));
    box.appendChild(e);
  }
  const tools = document.getElementById('tools');
  meta.tools.forEach((tool, slot) => {
    const label = document.createElement('label');
    const check = document.createElement('input');
    check.type = 'checkbox';
    check.checked = true;
    check.dataset.tool = String(tool.number);
    check.addEventListener('change', () => onToolShown(slot, check.checked));
    label.append(check, swatch(tool.colour, false), document.createTextNode('T' + tool.number));
    tools.appendChild(label);
  });
  document.getElementById('licence').textContent = document.getElementById('licence-three').textContent;
  document.getElementById('text-head').textContent = meta.file + ': ' + text.totalLines + ' lines' +
    (text.rows < text.totalLines ? ' (' + (text.totalLines - text.rows) + ' not in the page)' : '');

  const notice = [];
  const units = meta.units ? ' ' + meta.units : '';
  // Three significant digits, but a whole number as it is (a tolerance is a power of two).
  const tolerance = meta.tolerance >= 1 ? +meta.tolerance.toFixed(3) : +(+meta.tolerance).toPrecision(3);
  if (Number.isFinite(meta.tolerance) && meta.tolerance > 0) {
    notice.push(data.moveCount + ' display moves for ' + meta.inputMoves + ' moves: each within ' + tolerance + units +
      ' of the moves it stands for' + (meta.lastResortLine > 0 ? ' before line ' + meta.lastResortLine : ''));
  } else if (meta.thinned && meta.thinning) {
    notice.push(data.moveCount + ' display moves for ' + meta.inputMoves + ' moves: ' + meta.thinning);
  }
  if (meta.lastResortLine > 0) {
    notice.push('from line ' + meta.lastResortLine + ' on, every move is merged into one: more moves than the page ' +
      'can hold could not be merged at any tolerance');
  }
  if (!meta.units) notice.push('units not stated');
  if (meta.problem) notice.push('The conversion stopped early: ' + meta.problem);
  document.getElementById('notice').textContent = notice.join('\n');
}

function showColourKey(mode) {
  const key = document.getElementById('colour-key');
  key.textContent = '';
  const head = document.createElement('div');
  head.className = 'head';
  head.textContent = 'colour by ' + mode.label;
  key.appendChild(head);
  for (const row of mode.key()) {
    const e = document.createElement('div');
    if (row.colour) e.appendChild(swatch(row.colour, false));
    e.appendChild(document.createTextNode(row.text));
    key.appendChild(e);
  }
}
