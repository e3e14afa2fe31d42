#!/usr/bin/env bash
# Stands in for the game under scripts/with-service: takes "--service ADDRESS"
# (the links-file address), reads the links file and one sample content file
# from it, writes the service's base address to $PROBE_RECORD and exits with
# $PROBE_EXIT (0 unless set).
set -euo pipefail
[[ ${1:-} == --service && $# == 2 ]] || { echo "probe: expected --service ADDRESS, got: $*" >&2; exit 90; }
links=$2
[[ $links =~ ^http://127\.0\.0\.1:([0-9]+)(/.*)$ ]] || { echo "probe: not a loopback address: $links" >&2; exit 91; }
port=${BASH_REMATCH[1]}
base=http://127.0.0.1:$port

fetch() {  # HTTP/1.0 GET of a path; prints the body, fails unless the status is 200
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$1" >&3
  local answer
  answer=$(cat <&3)
  exec 3<&-
  [[ $answer == "HTTP/1.1 200"* ]] || { echo "probe: $1 answered ${answer%%$'\r'*}" >&2; return 1; }
  printf '%s' "${answer#*$'\r\n\r\n'}"
}

file=$(fetch "${BASH_REMATCH[2]}") || exit 92
grep -qx "backend=$base/service" <<<"$file" || { echo "probe: links file without backend: $file" >&2; exit 93; }
grep -qx "document=$base/document/" <<<"$file" || { echo "probe: links file without document: $file" >&2; exit 93; }
cards=$(fetch /document/Game/Cards.xml) || exit 94
grep -q "<" <<<"$cards" || exit 94
echo "$base" >"$PROBE_RECORD"
exit "${PROBE_EXIT:-0}"
