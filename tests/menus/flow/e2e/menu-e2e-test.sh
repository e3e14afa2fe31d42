#!/usr/bin/env bash
# The menu flow end to end through the headless runner against marevo-service:
# register a new account, activate it with the code from the service's log,
# sign in up to the choice screen, play with the remembered login ("continue
# as"), a wrong password after logging out, and a sign-in from the offline
# store with the service stopped (the login form: the log-out forgot the login). No password or form record may reach the
# game's output, its preferences or the service's log.
#
# The remembered password lives in the platform's secret service: the test
# runs on a private session bus with its own unlocked keyring, in a home of
# its own, so no keyring of the machine is touched.
#   menu-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../../e2e/private-session.sh
source "$here/../../../e2e/private-session.sh"
E2E_SCRIPT=${BASH_SOURCE[0]} E2E_TOOLS=()
run_on_private_session "$@"
if [[ ${1:-} != --inner ]]; then
  source_dir=$1 service=$2 runner=$3
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
  mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
fi
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Everything that needs the service runs inside one with-service session;
# the inner part gets "--service ADDRESS" as its last two arguments.
if [[ ${1:-} != --inner ]]; then
  "$source_dir/scripts/with-service" "$service" bash "${BASH_SOURCE[0]}" --inner "$source_dir" "$runner" \
    >"$work/online.out" 2>&1 || fail "online part: $(tail -n 20 "$work/online.out")"
  address=$(grep -o 'http://127.0.0.1:[0-9]*/StreamingAssets/links.txt' "$work/online.out" | head -n 1)
  # The service is down now: the same address leads nowhere.
  "$runner" --assets "$source_dir/assets" --service "${address:-http://127.0.0.1:1/StreamingAssets/links.txt}" \
    --script "$here/offline.play" --time-limit 120 >"$work/offline.out" 2>&1 || fail "offline sign-in: $(tail -n 20 "$work/offline.out")"
  for file in "$work/online.out" "$work/offline.out" "$MAREVO_CONFIG_DIR/preferences" "$MAREVO_SERVICE_DATA/service.log"; do
    for secret in "Secret-Pass-41" "Wrong-Pass-99" "Voyages Lee" "0600000000"; do
      grep -q -- "$secret" "$file" 2>/dev/null && fail "$secret appears in $(basename "$file")"
    done
  done
  if ((failures)); then exit 1; fi
  echo "1 passed, 0 failed"
  exit 0
fi

# ---- inner part, under with-service --------------------------------------------------------
source_dir=$2 runner=$3 address=${@: -1}
base=${address%/StreamingAssets/links.txt}
echo "service at $address"
play() { "$runner" --assets "$source_dir/assets" --service "$address" --script "$here/$1" --time-limit 180; }

play register.play || exit 1
line=$(grep "Activation code for account" "$MAREVO_SERVICE_DATA/service.log" | tail -n 1)
code=${line##* }
curl -fsS "$base/service?service=activate&email=ana.e2e%40example.com&token=$code" | grep -q '"code":0' || exit 1
play sign-in.play || exit 1
grep -q "Login of account" "$MAREVO_SERVICE_DATA/service.log" || exit 1
play continue-as.play || exit 1
play wrong-password.play || exit 1
