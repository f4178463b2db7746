"""The menu: nine items in a grid, each a picture with its label."""

from .build import HEADING, LETTER, backdrop, button, frame, image, label, obj, panel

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
    return obj(name,
               obj("Image", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], size=[80, 80], position=[0, -10],
                   image=image(LETTER if picture.startswith("Images/Icon") else "#ffffffff", picture, raycast=False)),
               label("Text", "", margins=[4, 4, 4, 100], best_fit=True, hi=30),
               size=[120, 120], image=image("#2e073a80", "Images/RoundedSquare"), button={})


def objects():
    return [panel("MenuPanelGO",
                  backdrop(),
                  frame("Container",
                        obj("Title", label("Text", "", color=HEADING, best_fit=True, hi=48), size=[600, 120],
                            image=image("#5a2c27ff", "Images/Pill")),
                        obj("Grid", *[item(name, picture) for name, picture in ITEMS], size=[1000, 500],
                            grid={"cell": [120, 120], "spacing": [20, 20], "align": "MiddleCenter",
                                  "constraint": "FixedColumnCount", "count": 3})),
                  button("CloseButton", obj("Image", stretch=[20, 20, 20, 20],
                                            image=image(LETTER, "Images/IconClose", raycast=False)),
                         size=[120, 120]))]
