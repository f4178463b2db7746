"""The menu: nine items in a grid of five columns, each a picture above its label."""

from .build import BUTTON, HEADING, LETTER, backdrop, frame, image, label_on, obj, panel, text_box

# In the order in which they stand in the grid.
ITEMS = [
    ("RulesButton", "Images/IconRules"),
    ("CategoriesButton", "Images/IconCategories"),
    ("ModeButton", "Images/IconMode"),
    ("SoundButton", "Images/IconSound"),
    ("KangarooSoundButton", "Images/IconVoice"),
    ("LanguageButton", "Images/EN"),
    ("ReviewButton", "Images/IconRate"),
    ("AppsButton", "Images/IconApps"),
    ("ExitButton", "Images/IconExit"),
]


def item(name, picture):
    # The code sizes the picture; anchors keep picture and label in their bands at any cell size.
    tint = LETTER if picture.startswith("Images/Icon") else "#ffffffff"
    return obj(name,
               obj("Image", anchorMin=[0.5, 0.62], anchorMax=[0.5, 0.62], size=[80, 80],
                   image=image(tint, picture, raycast=False)),
               obj("Text", **text_box("Images/RoundedSquare", 0, 0.03, 1, 0.31),
                   text={"text": "", "font": "Fonts/DejaVuSans", "size": 24, "color": LETTER,
                         "align": "MiddleCenter", "bestFit": True, "min": 10, "max": 38}),
               size=[120, 120], image=image("#2e073ab1", "Images/RoundedSquare"), button={})


def objects():
    return [panel("MenuPanelGO",
                  backdrop(),
                  frame("Container",
                        obj("Grid", *[item(name, picture) for name, picture in ITEMS], stretch=True,
                            grid={"cell": [120, 120], "spacing": [20, 20], "align": "MiddleCenter",
                                  "constraint": "FixedColumnCount", "count": 5}),
                        obj("Title", label_on("Images/Pill", color=HEADING, best_fit=True, hi=48),
                            size=[600, 120], image=image(BUTTON, "Images/Pill", raycast=False))),
                  obj("CloseButton", label_on("Images/Pill", color=LETTER, best_fit=True, hi=38),
                      size=[360, 120], image=image(BUTTON, "Images/Pill"), button={}))]
