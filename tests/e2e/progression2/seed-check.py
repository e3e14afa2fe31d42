"""The service's seed agrees with the game data the roads play.

    seed-check.py CONTENT_DIR

Every news icon names a kind the game shows ("Cup", "Info", "Bulb"); every
date is empty or "yyyy-MM-dd HH:mm:ss" and names a real day; each tournament
keeps at least one mission the game has (a mission of another game may be
listed beside, to be dropped); every "in_game" prize is a tournament reward
of the card catalogue; a tournament's rivals have distinct names.
"""
import datetime
import json
import os
import sys
import xml.etree.ElementTree as ET

NS = "{urn:marevo:game-data}"
content = sys.argv[1]
with open(os.path.join(content, "service", "seed.json"), encoding="utf-8") as f:
    seed = json.load(f)
missions = {e.text for e in ET.parse(os.path.join(content, "Game", "Missions.xml")).iter(NS + "string")}
cards = ET.parse(os.path.join(content, "Game", "Cards.xml")).getroot()
prizes = {r.get("uniqueID") for r in cards.iter(NS + "tournamentRewards") for r in r.findall(NS + "Reward")}
faults = []


def date_ok(where, text):
    if text == "":
        return
    try:
        datetime.datetime.strptime(text, "%Y-%m-%d %H:%M:%S")
    except (TypeError, ValueError):
        faults.append("%s: the date %r is not yyyy-MM-dd HH:mm:ss" % (where, text))


for item in seed.get("news", []):
    where = "news %r" % item.get("title")
    if item.get("icon") not in ("Cup", "Info", "Bulb"):
        faults.append("%s: the icon %r is no kind of news" % (where, item.get("icon")))
    for key in ("start_date", "end_date"):
        date_ok(where, item.get(key))
for tournament in seed.get("tournaments", []):
    where = "tournament " + tournament["id"]
    for key in ("start_date", "end_date", "pub_date", "achieve_date"):
        date_ok(where, tournament.get(key))
    if not any(m.get("name") in missions for m in tournament.get("missions", [])):
        faults.append("%s: none of its missions is a mission of the game" % where)
    for reward in tournament.get("rewards", []):
        if reward.get("type") == "in_game" and reward.get("id") not in prizes:
            faults.append("%s: the prize %r is no tournament reward of the catalogue" % (where, reward.get("id")))
    names = [s["username"] for s in tournament.get("standings", [])]
    if len(names) != len(set(names)):
        faults.append("%s: its rivals' names repeat" % where)
for fault in faults:
    print(fault)
print("%d faults in the seed" % len(faults))
sys.exit(1 if faults else 0)
