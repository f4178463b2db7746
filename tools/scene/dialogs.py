"""The general dialog: a title row, a scrolling message, No/Yes or OK, and the token picture."""

from .build import HEADING, LETTER, backdrop, frame, image, label, label_on, obj, panel, scroll_content


def dialog_button(name):
    # The label keeps below the gloss along the button's top, and a little in from its rounded ends.
    return obj(name, label_on("Images/DialogButton", band=(0.1, 0, 0.9, 1), color=LETTER, best_fit=True, hi=38),
               size=[240, 120], image=image("#ffffffff", "Images/DialogButton"), button={})


def title_row():
    # One line: a long title shrinks rather than wraps.
    return obj("Title", label_on("Images/DialogTitle", color=HEADING, best_fit=True, hi=48, wrap=False),
               size=[600, 120], image=image("#ffffffff", "Images/DialogTitle", raycast=False))


def objects():
    # The message spans the whole frame; its padding keeps the text between the title row and the
    # buttons, which lie above it.
    message = scroll_content("Container", label("Text", "", color=LETTER, best_fit=True, lo=38, hi=38),
                             vertical={"padding": [60, 60, 120, 156], "controlWidth": True,
                                       "controlHeight": True})
    # The backdrop takes every tap beneath the dialog and does nothing itself.
    return [panel("DialogPanelGO",
                  backdrop("Backdrop", closes=False),
                  frame("Container",
                        obj("Message", stretch=True, image=image("#00000000"), scroll={"vertical": True},
                            children=[message]),
                        title_row(),
                        dialog_button("No"),
                        dialog_button("Yes"),
                        dialog_button("OK"),
                        obj("TokensImage", anchorMin=[0.5, 1], anchorMax=[0.5, 1], position=[0, -140],
                            size=[120, 120], active=False,
                            image=image("#ffffffff", "Images/Token", raycast=False)),
                        color="#ffffffff", sprite="Images/DialogFrame"))]
