#!/usr/bin/env bash
# A reward building end to end through the headless runner against
# marevo-service, on the shipped scenes with the sample content:
#
#   dioramas-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY SCRIPT
#
# A new account plays and wins its first mission; a building of the old
# town is among its rewards. The script opens the old town's diorama from
# its building pin, builds the building from its card and takes a
# navigation marker to the next diorama. The service then holds, in the
# game record, the building in state 1 (built) and, in the tracking record,
# attractions_built = 1.
#
# A script's "# first: FILE up to: LINE" plays the steps of the script FILE
# (relative to the script's folder) before its line LINE ahead of its own
# (../progression2/assemble-steps.py). Its "# expect:" lines say what the
# service then holds (diorama-holds.py CHECK ARGS..., one check a line); its
# "# scenes at the end:" line lists the scenes loaded when the run ends, in
# their order (a diorama replaced is no longer among them).
#
# KEEP_E2E=1 keeps the test's folder (the run's steps and output, the
# service's database and log) and names it.
#
# The sign-in remembers the password in the platform's secret service: the
# test runs on a private session bus with its own unlocked keyring, in a home
# of its own, so no keyring of the machine is touched.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../private-session.sh
source "$here/../private-session.sh"
# shellcheck source=../test-account.sh
source "$here/../test-account.sh"
E2E_SCRIPT=${BASH_SOURCE[0]} E2E_TOOLS=(curl sqlite3 python3)
run_on_private_session "$@"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source_dir=$(realpath "$1") service=$(realpath "$2") runner=$(realpath "$3") road=${4:-}
work=$(mktemp -d)
service_pid=''
cleanup() {
  stop_service
  [[ -n ${KEEP_E2E:-} ]] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../offline/service-and-runner.sh
source "$here/../offline/service-and-runner.sh"

export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
# The game enciphers its uploads with the key the service deciphers with.
if [[ -z ${MAREVO_SECURITY_KEY:-} ]]; then
  MAREVO_SECURITY_KEY=$(sed -n 's/^[[:space:]]*SECURITY_KEY[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/p' \
    "$source_dir/config/service.conf")
  export MAREVO_SECURITY_KEY
fi
service_log=$MAREVO_SERVICE_DATA/service.log
database=$MAREVO_SERVICE_DATA/service.sqlite

[[ -f $here/$road ]] || fail "no script '$road'"
expectations=$(sed -n 's/^# expect: //p' "$here/$road")
[[ -n $expectations ]] || fail "$road has no '# expect:' line"
scenes_at_end=$(sed -n 's/^# scenes at the end: //p' "$here/$road")

start_service "$MAREVO_SERVICE_DATA"
register_test_account "$service_base" "$service_log"

name=${road%.play}
python3 "$here/../progression2/assemble-steps.py" "$here/$road" >"$work/$name.play" || fail "the steps of $road"
(cd "$work" && exec "$runner" --assets "$source_dir/assets" --service "$service_base/StreamingAssets/links.txt" \
  --screen 1920x1080 --seed 3 --script "$work/$name.play" --time-limit 300) >"$work/$name.out" 2>&1 ||
  fail "the run of $road: $(tail -n 30 "$work/$name.out")"

if [[ -n $scenes_at_end ]]; then
  loaded=$(sed -n 's/^marevo: ran .*; loaded scenes: //p' "$work/$name.out")
  [[ $loaded == "$scenes_at_end" ]] || fail "the scenes loaded at the end are '$loaded', not '$scenes_at_end'"
fi
while IFS= read -r expectation; do
  # shellcheck disable=SC2086 # the words of the check are its arguments
  python3 "$here/diorama-holds.py" "$database" $expectation || fail "the service does not hold: $expectation"
done <<<"$expectations"
password_kept_out "$work/$name.out" "$service_log" "$MAREVO_CONFIG_DIR/preferences"
echo "1 passed, 0 failed"
