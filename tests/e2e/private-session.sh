# Sourced by the end-to-end scripts: the remembered password lives in the
# platform's secret service, so a script runs once more on a private session
# bus with an unlocked keyring of its own, in a home of its own, and no
# keyring of the machine is touched.
#   run_on_private_session SCRIPT ARGS... (returns only inside the session)
run_on_private_session() {
  [[ ${1:-} == --inner || -n ${MAREVO_E2E_BUS:-} ]] && return 0
  for tool in dbus-run-session gnome-keyring-daemon "${E2E_TOOLS[@]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps)" >&2; exit 1; }
  done
  local home
  home=$(mktemp -d)
  HOME=$home MAREVO_E2E_BUS=1 dbus-run-session -- bash -c \
    'printf "e2e\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec bash "$@"' \
    _ "$E2E_SCRIPT" "$@"
  local code=$?
  rm -rf "$home"
  exit $code
}
