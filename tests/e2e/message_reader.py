#!/usr/bin/env python3
"""Reads the editor's message boxes through the desktop's accessibility bus,
as a screen reader would.

    message_reader.py wait [SECONDS]  waits for a message box of the editor
                                      and prints its title on the first line,
                                      its buttons on the second (joined by
                                      "|") and its text on the lines after.
    message_reader.py gone [SECONDS]  waits until no message box is open.

Exits 1 when the wait runs out.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM = "tilvern"
BOX_ROLES = {Atspi.Role.ALERT, Atspi.Role.DIALOG}


def children(node):
    # Without an event loop the library's cache would go stale: ask afresh.
    node.clear_cache()
    result = []
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            result.append(child)
    return result


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def text_of(node):
    name = node.get_name() or ""
    if name:
        return name
    try:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    except (gi.repository.GLib.Error, TypeError):
        return ""


def open_boxes():
    desktop = Atspi.get_desktop(0)
    boxes = []
    for application in children(desktop):
        try:
            if application.get_name() != PROGRAM:
                continue
            for window in children(application):
                # A dialog kept hidden for its next question (the file
                # dialogs) is no box open.
                if (window.get_role() in BOX_ROLES and window.get_name() != ""
                        and window.get_state_set().contains(Atspi.StateType.SHOWING)):
                    boxes.append(window)
        except gi.repository.GLib.Error:
            continue  # a window that went away while it was read
    return boxes


def read_box(box):
    """The box's title, button captions and text; None while it is still
    being laid out (no text yet)."""
    labels = []
    buttons = []
    for node in descendants(box):
        role = node.get_role()
        if role == Atspi.Role.PUSH_BUTTON:
            buttons.append(node.get_name())
        elif role == Atspi.Role.LABEL:
            labels.append(text_of(node))
    texts = [label for label in labels if label]
    if not texts or not buttons:
        return None
    return box.get_name(), buttons, "\n".join(texts)


def wait(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            for box in open_boxes():
                read = read_box(box)
                if read is not None:
                    title, buttons, text = read
                    print(title)
                    print("|".join(buttons))
                    print(text)
                    return 0
        except gi.repository.GLib.Error:
            pass  # the tree changed under the reader; look again
        time.sleep(0.05)
    print("no message box appeared", file=sys.stderr)
    return 1


def gone(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            if not open_boxes():
                return 0
        except gi.repository.GLib.Error:
            pass
        time.sleep(0.05)
    print("a message box stayed open", file=sys.stderr)
    return 1


def main(arguments):
    if not arguments or arguments[0] not in ("wait", "gone"):
        print(__doc__, file=sys.stderr)
        return 2
    seconds = float(arguments[1]) if len(arguments) > 1 else 20.0
    return wait(seconds) if arguments[0] == "wait" else gone(seconds)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
