"""The shop: four help items, each a picture, its name and its price."""

from .build import HEADING, LETTER, backdrop, button, frame, image, label, obj, panel

HELPS = [("EXTRALETTER", "Images/HelpLetter"), ("SWITCHTERM", "Images/HelpSwitch"),
         ("EXTRALIFE", "Images/HelpLife"), ("REWARDEDAD", "Images/HelpAd")]


def item(name, picture):
    return obj(name,
               obj("Image", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], size=[150, 150],
                   position=[0, -20], image=image("#ffffffff", picture, raycast=False)),
               obj("Button",
                   label("Text", "", margins=[8, 60, 8, 8], best_fit=True, hi=30),
                   obj("Price", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], size=[200, 60],
                       position=[0, 0]),
                   label("Tokens", "", margins=[60, 4, 60, 120], best_fit=True, hi=30),
                   obj("TokenImage", anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], size=[40, 40],
                       position=[20, 10], image=image("#ffffffff", "Images/Token", raycast=False)),
                   anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], size=[0, 170],
                   image=image("#5a2c27ff", "Images/RoundedSquare"), button={}),
               size=[300, 340], image=image("#2e073a80", "Images/RoundedSquare", raycast=False))


def objects():
    return [panel("ShopPanelGO",
                  backdrop(),
                  frame("Container",
                        obj("Title", label("Text", "", color=HEADING, best_fit=True, hi=48), size=[600, 120],
                            image=image("#5a2c27ff", "Images/Pill")),
                        obj("HelpsGrid", *[item(name, picture) for name, picture in HELPS], size=[1400, 400],
                            grid={"cell": [300, 340], "spacing": [30, 0], "align": "MiddleCenter",
                                  "constraint": "FixedRowCount", "count": 1})),
                  button("CloseButton", obj("Image", stretch=[20, 20, 20, 20],
                                            image=image(LETTER, "Images/IconClose", raycast=False)),
                         size=[120, 120]))]
