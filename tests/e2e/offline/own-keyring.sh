#!/usr/bin/env bash
# Runs a program on a session bus of its own with a fresh unlocked keyring,
# in the home HOME_DIR (made when missing), so that what it remembers in the
# secret service is its own and not an earlier run's.
#   own-keyring.sh HOME_DIR PROGRAM [ARGS...]
set -uo pipefail
mkdir -p "$1"
HOME=$1 exec dbus-run-session -- bash -c \
  'printf "e2e\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' _ "${@:2}"
