"""What the service holds for the test account after a run.

    service-holds.py DATABASE CHECK ARGS...

news ID...            the game record's news marks are exactly these ids
video ID COUNT        the video's count in the game record is COUNT, and so
                      is the tracking record's viewed_videos
certify               the tracking record's level is set (the account holds
                      the certified level), in the record's own writing
score TOURNAMENT MISSION SCORE
                      the account's score of that tournament mission
claimed TOURNAMENT    the game record marks the tournament's prizes claimed
game                  prints the game record (kept to compare with later)
paid EARLIER_GAME HOURS CARD COPIES
                      since the game record EARLIER_GAME the business hours
                      grew by HOURS and the bonus card CARD gained COPIES

Prints what it found and exits 1 when it is not what is asked.
"""
import json
import sqlite3
import sys

EMAIL = "pia.e2e@example.com"


def connect(database):
    db = sqlite3.connect(database)
    account = db.execute("SELECT id FROM accounts WHERE email = ?", (EMAIL,)).fetchone()
    if not account:
        sys.exit("no account " + EMAIL)
    return db, account[0]


def record(db, account, kind):
    row = db.execute("SELECT body FROM records WHERE account_id = ? AND kind = ?", (account, kind)).fetchone()
    return row[0] if row else None


def elements(game, kind):
    return [e for e in (game or {}).get("elements", []) if e.get("type") == kind]


def expect(found, wanted, what):
    if found != wanted:
        print("%s: found %r, not %r" % (what, found, wanted))
        sys.exit(1)
    print("%s: %r" % (what, found))


def main():
    database, name, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    db, account = connect(database)
    game_text = record(db, account, "game")
    game = json.loads(game_text) if game_text else None
    if name == "news":
        expect(sorted(e.get("id") for e in elements(game, "news")), sorted(args), "news marks")
    elif name == "video":
        video, count = args
        values = [e.get("value") for e in elements(game, "video") if e.get("id") == video]
        expect(values, [count], "count of " + video)
        tracking = json.loads(record(db, account, "tracking") or "{}")
        expect(tracking.get("viewed_videos"), int(count), "viewed_videos")
    elif name == "certify":
        # The level set in the stored bytes themselves: the service answers
        # the record with the digest of those bytes, which the game checks
        # against its own writing of the record.
        text = record(db, account, "tracking")
        if text is None or text.count('"level":false') != 1:
            print("the tracking record has no level to set: %r" % text)
            sys.exit(1)
        db.execute("UPDATE records SET body = ? WHERE account_id = ? AND kind = 'tracking'",
                   (text.replace('"level":false', '"level":true'), account))
        db.commit()
        print("certified")
    elif name == "score":
        tournament, mission, score = args
        rows = db.execute("SELECT score FROM scores WHERE account_id = ? AND tournament = ? AND mission = ?",
                          (account, tournament, mission)).fetchall()
        expect([r[0] for r in rows], [int(score)], "score of %s %s" % (tournament, mission))
    elif name == "claimed":
        (tournament,) = args
        claims = [e.get("value") for e in elements(game, "tournamentsRewards") if e.get("id") == tournament]
        expect(claims, ["True"], "claim mark of " + tournament)
    elif name == "game":
        print(game_text or "{}")
    elif name == "paid":
        earlier_file, hours, card, copies = args
        with open(earlier_file, encoding="utf-8") as f:
            earlier = json.load(f)

        def hours_of(g):
            return int((g.get("business_hour") or {}).get("value", 0))

        def copies_of(g):
            # -1 is a card never obtained: no copy.
            values = [e.get("value") for e in elements(g, "bonus_card") if e.get("id") == card]
            return max(int(values[0]), 0) if values else 0

        change = (hours_of(game) - hours_of(earlier), copies_of(game) - copies_of(earlier))
        expect(change, (int(hours), int(copies)), "change of the hours and of %s's copies" % card)
    else:
        sys.exit("unknown check " + name)


main()
