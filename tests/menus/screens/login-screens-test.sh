#!/usr/bin/env bash
# The menu screens through the headless runner's input on the shipped scenes,
# with the menu flow bringing the login screen up from the local game service.
#   login-screens-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY
set -uo pipefail
source_dir=$1 service=$2 runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if ! "$source_dir/scripts/with-service" "$service" "$runner" --assets "$source_dir/assets" \
    --script "$here/login-screens.play" --time-limit 120 >"$work/out" 2>&1; then
  echo "FAIL: the runner script did not run to its end:" >&2
  tail -n 20 "$work/out" >&2
  exit 1
fi
grep -q "the script ran to its end" "$work/out" || { echo "FAIL: no end of script" >&2; exit 1; }
echo "1 passed, 0 failed"
