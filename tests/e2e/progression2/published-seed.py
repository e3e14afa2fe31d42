"""The seed with one tournament over and its results published.

    published-seed.py SEED TOURNAMENT_ID > OUT

The tournament's end and publication dates move into the past (2021), its
start and archive dates stay, so that the game lists it as finished with its
final results; every other member of the seed is kept as it is.
"""
import json
import sys

seed_file, tournament_id = sys.argv[1:]
with open(seed_file, encoding="utf-8") as f:
    seed = json.load(f)
found = [t for t in seed.get("tournaments", []) if t.get("id") == tournament_id]
if len(found) != 1:
    sys.exit("the seed has no tournament " + tournament_id)
found[0]["end_date"] = "2021-06-30 23:59:59"
found[0]["pub_date"] = "2021-07-07 12:00:00"
json.dump(seed, sys.stdout, ensure_ascii=False, indent=2)
