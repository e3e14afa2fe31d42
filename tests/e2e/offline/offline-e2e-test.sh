#!/usr/bin/env bash
# The mission played without the service, end to end through the headless
# runner against marevo-service.
#
# later-upload: the player's road (tests/e2e/play/road.play) is played with
# the service stopped once the game has launched, right before the mission's
# Start: the start's game-record upload and every later one go to the offline
# store, marked not posted. With the service back, the next sign-in uploads
# the kept record exactly once, the service then holds byte for byte the
# record kept offline, the mark says posted, and the game launches on that
# progress. later-upload-held: the same, the service back holding that
# upload three seconds: the sign-in's own reads of the records must not
# build the game on the service's older record meanwhile.
#
# retried-upload: the same road, the service holding the mission start's
# game-record upload (a delay) and killed while it holds it: the failure
# popup comes up; with the service back, its Retry uploads the record once,
# the mission goes on, and the service holds the record of the game's last
# upload. killed-end-upload: the service killed during the end-of-mission
# upload; what follows goes to the offline store and the next sign-in
# uploads it once.
#
#   offline-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY CASE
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

source_dir=$(realpath "$1") service=$(realpath "$2") runner=$(realpath "$3") case=${4:-}
work=$(mktemp -d)
service_pid=''
runner_prefix=()
# Killed, not stopped: a test that fails while the service holds a call (a
# delay fault) would otherwise wait out the hold before it could end.
cleanup() {
  kill_service
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=service-and-runner.sh
source "$here/service-and-runner.sh"

export MAREVO_SERVICE_DATA=$work/service MAREVO_CONFIG_DIR=$work/config MAREVO_DATA_DIR=$work/data
mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
# The game enciphers its uploads with the key the service deciphers with.
if [[ -z ${MAREVO_SECURITY_KEY:-} ]]; then
  MAREVO_SECURITY_KEY=$(sed -n 's/^[[:space:]]*SECURITY_KEY[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/p' \
    "$source_dir/config/service.conf")
  export MAREVO_SECURITY_KEY
fi
road=$source_dir/tests/e2e/play/road.play
service_log=$MAREVO_SERVICE_DATA/service.log
offline_store=$MAREVO_DATA_DIR/marevo_mobile_database

uploads() { grep -c "POST setGameData -> 0" "$service_log"; }
service_record() { sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" "SELECT body FROM records WHERE kind = 'game'"; }
kept_record() { sqlite3 "$offline_store" "SELECT gameinfo FROM GetGameData"; }
posted_mark() { sqlite3 "$offline_store" "SELECT data_posted FROM SetGameData"; }
service_hours() {
  sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" \
    "SELECT json_extract(body, '$.business_hour.value') FROM records WHERE kind = 'game'"
}
kept_hours() { sqlite3 "$offline_store" "SELECT json_extract(gameinfo, '$.business_hour.value') FROM GetGameData"; }
# The game record of the game's last answered upload, and the service's, in
# one writing (SQLite's), so that the two compare as records.
last_answered_record() { sqlite3 "$offline_store" "SELECT json_extract(gameinfo, '$.game') FROM SetGameData"; }
service_record_as_sqlite() {
  sqlite3 "$MAREVO_SERVICE_DATA/service.sqlite" "SELECT json(body) FROM records WHERE kind = 'game'"
}
# A mark's check fails by writing its reason: the runner is let go and ended.
mark_failure() {
  echo "$*" >"$work/mark-failure"
  return 1
}
failed_mark() { cat "$work/mark-failure" 2>/dev/null; }

register_account() { register_test_account "$service_base" "$service_log"; }

# at_first_step FILE PATTERN before|after LINES: FILE with LINES (one step
# a line) put before or after its first line matching PATTERN (an extended
# regular expression); fails when no line matches.
at_first_step() {
  STEP_PATTERN=$2 STEP_WHERE=$3 STEP_LINES=$4 awk '
    !done && $0 ~ ENVIRON["STEP_PATTERN"] {
      if (ENVIRON["STEP_WHERE"] == "before") print ENVIRON["STEP_LINES"]
      print
      if (ENVIRON["STEP_WHERE"] == "after") print ENVIRON["STEP_LINES"]
      done = 1
      next
    }
    { print }
    END { exit done ? 0 : 1 }' "$1"
}

# The road with a mark before the mission's Start, where the service goes.
# The runner plays faster than the clock: the mark's line reaches this shell
# a few of its frames late (more on a busy machine), so ten seconds of the
# game's time lie between the mark and the step it must come before.
road_offline_from_start() {
  at_first_step "$road" '^seed 3$' before $'screenshot mark-offline\nwait 10' >"$work/road-offline.play" ||
    fail "the road has no 'seed 3' step before Start"
  echo "$work/road-offline.play"
}

# later_upload [HOLD_MS]: with HOLD_MS the service back holds each game
# upload that long.
later_upload() {
  local hold=${1:-}
  start_service "$MAREVO_SERVICE_DATA"
  links_address=$service_base/StreamingAssets/links.txt
  register_account
  on_mark() {
    [[ $1 == offline ]] || mark_failure "unexpected mark $1" || return 1
    # Online so far: the new profile when play was chosen, the end of the
    # daily reward's rewards screen, and the ends of three achievement checks
    # (the first one on the mission list, the daily reward's last card and its
    # rewards' end).
    (($(uploads) == 5)) || mark_failure "$(uploads) uploads before the service stopped, not 5" || return 1
    online_record=$(service_record)
    stop_service
  }
  local online_record
  play "$(road_offline_from_start)" "$work/offline.out" ||
    fail "the road offline: $(failed_mark) $(tail -n 20 "$work/offline.out")"
  grep -q "screenshot .*mark-offline" "$work/offline.out" || fail "the road never reached its mark"

  kept_then_uploaded_at_sign_in "$online_record" "$hold"
}

# kept_then_uploaded_at_sign_in ONLINE_RECORD [HOLD_MS] [SAME]: the game played on
# without the service has its progress in the offline store, marked not
# posted, newer than ONLINE_RECORD (or, with SAME, equal to it: the uploads
# that went offline carried nothing the service lacked); with the service back
# (holding game uploads HOLD_MS when given) the next sign-in uploads it once,
# the service then holds it byte for byte, and the game launches on it.
# without_held_missions RECORD: the game record without the tournaments'
# held missions. Back on the mission list the tournaments are fetched and a
# certified player's held mission drawn, which may fall between the last
# upload the service held and the offline write: it is no progress of the road.
without_held_missions() {
  python3 -c 'import json, sys
record = json.loads(sys.argv[1])
record["elements"] = [e for e in record.get("elements") or [] if e.get("type") != "tournamentsMission"]
print(json.dumps(record))' "$1"
}

kept_then_uploaded_at_sign_in() {
  local online_record=$1 hold=${2:-} same=${3:-} kept hours before lines
  kept=$(kept_record) hours=$(kept_hours)
  [[ $(posted_mark) == false ]] || fail "the offline progress is marked '$(posted_mark)', not 'false'"
  [[ -n $kept ]] || fail "the offline store holds no progress"
  if [[ -n $same ]]; then
    [[ $(without_held_missions "$kept") == "$(without_held_missions "$online_record")" ]] ||
      fail "the offline store holds $kept, not the record the service held $online_record"
  else
    [[ $kept != "$online_record" ]] || fail "the offline store holds no new progress: $kept"
  fi

  before=$(uploads) lines=$(wc -l <"$service_log")
  start_service "$MAREVO_SERVICE_DATA" "$(service_port)" ${hold:+--fault "setGameData:delay:$hold"}
  on_mark() {
    [[ $1 == signed-in ]] || mark_failure "unexpected mark $1" || return 1
    wait_for_service_line "POST setGameData -> 0" "$lines" || mark_failure "no upload at the sign-in" || return 1
    local sent=$(($(uploads) - before))
    ((sent == 1)) || mark_failure "$sent uploads at the sign-in, not 1" || return 1
    [[ $(service_record) == "$kept" ]] ||
      mark_failure "the service holds $(service_record), not the offline record $kept" || return 1
    [[ $(posted_mark) == true ]] || mark_failure "the upload left the mark '$(posted_mark)'" || return 1
  }
  sed "s/KEPT_HOURS/$hours/" "$here/later-sign-in.play" >"$work/later-sign-in.play"
  play "$work/later-sign-in.play" "$work/online.out" ||
    fail "the next sign-in: $(failed_mark) $(tail -n 20 "$work/online.out")"
  grep -q "screenshot .*mark-signed-in" "$work/online.out" || fail "the sign-in never reached its mark"
  # Whatever play uploads is built on the offline progress.
  [[ $(service_hours) == "$hours" ]] || fail "the service holds $(service_hours) hours, not the $hours played offline"
}

# restart_holding_uploads: the service, restarted on the same port (the
# caller's `port`), holds every game upload; `lines` is where its log stood.
restart_holding_uploads() {
  stop_service
  lines=$(wc -l <"$service_log")
  start_service "$MAREVO_SERVICE_DATA" "$port" --fault setGameData:delay:600000
}

# kill_service_holding_the_upload: the game goes on until the service holds
# its upload; then, the game held, the service is killed.
kill_service_holding_the_upload() {
  kill -CONT "$runner_pid"
  wait_for_service_line "Fault mode: holding setGameData" "$lines" ||
    mark_failure "the upload never reached the service" || return 1
  kill -STOP "$runner_pid"
  kill_service
}

# road_with_retried_upload BEFORE AFTER FAILED: the road with the marks of a
# retried upload; BEFORE and AFTER are patterns of the road's lines, the step before
# which the service starts holding game uploads and the step after which the
# upload is on its way; once FAILED game uploads have failed (the service
# killed stays down until then), the failure popup's Retry with the service
# back.
road_with_retried_upload() {
  at_first_step "$road" "$1" before $'screenshot mark-hold-uploads\nwait 10' >"$work/road-hold.play" ||
    fail "the road has no step '$1'"
  local failed='' n
  for ((n = 0; n < $3; n++)); do failed+=$'\nwait-log "OnSetGameDataRejected" within 300'; done
  at_first_step "$work/road-hold.play" "$2" after $'screenshot mark-upload-sent'"$failed"$'
wait-active UIMenu/Canvas/BackendFailure within 300
screenshot mark-failure-shown
wait 10
tap UIMenu/Canvas/BackendFailure/Popup/Buttons/Retry
wait-inactive UIMenu/Canvas/BackendFailure within 30
screenshot mark-retried
wait 10' >"$work/road-retry.play" || fail "the road has no step '$2'"
  echo "$work/road-retry.play"
}

# retried_upload BEFORE AFTER FAILED: the road, the upload after AFTER held by the
# service and the service killed while it holds it (see
# road_with_retried_upload).
retried_upload() {
  start_service "$MAREVO_SERVICE_DATA"
  links_address=$service_base/StreamingAssets/links.txt
  register_account
  local port held_from lines
  port=$(service_port)
  on_mark() {
    case $1 in
      hold-uploads)
        held_from=$(uploads)
        restart_holding_uploads
        ;;
      upload-sent)
        kill_service_holding_the_upload || return 1
        (($(uploads) == held_from)) || mark_failure "an upload got through the held service" || return 1
        ;;
      failure-shown)
        # The service comes back, without faults, before Retry is tapped.
        start_service "$MAREVO_SERVICE_DATA" "$port"
        ;;
      retried)
        local sent=$(($(uploads) - held_from))
        ((sent == 1)) || mark_failure "$sent uploads at the retry, not 1" || return 1
        ;;
      *) mark_failure "unexpected mark $1" ;;
    esac
  }
  play "$(road_with_retried_upload "$1" "$2" "$3")" "$work/retry.out" ||
    fail "the road with the retried upload: $(failed_mark) $(tail -n 20 "$work/retry.out")"
  grep -q "screenshot .*mark-retried" "$work/retry.out" || fail "the road never reached its mark"
  # Nothing lost: the service holds the record of the game's last upload.
  [[ $(service_record_as_sqlite) == "$(last_answered_record)" ]] ||
    fail "the service holds $(service_record), not the game's last upload $(last_answered_record)"
}

