"""The welcome panel of a first launch: language tiles, a greeting, the rules and start buttons.
Its parts start off the screen and move in; the code sizes them and gives their targets."""

from .build import BUTTON, LETTER, image, label_on, obj, panel, sky, text


def objects():
    return [panel("WelcomePanelGO",
                  obj("Backdrop", sky(), stretch=True, image=image("#ffffffff", "Images/Background")),
                  obj("Grid", anchorMin=[0.5, 1], anchorMax=[0.5, 1], size=[1200, 300], position=[0, 400],
                      grid={"cell": [300, 420], "spacing": [40, 0], "align": "MiddleCenter",
                            "constraint": "FixedRowCount", "count": 1}),
                  obj("Text", anchorMin=[0.5, 0], anchorMax=[0.5, 0], size=[1400, 240], position=[0, -400],
                      text=text("", size=40, color=LETTER, best_fit=True, hi=48)),
                  obj("RulesButton",
                      obj("Image", stretch=[10, 10, 10, 10], image=image(BUTTON, "Images/RoundedSquare", raycast=False)),
                      obj("Icon", stretch=[22, 22, 22, 22], image=image(LETTER, "Images/IconRules", raycast=False)),
                      anchorMin=[1, 1], anchorMax=[1, 1], position=[300, 300], size=[100, 100],
                      image=image("#00000000"), button={}),
                  # As wide as the screen, so the whole strip takes the tap; the pill is what shows,
                  # and the label fits itself into the pill.
                  obj("StartButton",
                      obj("Face", label_on("Images/Pill", best_fit=True, hi=57),
                          anchorMin=[0.34, 0.08], anchorMax=[0.66, 0.92], size=[0, 0],
                          image=image(BUTTON, "Images/Pill", raycast=False)),
                      anchorMin=[0.5, 0], anchorMax=[0.5, 0], position=[0, -300], size=[1920, 140],
                      image=image("#00000000"), button={}),
                  active=False)]
