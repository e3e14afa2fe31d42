"""The steps a road plays, from its script and the scripts it borrows from.

    assemble-steps.py SCRIPT > STEPS

"# first: FILE up to: LINE" (once, anywhere): the steps of FILE before its
line LINE come first, then SCRIPT's own lines.
"# mission: FILE from: FIRST up to: LAST": stands for the lines of FILE from
its line FIRST to its line LAST, both included, without the steps of a
mission's own tutorial (a tournament mission runs none): the lines naming a
"Tutorial_Container/Mission" step or the tutorial's overlay.
FILE is relative to SCRIPT's folder, and its own borrowings count; a line
not found fails with its name.
"""
import os
import re
import sys

script = sys.argv[1]
folder = os.path.dirname(os.path.abspath(script))


def lines_of(name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return f.read().splitlines()


def index_of(lines, wanted, name):
    try:
        return lines.index(wanted)
    except ValueError:
        sys.exit("%s has no line '%s'" % (name, wanted))


TUTORIAL_STEP = re.compile(r"Tutorial_Container/Mission|OverlayForTutorial")


def assemble(name):
    """The lines of the script NAME with its own borrowings expanded."""
    out = []
    for line in lines_of(name):
        first = re.match(r"^# first: (.*) up to: (.*)$", line)
        if first:
            borrowed = assemble(first.group(1))
            out[:0] = borrowed[:index_of(borrowed, first.group(2), first.group(1))]
        mission = re.match(r"^# mission: (.*) from: (.*) up to: (.*)$", line)
        if mission:
            borrowed = assemble(mission.group(1))
            start = index_of(borrowed, mission.group(2), mission.group(1))
            end = index_of(borrowed, mission.group(3), mission.group(1))
            out += [step for step in borrowed[start:end + 1] if not TUTORIAL_STEP.search(step)]
            continue
        out.append(line)
    return out


print("\n".join(assemble(os.path.basename(script))))
