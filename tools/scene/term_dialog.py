"""The end-of-term dialog: won term, won game or loss, with its achievements area."""

from .build import LETTER, backdrop, frame, image, obj, panel, text_box
from .dialogs import dialog_button, title_row


def objects():
    # The content stacks the message, a picture and the new achievements in the middle of the band
    # that the code gives it between the title row and the buttons; when they need more than the
    # band, the message gives up height and fits itself into the rest. A last row of achievements
    # that is not full stands in the middle.
    side = text_box("Images/DialogFrame")["anchorMin"][0] + 0.01
    content = obj("Content",
                  obj("Text", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, 200],
                      text={"text": "", "font": "Fonts/DejaVuSans", "size": 38, "color": LETTER,
                            "align": "MiddleCenter", "bestFit": True, "min": 10, "max": 38}),
                  obj("Happy", size=[144, 144], active=False,
                      image=image("#ffffffff", "Images/Happy", raycast=False)),
                  obj("Sad", size=[120, 120], active=False,
                      image=image("#ffffffff", "Images/Sad", raycast=False)),
                  obj("Achievements", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], size=[0, 0],
                      grid={"cell": [499, 240], "align": "UpperCenter", "centreLastRow": True}),
                  anchorMin=[side, 0], anchorMax=[1 - side, 1], size=[0, 0],
                  vertical={"spacing": 16, "align": "MiddleCenter", "controlWidth": False,
                            "controlHeight": True, "shrinkTexts": True})
    return [panel("TermDialogPanelGO",
                  backdrop("Backdrop", closes=False),
                  frame("Container",
                        content,
                        title_row(),
                        dialog_button("OK"),
                        dialog_button("No"),
                        dialog_button("Yes"),
                        color="#ffffffff", sprite="Images/DialogFrame"))]
