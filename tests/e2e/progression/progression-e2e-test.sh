#!/usr/bin/env bash
# The progression end to end through the headless runner against
# marevo-service: an account made, activated and validated as a travel agent
# on the service, signed in for the first time; the daily reward offered on
# the city map, claimed and its cards paid out; the first mission played and
# won with its tutorial steps shown and passed; the achievements it completes
# shown, then claimed from the achievements popup, the expert one asking the
# service for a certificate.
#
# The sign-in remembers the password in the platform's secret service: the
# test runs on a private session bus with its own unlocked keyring, in a home
# of its own, so no keyring of the machine is touched.
#   progression-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY SCRIPT [RUNNER_OPTION...]
# SCRIPT is a play script beside this file. Its "# expect:" line says what
# the service holds after it (see below); "# account: validated" has the
# account validated before the sign-in; "# first: FILE up to: LINE" plays
# the steps of the script FILE beside it up to its line LINE, then SCRIPT's;
# "# earlier run: FILE up to: LINE" plays such steps in a run of the game
# before SCRIPT's (the test is skipped, exit code 77, when the runs cross
# the local midnight).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../private-session.sh
source "$here/../private-session.sh"
# shellcheck source=../test-account.sh
source "$here/../test-account.sh"
E2E_SCRIPT=${BASH_SOURCE[0]} E2E_TOOLS=(curl sqlite3 python3)
run_on_private_session "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Whole seconds since 1970 read on the local clock, as the game stamps a claim.
local_seconds() { python3 -c 'import datetime; print(int((datetime.datetime.now() - datetime.datetime(1970, 1, 1)).total_seconds()))'; }

