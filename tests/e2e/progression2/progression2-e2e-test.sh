#!/usr/bin/env bash
# The collection, the news and the tournaments end to end through the
# headless runner against marevo-service, on the shipped scenes with the
# sample content and the service's seed (content/service/seed.json).
#
#   progression2-e2e-test.sh SOURCE_DIR SERVICE_BINARY RUNNER_BINARY CASE
#
# news-and-collection: a new account's first launch; the news of the seed
# shown in their popup and their viewed marks in the game record on the
# service once the popup closes; the collection opened, a filter chosen, a
# video viewed (its count in the game record, the tracking record's
# viewed_videos).
#
# tournament: a first launch (the daily reward claimed) makes the account;
# the service then certifies it (the tracking record's level, which an
# expert's achievement would set). In the next run the live tournament of
# the seed is entered, its mission played and the ranking shown, the
# player's score kept on the service among the seed's rivals. The service
# is then started on a copy of the seed in which that tournament is over
# and its results published; the next run shows the final ranking, claims
# the prize and is paid: the service holds the claim mark and the prize in
# the game record. The runs see one calendar day: crossing the local
# midnight skips the test (exit code 77), as the daily reward would then be
# offered again.
#
# A script's "# first: FILE up to: LINE" plays the steps of the script FILE
# (relative to this folder) up to its line LINE before its own, and
# "# mission: FILE from: LINE up to: LINE" those lines of FILE in its place,
# a mission's own tutorial left out (assemble-steps.py).
#
# KEEP_E2E=1 keeps the test's folder (the runs' steps and output, the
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

source_dir=$(realpath "$1") service=$(realpath "$2") runner=$(realpath "$3") case=${4:-}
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
check() { python3 "$here/service-holds.py" "$database" "$@"; }

# steps SCRIPT OUT: the steps SCRIPT plays, with those it borrows (see
# assemble-steps.py), into OUT.
steps() { python3 "$here/assemble-steps.py" "$here/$1" >"$2" || fail "the steps of $1"; }

# A run that meets another calendar day than the first (a daily reward
# offered again) skips the test.
day_started=$(date +%F)
same_day_or_skip() {
  if [[ $(date +%F) != "$day_started" ]]; then
    echo "SKIPPED: the runs crossed the local midnight"
    exit 77
  fi
}

# run_game SCRIPT: plays SCRIPT (its steps as `steps` gives them) against the
# running service; its output goes to the run's own file and the test fails
# with its tail when the runner does not end well.
run_game() {
  local name=${1%.play}
  steps "$1" "$work/$name.play"
  (cd "$work" && exec "$runner" --assets "$source_dir/assets" --service "$service_base/StreamingAssets/links.txt" \
    --screen 1920x1080 --seed 3 --script "$work/$name.play" --time-limit 240) >"$work/$name.out" 2>&1 ||
    { same_day_or_skip; fail "the run of $1: $(tail -n 30 "$work/$name.out")"; }
  password_kept_out "$work/$name.out"
}

start_service "$MAREVO_SERVICE_DATA"
register_test_account "$service_base" "$service_log"

case $case in
  news-and-collection)
    run_game news-and-collection.play
    # The three news items published now, each marked once; the two out of
    # their dates are never shown.
    check news "Info - Welcome to Marevo" "Cup - The City cup is open" "Bulb - Tip: bonus cards" || fail "the news marks"
    # The old town's video viewed once: its count, and the tracking record's.
    check video Video_OldTown 1 || fail "the video's viewing"
    ;;
  tournament)
    run_game first-launch.play
    check certify || fail "the account was not certified"
    run_game tournament-entered.play
    # The tournament mission's score is the service's, ranked second behind
    # the seed's best rival.
    check score T1 TM1 582 || fail "the tournament score"
    # The cup's picture, kept in the game's download folder as the service serves it.
    cmp -s "$source_dir/content/service/Pictures/City_Cup.png" "$MAREVO_DATA_DIR/Vandrel/service/Pictures/City_Cup.png" ||
      fail "the cup's picture was not downloaded"
    check game >"$work/game-before-claim.json" || fail "the game record"
    # The results published: the service starts again on a seed in which
    # the City cup ended and published its results in the past.
    # It is the same host on the same port: the game keeps the links file's
    # addresses it downloaded.
    port=$(service_port)
    stop_service
    python3 "$here/published-seed.py" "$source_dir/content/service/seed.json" T1 >"$work/published-seed.json" ||
      fail "the published seed"
    start_service "$MAREVO_SERVICE_DATA" "$port" --seed "$work/published-seed.json"
    run_game tournament-claimed.play
    # The claim is marked and the gold prize, drawn with the run's seed, paid:
    # the city pass, not the five hours.
    check claimed T1 || fail "the prize claim"
    check paid "$work/game-before-claim.json" 0 BonusCard_City_Pass 1 || fail "the prize's pay-out"
    ;;
  *)
    fail "unknown case '$case'"
    ;;
esac
password_kept_out "$service_log" "$MAREVO_CONFIG_DIR/preferences"
echo "1 passed, 0 failed"
