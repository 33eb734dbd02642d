// Playback: the current move advances by itself at a number of moves a
// second, over the moves that are shown, until the last one or a pause.

function createPlayback(nextShown, select, current, onChange) {
  let playing = false, speed = 25, carried = 0, last = 0;

  function tick(now) {
    if (!playing) return;
    carried += speed * Math.min(0.25, (now - last) / 1000);
    last = now;
    let m = current();
    while (carried >= 1) {
      const next = nextShown(m, 1);
      if (next === m) { playing = false; break; }
      m = next;
      carried -= 1;
    }
    if (m !== current()) select(m);
    if (playing) requestAnimationFrame(tick); else onChange(false);
  }

  const playback = {
    playing: () => playing,
    speed: () => speed,
    setSpeed(movesPerSecond) { speed = movesPerSecond; },
    play() {
      if (playing) return;
      // From the last move, playing starts again from the first.
      if (nextShown(current(), 1) === current()) select(nextShown(-1, 1));
      playing = true;
      carried = 1;
      last = performance.now();
      onChange(true);
      requestAnimationFrame(tick);
    },
    pause() {
      if (!playing) return;
      playing = false;
      onChange(false);
    },
    toggle() { if (playing) playback.pause(); else playback.play(); },
  };
  return playback;
}
