"""The end-of-term dialog: won term, won game or loss, with its achievements area."""

from .build import HEADING, LETTER, backdrop, button, frame, image, label, obj, panel


def objects():
    return [panel("TermDialogPanelGO",
                  backdrop("Backdrop", closes=False),
                  frame("Container",
                        obj("Title", label("Text", "", color=HEADING, best_fit=True, hi=48), size=[600, 120],
                            image=image("#5a2c27ff", "Images/Pill")),
                        obj("Content",
                            label("Text", "", size=38, color=LETTER, best_fit=True, hi=38),
                            obj("Happy", size=[144, 144], active=False,
                                image=image("#ffffffff", "Images/Happy", raycast=False)),
                            obj("Sad", size=[120, 120], active=False,
                                image=image("#ffffffff", "Images/Sad", raycast=False)),
                            obj("Achievements", size=[1000, 240], grid={"cell": [499, 240], "align": "MiddleCenter"}),
                            stretch=[40, 120, 40, 120]),
                        button("OK", label("Text", "", best_fit=True, hi=38)),
                        button("No", label("Text", "", best_fit=True, hi=38)),
                        button("Yes", label("Text", "", best_fit=True, hi=38))))]
