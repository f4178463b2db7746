"""The shop: four help items, each a picture, its name and its price, in one row."""

from .build import BUTTON, backdrop, frame, image, label, obj, panel, text, text_box
from .dialogs import dialog_button, title_row

HELPS = [("EXTRALETTER", "Images/HelpLetter"), ("SWITCHTERM", "Images/HelpSwitch"),
         ("EXTRALIFE", "Images/HelpLife"), ("REWARDEDAD", "Images/HelpAd")]


def price_row(name):
    """The item's lower line: the price and a token beside it, or the advertisement's label."""
    if name == "REWARDEDAD":
        return [obj("Price", label("Text", "", best_fit=True, hi=38),
                    **text_box("Images/RoundedSquare", 0, 0, 1, 0.45), active=False)]
    return [obj("Tokens", **text_box("Images/RoundedSquare", 0, 0.04, 0.58, 0.44), active=False,
                text=text("", align="MiddleRight", best_fit=True, hi=48)),
            obj("TokenImage", anchorMin=[0.62, 0.24], anchorMax=[0.62, 0.24], pivot=[0, 0.5], size=[40, 40],
                active=False, image=image("#ffffffff", "Images/Token", raycast=False))]


def item(name, picture):
    # The name is the first text of the item; the price row sits under it on the same button.
    return obj(name,
               obj("Image", anchorMin=[0.5, 0.76], anchorMax=[0.5, 0.76], size=[150, 150],
                   image=image("#ffffffff", picture, raycast=False)),
               obj("Button",
                   obj("Text", **text_box("Images/RoundedSquare", 0.04, 0.48, 0.96, 0.96),
                       text=text("", best_fit=True, hi=38)),
                   *price_row(name),
                   anchorMin=[0.06, 0.05], anchorMax=[0.94, 0.5], size=[0, 0],
                   image=image(BUTTON + "ff", "Images/RoundedSquare"), button={}),
               size=[300, 340], image=image("#2e073a99", "Images/RoundedSquare", raycast=False))


def objects():
    helps = obj("HelpsGrid", *[item(name, picture) for name, picture in HELPS], size=[1800, 400],
                grid={"cell": [300, 340], "spacing": [30, 30], "align": "MiddleCenter",
                      "constraint": "FixedRowCount", "count": 1})
    return [panel("ShopPanelGO",
                  backdrop(),
                  frame("Container", title_row(), helps, color="#ffffffff", sprite="Images/DialogFrame"),
                  dialog_button("CloseButton"))]
