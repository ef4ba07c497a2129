#!/usr/bin/env python3
"""Reads a label of the editor through the desktop's accessibility bus, as a
screen reader would: prints the name of the first label whose name starts
with PREFIX.

    label_reader.py PREFIX [SECONDS]

Exits 1 when no such label appears within SECONDS (default 20).
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from message_reader import PROGRAM, children, descendants  # noqa: E402


def find_label(prefix):
    for application in children(Atspi.get_desktop(0)):
        if application.get_name() != PROGRAM:
            continue
        for node in descendants(application):
            node.clear_cache()
            name = node.get_name() or ""
            if node.get_role() == Atspi.Role.LABEL and name.startswith(prefix):
                return name
    return None


def main(arguments):
    prefix = arguments[0]
    seconds = float(arguments[1]) if len(arguments) > 1 else 20.0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            name = find_label(prefix)
            if name is not None:
                print(name)
                return 0
        except gi.repository.GLib.Error:
            pass  # the tree changed under the reader; look again
        time.sleep(0.05)
    print(f"no label starting '{prefix}' appeared", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
