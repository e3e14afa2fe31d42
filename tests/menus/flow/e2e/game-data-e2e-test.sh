#!/usr/bin/env bash
# The game data download and the mode choice end to end through the headless
# runner against marevo-service. A first service run answers half of
# Game/Cards.xml: after signing in, the player is back on the login form with
# the common-files message. A second run serves the file whole: signing in
# again loads the eight common files behind the gauge, play downloads the
# mission files and their localisations, and the game starts with the
# player's profile, whose fresh game record the service then holds.
#
# As in menu-e2e-test.sh, the remembered password lives in a keyring of the
# test's own, on a private session bus, in a home of its own.
#   game-data-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../../e2e/private-session.sh
source "$here/../../../e2e/private-session.sh"
E2E_SCRIPT=${BASH_SOURCE[0]} E2E_TOOLS=(sqlite3)
run_on_private_session "$@"

if [[ ${1:-} == --inner ]]; then
  # Under with-service: the runner scripts named, with "--service ADDRESS" last.
  runner=$2 assets=$3 address=${@: -1}
  for script in "${@:4:$#-5}"; do
    "$runner" --assets "$assets" --service "$address" --script "$here/$script" --time-limit 120 || exit 1
  done
  exit 0
fi

source_dir=$1 service=$2 runner=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# One service run that plays the named runner scripts in order.
run() {
  local options=$1 out=$2
  shift 2
  MAREVO_SERVICE_OPTIONS=$options "$source_dir/scripts/with-service" "$service" \
    bash "${BASH_SOURCE[0]}" --inner "$runner" "$source_dir/assets" "$@" >"$work/$out" 2>&1
}

run "--auto-activate --fault document/Game/Cards.xml:truncated" faulty.out register.play data-faulty-file.play ||
  fail "the faulty content file: $(tail -n 20 "$work/faulty.out")"
# A file that could not be read marks the downloads as lost, so the next start
# drops the download cache and fetches the file anew instead of the cut copy.
grep -qx "wasConnectionLost=1" "$MAREVO_CONFIG_DIR/preferences" || fail "the unreadable file left the downloads marked whole"
run "" play.out data-play.play || fail "signing in again and playing: $(tail -n 20 "$work/play.out")"
grep -qx "wasConnectionLost=0" "$MAREVO_CONFIG_DIR/preferences" || fail "the last download is not recorded as whole"
# The profile the play choice built for the new player went up as its game record.
records=$(sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" \
  "SELECT count(*) FROM records WHERE kind = 'game' AND body LIKE '{\"missions\":[{%'")
[[ $records == 1 ]] || fail "the service holds $records game records with missions, not 1"
for file in "$work/faulty.out" "$work/play.out" "$MAREVO_CONFIG_DIR/preferences" "$MAREVO_SERVICE_DATA/service.log"; do
  grep -q -- "Secret-Pass-41" "$file" 2>/dev/null && fail "the password appears in $(basename "$file")"
done
if ((failures)); then exit 1; fi
echo "1 passed, 0 failed"
