#!/usr/bin/env python3
"""Reads the editor's preview through the desktop's accessibility bus, as a
screen reader would.

    preview_reader.py now     prints what the preview says: its name on the
                              first line, its description on the second.
    preview_reader.py listen  prints "ready" once it listens, then a line for
                              every change of the preview's name or
                              description the editor announces ("name" or
                              "description"), until it is stopped.

Exits 1 when the editor shows no preview within 20 seconds.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PROGRAM = "tilvern"
NAME_START = "Preview: "
EVENTS = {
    "object:property-change:accessible-name": "name",
    "object:property-change:accessible-description": "description",
}


def children(node):
    # Without an event loop the library's cache would go stale: ask afresh.
    node.clear_cache()
    return [child for child in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def is_preview(node):
    node.clear_cache()
    return node.get_role() == Atspi.Role.LABEL and (node.get_name() or "").startswith(NAME_START)


def find_preview():
    for application in children(Atspi.get_desktop(0)):
        try:
            if application.get_name() == PROGRAM:
                for node in descendants(application):
                    if is_preview(node):
                        return node
        except gi.repository.GLib.Error:
            continue  # the tree changed under the reader
    return None


def wait_for_preview(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        preview = find_preview()
        if preview is not None:
            return preview
        time.sleep(0.05)
    print("no preview appeared", file=sys.stderr)
    return None


def now():
    preview = wait_for_preview(20.0)
    if preview is None:
        return 1
    preview.clear_cache()
    print(preview.get_name())
    print(preview.get_description())
    return 0


def listen():
    if wait_for_preview(20.0) is None:
        return 1

    def heard(event):
        try:
            if event.source is not None and is_preview(event.source):
                print(EVENTS[event.type], flush=True)
        except gi.repository.GLib.Error:
            pass  # the preview went away with the editor

    listener = Atspi.EventListener.new(heard)
    for event_type in EVENTS:
        listener.register(event_type)
    print("ready", flush=True)
    Atspi.event_main()
    return 0


def main(arguments):
    if arguments == ["now"]:
        return now()
    if arguments == ["listen"]:
        return listen()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
