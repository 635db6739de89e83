#!/usr/bin/env bash
# Installs what is missing, builds both launchers and runs every test suite.
# Each suite runs even when an earlier one failed; the exit code is non-zero when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test || exit 1
bash scripts/build.sh --windows || exit 1

failed=()
suite() {
  local name=$1; shift
  echo "=== $name"
  "$@" || failed+=("$name")
}
shopt -s nullglob
node_suite() {
  local name=$1 dir=$2; shift 2
  local files=("$dir"/*.test.mjs)
  [ ${#files[@]} -eq 0 ] && return 0
  suite "$name" "$@" node --test --test-concurrency=1 "${files[@]}"
}
# The launcher's tests bind its fixed port table: in a network namespace of their own, where the
# machine allows one, a running Lavora or a second test run cannot answer in their place.
private_net() {
  if unshare -n true 2>/dev/null; then
    unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
  else
    "$@"
  fi
}

suite "launcher units (linux)" ctest --test-dir build/linux --output-on-failure
suite "launcher units (windows, wine)" ctest --test-dir build/windows --output-on-failure
suite "update package fuzzing (20 s)" bash tests/fuzz/run.sh 20
node_suite "launcher integration" tests/launcher private_net
node_suite "web logic" tests/node
node_suite "pages in chromium" tests/browser

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED suites: ${failed[*]}"
  exit 1
fi
echo "all suites passed"
