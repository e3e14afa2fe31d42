"""Prints a service's stored record with the members that two plays of one
script and seed may rightly differ in set aside, after checking each.

  records-set-aside.py DATABASE game|tracking STARTED ENDED DAY...

STARTED and ENDED bound the run on the game's local wall clock (seconds
since 1970 counted on the local date and time); DAY lists the local dates
("dd/mm/yyyy") the run may have seen. Set aside:
- the game record's `time`: when the business hours were last charged, the
  wall clock's by design (the hours come back with it);
- the value of the game record's `dailyReward` element: when the daily
  reward was claimed, the wall clock's by design (a reward a calendar day);
- every mission's `time`, and the tracking record's `time_mission`: how long
  the mission took in the game's time, which counts the frames the game ran
  while waiting for the service's answers;
- the tracking record's `last_connection` and `account_creation`: the day.
The rest is printed as the service stores it, in its order and compact, so
two runs compare byte for byte."""
import json
import re
import sqlite3
import sys

database, kind, started, ended, days = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:]
row = sqlite3.connect(database).execute("SELECT body FROM records WHERE kind = ?", (kind,)).fetchone()
if row is None:
    sys.exit(f"no {kind} record")
body = row[0]
record = json.loads(body)
if json.dumps(record, separators=(",", ":"), ensure_ascii=False) != body:
    sys.exit(f"the {kind} record is not stored in its compact writing")


def fail(what):
    sys.exit(f"the {kind} record's {what}")


duration = re.compile(r"^\d\d:\d\d:\d\d$")
if kind == "game":
    if not started <= record["time"] <= ended:
        fail(f"time {record['time']} lies outside the run, {started}..{ended}")
    record["time"] = "STAMP"
    for element in record["elements"]:
        if element["type"] != "dailyReward":
            continue
        if not started <= int(element["value"]) <= ended:
            fail(f"daily reward claim {element['value']} lies outside the run, {started}..{ended}")
        element["value"] = "STAMP"
    for mission in record["missions"]:
        if not isinstance(mission["time"], int) or mission["time"] < 0:
            fail(f"mission time {mission['time']!r} is no count of minutes")
        mission["time"] = "DURATION"
else:
    for member in ("last_connection", "account_creation"):
        if record[member] not in days:
            fail(f"{member} {record[member]!r} is not a day of the run {days}")
        record[member] = "DAY"
    if not duration.match(record["time_mission"]):
        fail(f"time_mission {record['time_mission']!r} is no duration")
    record["time_mission"] = "DURATION"
    for mission in record["missions"]:
        if not duration.match(mission["time"]):
            fail(f"mission time {mission['time']!r} is no duration")
        mission["time"] = "DURATION"
print(json.dumps(record, separators=(",", ":"), ensure_ascii=False))