if [[ ${1:-} != --inner ]]; then
  source_dir=$1 service=$2 runner=$3 road=$4
  road_options=("${@:5}")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
  mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
  # steps_up_to DIRECTIVE OUT: the steps of the script a line "# DIRECTIVE:
  # FILE up to: LINE" of SCRIPT names, up to its line LINE, into OUT; false
  # when SCRIPT has no such line.
  steps_up_to() {
    local file until
    file=$(sed -n "s/^# $1: \\(.*\\) up to: .*\$/\\1/p" "$here/$road")
    [[ -n $file ]] || return 1
    until=$(sed -n "s/^# $1: .* up to: \\(.*\\)\$/\\1/p" "$here/$road")
    UNTIL=$until awk '$0 == ENVIRON["UNTIL"] { found = 1; exit } { print } END { exit !found }' "$here/$file" \
      >"$2" || fail "$file has no line '$until'"
  }
  # The script played: SCRIPT, after the first steps of another when it says so.
  steps_up_to first "$work/road.play" || : >"$work/road.play"
  cat "$here/$road" >>"$work/road.play"
  # "# earlier run: FILE up to: LINE": those steps are played first, in a run
  # of the game of their own, on the same account and device.
  if steps_up_to "earlier run" "$work/earlier.play"; then
    # The game's uploads are answered while it runs on: a few seconds of its
    # time before that run ends.
    echo "wait 5" >>"$work/earlier.play"
  else
    rm -f "$work/earlier.play"
  fi
  grep -q '^# account: validated$' "$here/$road" && export MAREVO_E2E_VALIDATED=1
  started=$(local_seconds) day_started=$(date +%F)
  # The service logs each request at the debug level: the calls are counted there.
  MAREVO_SERVICE_OPTIONS="--log-level debug" "$source_dir/scripts/with-service" "$service" bash "${BASH_SOURCE[0]}" --inner "$source_dir" "$runner" \
    "$work/road.play" "${road_options[@]}" \
    >"$work/road.out" 2>&1 || fail "the road: $(tail -n 20 "$work/road.out")"
  ended=$(local_seconds)
  # A daily reward is offered once a calendar day: two runs either side of
  # the local midnight see two days, and what they check does not hold.
  if [[ -f $work/earlier.play && $(date +%F) != "$day_started" ]]; then
    echo "SKIPPED: the runs crossed the local midnight"
    exit 77
  fi
  log=$MAREVO_SERVICE_DATA/service.log
  # The script says what the service holds after it, in a line
  #   "# expect: certificates=TYPE,... mission=ID stars=N daily=INDEX hours=H cards=ID:N,... achievements=ID:N,..."
  # the certificates the account was granted (each asked for once), the
  # mission played and its stars, and in the stored game record the index of
  # the daily reward claimed (stamped during the run), the business hours, the
  # copies of the cards named and the progress of the achievements named (-1:
  # claimed).
  expect=$(grep -m 1 '^# expect:' "$here/$road") || fail "$road has no '# expect:' line"
  declare -A want=()
  for pair in ${expect#\# expect:}; do want[${pair%%=*}]=${pair#*=}; done

  asked=$(grep -c "setCertificate -> 0" "$log")
  granted=$(sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" "SELECT group_concat(type, ',') FROM (SELECT type FROM certificates ORDER BY type)")
  [[ $granted == "${want[certificates]}" ]] || fail "the service granted the certificates '$granted', not '${want[certificates]}'"
  IFS=, read -r -a kinds <<<"${want[certificates]}"
  ((asked == ${#kinds[@]})) || fail "$asked certificate requests, not ${#kinds[@]}: $(grep -v 'GET /' "$log" | tail -n 20)"

  stored=$(python3 - "$MAREVO_SERVICE_DATA/service.sqlite" "${want[mission]}" "${want[cards]}" "${want[achievements]}" \
    "$started" "$ended" <<'PY'
import json, sqlite3, sys
database, mission_id, cards, achievements, started, ended = sys.argv[1:]
body = sqlite3.connect(database).execute("select body from records where kind = 'game'").fetchone()
game = json.loads(body[0]) if body else {"missions": [], "elements": [], "business_hour": {}}
by_type = {}
for element in game["elements"]:
    by_type.setdefault(element.get("type"), {})[element.get("id")] = element.get("value")
missions = [m for m in game["missions"] if m["id"] == mission_id]
daily = by_type.get("dailyReward", {})
if len(daily) == 1:
    index, stamp = next(iter(daily.items()))
    # The claim is stamped with the local clock during the run.
    index = index if int(started) <= int(stamp) <= int(ended) else "stamped-" + stamp
else:
    index = "none"
def named(kind, entries):
    values = by_type.get(kind, {})
    return ",".join(i + ":" + values.get(i, "none") for i in (e.split(":")[0] for e in entries.split(",") if e))
print("stars=%s" % (missions[0]["rewards"] if missions else "none"), "daily=" + index,
      "hours=" + game["business_hour"].get("value", "none"),
      "cards=" + named("bonus_card", cards), "achievements=" + named("achievement", achievements))
PY
  ) || fail "the stored game record cannot be read"
  expected="stars=${want[stars]} daily=${want[daily]} hours=${want[hours]} cards=${want[cards]} achievements=${want[achievements]}"
  [[ $stored == "$expected" ]] || fail "the stored record holds $stored, not $expected"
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
# The travel agency validates its agents on the service, outside the game:
# the profile the sign-in answers then says so, and only a validated agent
# is granted an expert achievement's certificate.
if [[ -n ${MAREVO_E2E_VALIDATED:-} ]]; then
  sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" \
    "UPDATE accounts SET profile = json_set(profile, '\$.validated', json('true')) WHERE email = 'pia.e2e@example.com'" ||
    fail "the account was not validated"
fi
earlier=$(dirname "$road")/earlier.play
if [[ -f $earlier ]]; then
  "$runner" --assets "$source_dir/assets" --service "$address" --screen 1920x1080 --seed 3 --script "$earlier" \
    --time-limit 180 "${road_options[@]}" || fail "the earlier run"
fi
"$runner" --assets "$source_dir/assets" --service "$address" --screen 1920x1080 --seed 3 --script "$road" \
  --time-limit 180 "${road_options[@]}"
