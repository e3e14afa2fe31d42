# shellcheck shell=bash
# Sourced by the offline end-to-end script: the local game service started,
# stopped and started again on the same port and database inside one test,
# and the headless runner played with marks at which the test acts while the
# game is held.
#
# Expects: source_dir, service, runner, work (a temporary folder),
# service_log and fail(); play also links_address, runner_prefix and on_mark.
# shellcheck disable=SC2154,SC2034

# start_service DATA_DIR [PORT [SERVICE_OPTION...]]: starts the service on
# loopback (a free port when PORT is 0 or not given) with the sample content
# and its database and log in DATA_DIR; sets service_pid and service_base
# once it answers.
start_service() {
  local data=$1 port=${2:-0} log line lines out
  shift $(($# < 2 ? $# : 2))
  mkdir -p "$data"
  log=$data/service.log
  (umask 077 && touch "$log")
  lines=$(wc -l <"$log")
  # The service appends to its log itself: a line it writes while answering
  # is in the file before the answer reaches the game, so a check made once
  # the game has its answer finds it (a copying process may lag behind).
  # The service logs each request at the debug level: the uploads are counted there.
  (cd "$source_dir" && exec "$service" --config config/service.conf --content content \
    --database "$data/service.sqlite" --address 127.0.0.1 --port "$port" --log-level debug "$@") >>"$log" 2>&1 &
  service_pid=$!
  service_base=
  exec {out}< <(exec tail -n +$((lines + 1)) --pid="$service_pid" -f "$log")
  while IFS= read -r line <&"$out"; do
    if [[ $line =~ "Game service on "(http://[^,]*) ]]; then
      service_base=${BASH_REMATCH[1]}
      break
    fi
  done
  exec {out}<&-
  [[ -n $service_base ]] || fail "the service did not start: $(tail -n 5 "$log")"
}

# stop_service: the service ends as a stopped host would, and the test waits
# until it has.
stop_service() {
  [[ -n ${service_pid:-} ]] || return 0
  kill -TERM "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=
}

# kill_service: the service ends at once, as a crashed host would; a call it
# holds (a delay fault) does not keep it up.
kill_service() {
  [[ -n ${service_pid:-} ]] || return 0
  kill -KILL "$service_pid" 2>/dev/null
  wait "$service_pid" 2>/dev/null
  service_pid=
}

service_port() { echo "${service_base##*:}"; }

# wait_for_service_line TEXT [AFTER_LINE]: waits (a minute at most) until
# the running service logs a line holding TEXT, after the log's first
# AFTER_LINE lines.
wait_for_service_line() {
  local line lines found=1
  exec {lines}< <(exec tail -n +$((${2:-0} + 1)) --pid="$service_pid" -f "$service_log")
  while IFS= read -r -t 60 line <&"$lines"; do
    if [[ $line == *"$1"* ]]; then
      found=0
      break
    fi
  done
  exec {lines}<&-
  return "$found"
}

# play SCRIPT OUTPUT [RUNNER_OPTION...]: plays SCRIPT against links_address
# (kept from the first start, so a restarted service is the same host), the
# runner started through runner_prefix when that names a command. A script marks a point with "screenshot mark-NAME": headless the
# step only logs its line, and at that line the runner is held (SIGSTOP)
# while on_mark NAME runs (runner_pid names it), then let go, so what the
# test does there happens between two of the game's frames whatever the
# machine's speed.
play() {
  local script=$1 output=$2 fifo=$work/runner.fifo line pid out code
  shift 2
  rm -f "$fifo" && mkfifo "$fifo"
  # The runner gets a process group of its own, whose link outside is this
  # shell. In the test's group it would share that group's fate: should the
  # group lose its last link outside (the shell that started the suite
  # ending) while the runner is held at a mark, the system hangs up the
  # whole group, and the held runner dies of it (SIGHUP).
  set -m
  (cd "$work" && exec "${runner_prefix[@]}" "$runner" --assets "$source_dir/assets" --service "$links_address" --screen 1920x1080 \
    --seed 3 --script "$script" --time-limit 120 "$@") </dev/null >"$fifo" 2>&1 &
  pid=$!
  set +m
  runner_pid=$pid
  exec {out}<"$fifo"
  while IFS= read -r line <&"$out"; do
    printf '%s\n' "$line" >>"$output"
    if [[ $line =~ "screenshot "(written\ to\ )?mark-([A-Za-z0-9-]*) ]]; then
      kill -STOP "$pid"
      if ! on_mark "${BASH_REMATCH[2]}"; then
        kill -CONT "$pid" && kill -TERM "$pid"
        wait "$pid" 2>/dev/null
        exec {out}<&-
        return 1
      fi
      kill -CONT "$pid"
    fi
  done
  exec {out}<&-
  wait "$pid"
  code=$?
  ((code == 0)) || echo "the runner ended with $code" >>"$output"
  return "$code"
}
