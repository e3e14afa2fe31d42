# Sourced by the end-to-end scripts: the player account every road signs in
# with, registered and activated on the service through its own calls, as a
# new player's would be. Expects a `fail` function.
#   register_test_account BASE SERVICE_LOG
#     BASE: the service's address; SERVICE_LOG: its log, which holds the
#     activation code the service mails.
register_test_account() {
  local base=$1 service_log=$2 line
  curl -fsS -X POST "$base/service?service=register&username=piae2e&password=Secret-Pass-52" \
    --data-urlencode 'data={"email":"pia.e2e@example.com","firstname":"Pia","lastname":"Roy"}' | grep -q '"code":0' ||
    fail "the account was not registered"
  line=$(grep "Activation code for account" "$service_log" | tail -n 1)
  curl -fsS "$base/service?service=activate&email=pia.e2e%40example.com&token=${line##* }" | grep -q '"code":0' ||
    fail "the account was not activated"
}

#   password_kept_out FILE...
#     fails when the account's password appears in any FILE (the game's and
#     the service's output, the saved preferences).
password_kept_out() {
  local file
  for file in "$@"; do
    grep -q -- "Secret-Pass-52" "$file" 2>/dev/null && fail "the password appears in $(basename "$file")"
  done
  return 0
}
