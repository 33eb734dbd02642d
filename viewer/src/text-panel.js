// The program text beside the picture: only the rows in sight exist in the
// page. A text taller than browsers lay out is scrolled in proportion (one
// pixel of the scroll bar then stands for several rows' pixels). Clicking a
// line selects its move; scrolling only scrolls.

const ROW_HEIGHT = 16;
const TALLEST_SCROLL = 4000000;  // pixels, well below the browsers' element limits

function createTextPanel(text, onLinePicked) {
  const box = document.getElementById('text');
  const rowsBox = document.getElementById('text-rows');
  const spacer = document.getElementById('text-spacer');
  const fullHeight = text.rows * ROW_HEIGHT;
  const scrollHeight = Math.min(fullHeight, TALLEST_SCROLL);
  spacer.style.height = scrollHeight + 'px';
  let marked = { from: -1, to: -1 };

  /// Text pixels for a scroll position, and back.
  function textPixels(scrollTop) {
    const travel = scrollHeight - box.clientHeight;
    return travel > 0 && fullHeight > scrollHeight ? scrollTop / travel * (fullHeight - box.clientHeight) : scrollTop;
  }
  function scrollPixels(pixels) {
    const travel = scrollHeight - box.clientHeight;
    return travel > 0 && fullHeight > scrollHeight ? pixels / (fullHeight - box.clientHeight) * travel : pixels;
  }

  function render() {
    const top = textPixels(box.scrollTop);
    const first = Math.max(0, Math.floor(top / ROW_HEIGHT) - 10);
    const last = Math.min(text.rows, first + Math.ceil(box.clientHeight / ROW_HEIGHT) + 21);
    rowsBox.style.top = (box.scrollTop - (top - first * ROW_HEIGHT)) + 'px';
    rowsBox.textContent = '';
    for (let r = first; r < last; ++r) {
      const row = document.createElement('div');
      const line = text.lineOfRow(r);
      if (line < 0) {
        row.className = 'row gap';
        row.textContent = '... lines ' + (-line) + ' to ' + text.gapEnd(r) + ' are not in the page ...';
      } else {
        row.className = line >= marked.from && line <= marked.to ? 'row current' : 'row';
        row.dataset.line = String(line);
        const no = document.createElement('span');
        no.className = 'no';
        no.textContent = String(line);
        const content = text.textOfRow(r);
        row.append(no, document.createTextNode(content === undefined ? '...' : content));
      }
      rowsBox.appendChild(row);
    }
  }

  box.addEventListener('scroll', render);
  rowsBox.addEventListener('click', (event) => {
    const row = event.target.closest('.row');
    if (row && row.dataset.line) onLinePicked(+row.dataset.line);
  });

  return {
    render,
    /// Marks the lines from..to and brings the first into sight (a third down the panel).
    mark(from, to, scroll) {
      marked = { from, to };
      const r = text.rowOf(from);
      if (scroll && r !== undefined) {
        const wanted = Math.max(0, scrollPixels(r * ROW_HEIGHT - box.clientHeight / 3));
        if (Math.abs(box.scrollTop - wanted) >= 1) box.scrollTop = wanted;
      }
      render();  // now, so the marked rows are there at once; the scroll event renders again
    },
  };
}
