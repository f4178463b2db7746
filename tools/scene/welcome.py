"""The welcome panel of a first launch: language tiles, a greeting, the rules and start buttons.
Its parts start off their places and move in."""

from .build import LETTER, button, image, label, obj, panel


def objects():
    return [panel("WelcomePanelGO",
                  obj("Backdrop", stretch=True, image=image("#ffffffff", "Images/Background")),
                  obj("Grid", anchorMin=[0.5, 1], anchorMax=[0.5, 1], size=[1200, 300], position=[0, 400],
                      grid={"cell": [300, 420], "spacing": [40, 0], "align": "MiddleCenter",
                            "constraint": "FixedRowCount", "count": 1}),
                  obj("Text", anchorMin=[0.5, 0], anchorMax=[0.5, 0], size=[1400, 240], position=[0, -400],
                      text={"text": "", "font": "Fonts/DejaVuSans", "size": 40, "color": LETTER,
                            "align": "MiddleCenter", "bestFit": True, "min": 10, "max": 48}),
                  button("RulesButton", obj("Image", stretch=[14, 14, 14, 14],
                                            image=image(LETTER, "Images/IconRules", raycast=False)),
                         anchorMin=[1, 1], anchorMax=[1, 1], position=[300, 300], size=[100, 100]),
                  button("StartButton", label("Text", "", best_fit=True, hi=48),
                         anchorMin=[0.5, 0], anchorMax=[0.5, 0], position=[0, -300], size=[360, 120]),
                  active=False)]
