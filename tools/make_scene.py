#!/usr/bin/env python3
"""Writes assets/Scenes/Game.json from the panel modules in tools/scene/.

Each module under tools/scene/ defines the objects of one part of the screen; this script puts them
in draw order (later objects are drawn on top) and writes the scene file. Run it after changing a
module and commit its output: the game reads only the JSON. With --check it writes nothing and fails,
naming the first differences, when the committed file is not what it would write; a ui test runs
that. The format is described in assets/Scenes/README.md.
"""

import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

from scene import dialogs, menu, panels, play_area, shop, term_dialog, welcome  # noqa: E402

OBJECTS = [
    *play_area.objects(),
    *welcome.objects(),
    *menu.objects(),
    *shop.objects(),
    *panels.objects(),  # achievements, categories, languages, rules
    *term_dialog.objects(),
    *dialogs.objects(),
]

TEMPLATES = [
    *play_area.templates(),
    *panels.templates(),
]

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENE = ROOT / "assets" / "Scenes" / "Game.json"
NAME = SCENE.relative_to(ROOT).as_posix()


def scene_text():
    return json.dumps({"objects": OBJECTS, "templates": TEMPLATES}, indent=1, ensure_ascii=False) + "\n"


def differences(committed, made, path="$", names=""):
    """Where the committed value is not the one made: the JSON path in the loader's notation, with the
    names of the objects on the way."""
    def note(at, what):
        return f"{at}: {what}" + (f" (in {names})" if names else "")

    if isinstance(committed, dict) and isinstance(made, dict):
        if isinstance(committed.get("name"), str):
            names = f"{names}/{committed['name']}" if names else committed["name"]
        found = []
        for key in list(committed) + [k for k in made if k not in committed]:
            if key not in made:
                found.append(note(f"{path}.{key}", "only in the committed file"))
            elif key not in committed:
                found.append(note(f"{path}.{key}", "not in the committed file"))
            else:
                found += differences(committed[key], made[key], f"{path}.{key}", names)
        if not found and list(committed) != list(made):
            found.append(note(path, "the keys stand in another order"))
        return found
    if isinstance(committed, list) and isinstance(made, list):
        found = []
        for i, (a, b) in enumerate(zip(committed, made)):
            found += differences(a, b, f"{path}[{i}]", names)
        if len(committed) != len(made):
            found.append(note(path, f"{len(committed)} entries committed, {len(made)} made"))
        return found
    if committed != made or type(committed) is not type(made):
        return [note(path, f"{json.dumps(committed, ensure_ascii=False)} committed, "
                           f"{json.dumps(made, ensure_ascii=False)} made")]
    return []


def check(text):
    """0 when the committed scene is `text`; else 1, with the differences on standard error."""
    if not SCENE.exists():
        print(f"{NAME} is missing; run tools/make_scene.py", file=sys.stderr)
        return 1
    committed = SCENE.read_text(encoding="utf-8")
    if committed == text:
        print(f"{NAME} is what tools/scene/ makes")
        return 0
    try:
        found = differences(json.loads(committed), json.loads(text))
    except json.JSONDecodeError as e:
        found = [f"$: the committed file is not valid JSON ({e})"]
    if not found:
        found = ["$: the same values, written differently"]
    print(f"{NAME} is not what tools/scene/ makes; run tools/make_scene.py and commit its output:",
          file=sys.stderr)
    for line in found[:20]:
        print(f"  {line}", file=sys.stderr)
    if len(found) > 20:
        print(f"  ... and {len(found) - 20} more", file=sys.stderr)
    return 1


def main():
    parser = argparse.ArgumentParser(description="Writes assets/Scenes/Game.json from tools/scene/.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail and name the differences when the file would change")
    args = parser.parse_args()
    text = scene_text()
    if args.check:
        return check(text)
    SCENE.parent.mkdir(parents=True, exist_ok=True)
    SCENE.write_text(text, encoding="utf-8")
    print(f"wrote {NAME}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
