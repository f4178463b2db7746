"""The general dialog: a title row, a scrolling message, No/Yes or OK, and the token picture."""

from .build import (HEADING, LETTER, backdrop, button, frame, image, label, obj, panel, scroll, scroll_content,
                    text)


def objects():
    message = scroll_content("Container", label("Text", "", size=38, color=LETTER, best_fit=False),
                             vertical={"padding": [20, 20, 120, 156], "controlWidth": True, "controlHeight": True})
    # The backdrop takes every tap beneath the dialog and does nothing itself.
    return [panel("DialogPanelGO",
                  backdrop("Backdrop", closes=False),
                  frame("Container",
                        obj("Title", label("Text", "", color=HEADING, best_fit=True, hi=48), size=[600, 120],
                            image=image("#5a2c27ff", "Images/Pill")),
                        obj("Message", size=[1000, 400], image=image("#00000000"), scroll={"vertical": True},
                            children=[message]),
                        button("No", label("Text", "", best_fit=True, hi=38)),
                        button("Yes", label("Text", "", best_fit=True, hi=38)),
                        button("OK", label("Text", "", best_fit=True, hi=38)),
                        obj("TokensImage", size=[120, 120], active=False,
                            image=image("#ffffffff", "Images/Token", raycast=False))))]
