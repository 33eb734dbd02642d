// Counts the checks of a run and says which failed, with what was found.
let passed = 0, failed = 0;

export function check(condition, what) {
  if (condition) { ++passed; return true; }
  ++failed;
  console.error('FAILED: ' + what);
  return false;
}

export function equal(actual, expected, what) {
  return check(JSON.stringify(actual) === JSON.stringify(expected),
    what + ': got ' + JSON.stringify(actual) + ', expected ' + JSON.stringify(expected));
}

export function near(actual, expected, tolerance, what) {
  return check(Math.abs(actual - expected) <= tolerance, what + ': got ' + actual + ', expected ' + expected + ' within ' + tolerance);
}

export function results() { return { passed, failed }; }
