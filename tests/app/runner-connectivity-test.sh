#!/usr/bin/env bash
# The headless runner on the shipped scenes: started against the local game
# service, its start-up probe reaches the service and records the device
# online; with the service stopped, the probe records it offline and the
# start-up still loads every scene.
#   runner-connectivity-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY
set -uo pipefail
source_dir=$1 service=$2 runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MAREVO_SERVICE_DATA=$work/service
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

run() {  # run NAME ARGS...: a fresh game folder per run
  local name=$1
  shift
  export MAREVO_CONFIG_DIR=$work/$name/config MAREVO_DATA_DIR=$work/$name/data
  mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
  "$@" >"$work/$name.out" 2>&1 || fail "$name: the runner failed: $(tail -n 5 "$work/$name.out")"
  grep -q "loaded scenes: .*UIScene_Mobile" "$work/$name.out" || fail "$name: start-up did not load the scenes"
}
mark() { grep -x "wasConnectionLost=$2" "$work/$1/config/preferences" >/dev/null || fail "$1: probe mark is not $2"; }

run online "$source_dir/scripts/with-service" "$service" "$runner" --assets "$source_dir/assets" --seconds 3
mark online 0
grep -q "OnDownloadFileRejected" "$work/online.out" && fail "online: the links file was not read"

# Nothing listens on port 1: the service is down.
run offline "$runner" --assets "$source_dir/assets" --service http://127.0.0.1:1/StreamingAssets/links.txt --seconds 3
mark offline 1

if ((failures)); then exit 1; fi
echo "1 passed, 0 failed"
