#!/usr/bin/env bash
# The player's road end to end through the headless runner against
# marevo-service: an account made and activated through the service, signed
# in, play chosen, the mission files downloaded and the game launched on the
# mission selection screen over the city map; the map zoomed, dragged and a
# location chosen; the mission list, a mission's popup and its Start, which
# charges the business hours, uploads the game record and starts the mission;
# then the mission itself: the opening quiz answered, a location and an
# accommodation chosen (budget and score on the panel), the item and bonus
# selections to the first turn's placement popup, cards dragged from the hand
# onto the board, a refused drop, a bonus linked to its item, and Validate.
#
# The sign-in remembers the password in the platform's secret service: the
# test runs on a private session bus with its own unlocked keyring, in a home
# of its own, so no keyring of the machine is touched.
#   play-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY [SCRIPT [RUNNER_OPTION...]]
# SCRIPT is a play script beside this file (road.play when not given); the
# runner options that follow it are given to the runner as they are (for
# example "--platform android" to play the road as a phone would).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../private-session.sh
source "$here/../private-session.sh"
E2E_SCRIPT=${BASH_SOURCE[0]} E2E_TOOLS=(curl python3)
run_on_private_session "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }

if [[ ${1:-} != --inner ]]; then
  source_dir=$1 service=$2 runner=$3 road=${4:-road.play}
  road_options=("${@:5}")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
  mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
  # The service logs each request at the debug level: the uploads are counted there.
  MAREVO_SERVICE_OPTIONS="--log-level debug" "$source_dir/scripts/with-service" "$service" bash "${BASH_SOURCE[0]}" --inner "$source_dir" "$runner" \
    "$road" "${road_options[@]}" \
    >"$work/road.out" 2>&1 || fail "the road: $(tail -n 20 "$work/road.out")"
  log=$MAREVO_SERVICE_DATA/service.log
  # The script says what the service holds after it, in a line
  #   "# expect: uploads=N [mission=ID score=S stars=N successes=N]":
  # the game-record uploads, and the stored record of the mission played.
  expect=$(grep -m 1 '^# expect:' "$here/$road") || fail "$road has no '# expect:' line"
  declare -A want=()
  for pair in ${expect#\# expect:}; do want[${pair%%=*}]=${pair#*=}; done
  uploads=$(grep -c "POST setGameData -> 0" "$log")
  ((uploads == want[uploads])) ||
    fail "$uploads game-record uploads, not ${want[uploads]}: $(grep -v 'GET /' "$log" | tail -n 20)"
  if [[ -n ${want[mission]:-} ]]; then
    stored=$(python3 - "$MAREVO_SERVICE_DATA/service.sqlite" "${want[mission]}" <<'PY'
import json, sqlite3, sys
body = sqlite3.connect(sys.argv[1]).execute("select body from records where kind = 'game'").fetchone()
missions = [m for m in json.loads(body[0])["missions"] if m["id"] == sys.argv[2]] if body else []
print(*((m["score"], m["rewards"], m["successes"]) for m in missions[:1]) or ["none"])
PY
    ) || fail "the stored game record cannot be read"
    [[ $stored == "(${want[score]}, ${want[stars]}, ${want[successes]})" ]] ||
      fail "the stored ${want[mission]} holds (score, stars, successes) $stored, not (${want[score]}, ${want[stars]}, ${want[successes]})"
  fi
  for file in "$work/road.out" "$MAREVO_CONFIG_DIR/preferences" "$log"; do
    grep -q -- "Secret-Pass-52" "$file" 2>/dev/null && fail "the password appears in $(basename "$file")"
  done
  echo "1 passed, 0 failed"
  exit 0
fi

# ---- inner part, under with-service: "--service ADDRESS" are the last two arguments ----
source_dir=$2 runner=$3 road=$4 address=${@: -1}
road_options=("${@:5:$#-6}")
base=${address%/StreamingAssets/links.txt}
echo "service at $address"
curl -fsS -X POST "$base/service?service=register&username=piae2e&password=Secret-Pass-52" \
  --data-urlencode 'data={"email":"pia.e2e@example.com","firstname":"Pia","lastname":"Roy"}' | grep -q '"code":0' ||
  fail "the account was not registered"
line=$(grep "Activation code for account" "$MAREVO_SERVICE_DATA/service.log" | tail -n 1)
curl -fsS "$base/service?service=activate&email=pia.e2e%40example.com&token=${line##* }" | grep -q '"code":0' ||
  fail "the account was not activated"
"$runner" --assets "$source_dir/assets" --service "$address" --screen 1920x1080 --seed 3 --script "$here/$road" \
  --time-limit 120 "${road_options[@]}"
