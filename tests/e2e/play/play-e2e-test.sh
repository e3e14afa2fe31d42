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
# shellcheck source=../test-account.sh
source "$here/../test-account.sh"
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
  #   "# expect: uploads=N [mission=ID score=S stars=N successes=N hours=H cards=ID:N,ID:N]":
  # the game-record uploads, and in the stored record the mission played,
  # the business hours and the copies of the cards named.
  expect=$(grep -m 1 '^# expect:' "$here/$road") || fail "$road has no '# expect:' line"
  declare -A want=()
  for pair in ${expect#\# expect:}; do want[${pair%%=*}]=${pair#*=}; done
  uploads=$(grep -c "POST setGameData -> 0" "$log")
  ((uploads == want[uploads])) ||
    fail "$uploads game-record uploads, not ${want[uploads]}: $(grep -v 'GET /' "$log" | tail -n 20)"
  if [[ -n ${want[mission]:-} ]]; then
    stored=$(python3 - "$MAREVO_SERVICE_DATA/service.sqlite" "${want[mission]}" "${want[cards]:-}" <<'PY'
import json, sqlite3, sys
body = sqlite3.connect(sys.argv[1]).execute("select body from records where kind = 'game'").fetchone()
game = json.loads(body[0]) if body else {"missions": [], "elements": [], "business_hour": {}}
missions = [m for m in game["missions"] if m["id"] == sys.argv[2]]
values = {e["id"]: e["value"] for e in game["elements"]}
named = [entry.split(":")[0] for entry in sys.argv[3].split(",") if entry]
cards = ",".join(card + ":" + values.get(card, "none") for card in named)
mission = "score=%s stars=%s successes=%s" % ((missions[0]["score"], missions[0]["rewards"], missions[0]["successes"])
                                             if missions else ("none",) * 3)
print(mission, "hours=" + game["business_hour"].get("value", "none"), "cards=" + cards)
PY
    ) || fail "the stored game record cannot be read"
    expected="score=${want[score]} stars=${want[stars]} successes=${want[successes]} hours=${want[hours]} cards=${want[cards]:-}"
    [[ $stored == "$expected" ]] || fail "the stored record of ${want[mission]} holds $stored, not $expected"
  fi
  # Every played card finds the pin its location names in the review on the map.
  if grep -q "LocationID .* doesn't exist" "$work/road.out"; then
    fail "a played card's location has no pin: $(grep -m 1 "LocationID .* doesn't exist" "$work/road.out")"
  fi
  password_kept_out "$work/road.out" "$MAREVO_CONFIG_DIR/preferences" "$log"
  echo "1 passed, 0 failed"
  exit 0
fi

# ---- inner part, under with-service: "--service ADDRESS" are the last two arguments ----
source_dir=$2 runner=$3 road=$4 address=${@: -1}
road_options=("${@:5:$#-6}")
base=${address%/StreamingAssets/links.txt}
echo "service at $address"
register_test_account "$base" "$MAREVO_SERVICE_DATA/service.log"
"$runner" --assets "$source_dir/assets" --service "$address" --screen 1920x1080 --seed 3 --script "$here/$road" \
  --time-limit 120 "${road_options[@]}"
