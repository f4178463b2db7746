#!/usr/bin/env python3
"""Writes assets/Scenes/Game.json from the panel modules in tools/scene/.

Each module under tools/scene/ defines the objects of one part of the screen; this script puts them
in draw order (later objects are drawn on top) and writes the scene file. Run it after changing a
module and commit its output: the game reads only the JSON.
"""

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


def main():
    out = pathlib.Path(__file__).parent.parent / "assets" / "Scenes" / "Game.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps({"objects": OBJECTS, "templates": TEMPLATES}, indent=1, ensure_ascii=False)
    out.write_text(text + "\n", encoding="utf-8")
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
