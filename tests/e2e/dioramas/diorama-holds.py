"""What the service holds for the test account after a diorama's road.

    diorama-holds.py DATABASE CHECK ARGS...

element ID VALUE      the game record's visual element ID has the value
                      VALUE (0 won, 1 built)
tracking FIELD VALUE  the tracking record's FIELD is the number VALUE

Prints what it found and exits 1 when it is not what is asked.
"""
import json
import sqlite3
import sys

EMAIL = "pia.e2e@example.com"


def record(db, account, kind):
    row = db.execute("SELECT body FROM records WHERE account_id = ? AND kind = ?", (account, kind)).fetchone()
    return json.loads(row[0]) if row else {}


def expect(found, wanted, what):
    if found != wanted:
        print("%s: found %r, not %r" % (what, found, wanted))
        sys.exit(1)
    print("%s: %r" % (what, found))


def main():
    database, name, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    db = sqlite3.connect(database)
    account = db.execute("SELECT id FROM accounts WHERE email = ?", (EMAIL,)).fetchone()
    if not account:
        sys.exit("no account " + EMAIL)
    if name == "element":
        element, value = args
        game = record(db, account[0], "game")
        values = [e.get("value") for e in game.get("elements", [])
                  if e.get("type") == "element" and e.get("id") == element]
        expect(values, [value], "visual element " + element)
    elif name == "tracking":
        field, value = args
        expect(record(db, account[0], "tracking").get(field), int(value), "tracking " + field)
    else:
        sys.exit("unknown check " + name)


main()
