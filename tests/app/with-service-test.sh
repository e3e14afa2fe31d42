#!/usr/bin/env bash
# scripts/with-service (what scripts/play runs the game under): the service is
# up on loopback with the sample content while the program runs, the program
# learns its address through --service, the program's exit code is kept, and
# the service is stopped afterwards, also when the program fails or the
# service cannot start.
#   with-service-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY
set -uo pipefail
source_dir=$1 service=$2 runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MAREVO_SERVICE_DATA=$work/data PROBE_RECORD=$work/base
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
with_service() { "$source_dir/scripts/with-service" "$@" 2>>"$work/stderr"; }

for expected in 0 7; do
  rm -f "$PROBE_RECORD"
  PROBE_EXIT=$expected with_service "$service" "$source_dir/tests/app/play-probe.sh"
  code=$?
  [[ $code == "$expected" ]] || fail "program exit $expected came back as $code"
  [[ -s $PROBE_RECORD ]] || { fail "the program did not reach the service"; continue; }
  base=$(cat "$PROBE_RECORD")
  port=${base##*:}
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the service on $base still answers"; fi
  [[ $(grep -c "Game service on $base" "$MAREVO_SERVICE_DATA/service.log") == 1 ]] || fail "no start line for $base"
  tail -n 1 "$MAREVO_SERVICE_DATA/service.log" | grep -q "Stopping" || fail "the service log does not end with its stop"
done

# The log holds live codes: it is its owner's alone, and so are the database files.
for file in service.log service.sqlite; do
  mode=$(stat -c %a "$MAREVO_SERVICE_DATA/$file")
  [[ $mode == 600 ]] || fail "$file is created with mode $mode, not 600"
done

# The game runner takes the address and runs against it.
with_service "$service" "$runner" --frames 5 >"$work/runner" 2>&1 || fail "the runner failed: $(cat "$work/runner")"

# A service that cannot start: nothing runs, and the failure is reported.
rm -f "$PROBE_RECORD"
with_service /bin/false "$source_dir/tests/app/play-probe.sh"
code=$?
[[ $code == 1 ]] || fail "a service that cannot start gave exit code $code"
[[ ! -e $PROBE_RECORD ]] || fail "the program ran without a service"
grep -q "the service did not start" "$work/stderr" || fail "no word of the failed start"

if ((failures)); then cat "$work/stderr" >&2; exit 1; fi