# killed_end_upload: the road, the service killed while it holds the
# rewards' upload at the mission's end. That upload fails and the failure
# popup comes up; the mission's last upload, half a second later, finds the
# service gone and goes to the offline store, which answers it, and so hides
# the popup. Nothing is lost: the next sign-in uploads the kept record once.
killed_end_upload() {
  local validate='^tap UIScene/Canvas/UI/Rewards/ValidateButton$' port lines online_record
  start_service "$MAREVO_SERVICE_DATA"
  links_address=$service_base/StreamingAssets/links.txt
  register_account
  port=$(service_port)
  on_mark() {
    case $1 in
      hold-uploads)
        restart_holding_uploads
        ;;
      upload-sent)
        kill_service_holding_the_upload || return 1
        online_record=$(service_record)
        ;;
      *) mark_failure "unexpected mark $1" ;;
    esac
  }
  at_first_step "$road" "$validate" before $'screenshot mark-hold-uploads\nwait 10' >"$work/road-hold.play" ||
    fail "the road has no '$validate' step"
  at_first_step "$work/road-hold.play" "$validate" after $'screenshot mark-upload-sent
wait-log "OnSetGameDataRejected" within 300
wait-active UIMenu/Canvas/BackendFailure within 5
wait-inactive UIMenu/Canvas/BackendFailure within 30' >"$work/road-killed.play" || fail "the road has no '$validate' step"
  play "$work/road-killed.play" "$work/killed.out" ||
    fail "the road with the killed upload: $(failed_mark) $(tail -n 20 "$work/killed.out")"
  grep -q "screenshot .*mark-upload-sent" "$work/killed.out" || fail "the road never reached its mark"
  # The last reward card's achievement check uploaded the rewards already, so
  # the uploads after Validate carry the record the service last held.
  kept_then_uploaded_at_sign_in "$online_record" "" same
}

# The local wall clock as the game reads it: seconds since 1970 counted on
# the local date and time, without the time-zone correction.
local_seconds() {
  local zone offset
  zone=$(date +%z)
  offset=$((10#${zone:1:2} * 3600 + 10#${zone:3:2} * 60))
  [[ ${zone:0:1} == - ]] && offset=$((-offset))
  echo $(($(date +%s) + offset))
}

# Two plays of the road, each against a fresh service and in a fresh home,
# with the same seed: the game and tracking records they uploaded are the
# same bytes but for the members records-set-aside.py names (wall-clock
# stamps, days, and the mission's duration in the game's time), each checked
# there first.
same_seed() {
  local run started ended day_started kind
  on_mark() { mark_failure "unexpected mark $1"; }
  for run in 1 2; do
    export MAREVO_SERVICE_DATA=$work/service-$run MAREVO_CONFIG_DIR=$work/config-$run MAREVO_DATA_DIR=$work/data-$run
    mkdir -p "$MAREVO_CONFIG_DIR" "$MAREVO_DATA_DIR"
    service_log=$MAREVO_SERVICE_DATA/service.log
    start_service "$MAREVO_SERVICE_DATA"
    links_address=$service_base/StreamingAssets/links.txt
    register_account
    # Each run remembers its password in a keyring of its own.
    runner_prefix=("$here/own-keyring.sh" "$work/home-$run")
    started=$(local_seconds) day_started=$(date +%d/%m/%Y)
    play "$road" "$work/run-$run.out" || fail "run $run of the road: $(tail -n 20 "$work/run-$run.out")"
    ended=$(local_seconds)
    for kind in game tracking; do
      python3 "$here/records-set-aside.py" "$MAREVO_SERVICE_DATA/service.sqlite" "$kind" "$started" "$ended" \
        "$day_started" "$(date +%d/%m/%Y)" >"$work/$kind-$run.json" 2>"$work/$kind-$run.err" ||
        fail "run $run: $(cat "$work/$kind-$run.err")"
    done
    stop_service
  done
  runner_prefix=()
  for kind in game tracking; do
    cmp -s "$work/$kind-1.json" "$work/$kind-2.json" ||
      fail "the two runs uploaded different $kind records: $(diff <(tr ',' '\n' <"$work/$kind-1.json") \
        <(tr ',' '\n' <"$work/$kind-2.json"))"
  done
}

case $case in
  later-upload) later_upload ;;
  later-upload-held) later_upload 3000 ;;
  same-seed) same_seed ;;
  # The mission's start: its upload goes out once the hours are charged.
  retried-upload) retried_upload '^seed 3$' '^wait-text UIScene/Canvas/UI/Profil_Selection/Turn_Indicator/Value "50000"' 1 ;;
  killed-end-upload) killed_end_upload ;;
  *) fail "unknown case '$case'" ;;
esac
password_kept_out "$work"/*.out "$MAREVO_CONFIG_DIR/preferences" "$service_log"
echo "1 passed, 0 failed"
