"""Prints the controls of one window of the program that a user can reach but a
screen reader cannot name, and exits 1 when there is one.

Usage: accessibility-tree.py TITLE   (the start of the window's title)"""

import sys
import time

import pyatspi

# Roles a user reaches and a screen reader announces by name.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_DATE_EDITOR,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_CHART, pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS,
}
# Parts a control is made of; they are reached through it.
INSIDE = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
          pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU,
          pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SPIN_BUTTON,
          pyatspi.ROLE_DATE_EDITOR}


def find_window(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and (window.name or "").startswith(title):
                    return window
        time.sleep(0.1)
    return None


def unnamed(node, path, found, counted):
    try:
        states = node.getState()
        role = node.getRole()
    except Exception:  # a node that went away while walking
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    # Toolbar buttons take clicks without taking the focus.
    reachable = states.contains(pyatspi.STATE_FOCUSABLE) or role in (
        pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHART,
        pyatspi.ROLE_CANVAS)
    if role in CONTROLS and reachable:
        counted.append(node)
        if not (node.name or "").strip():
            found.append("%s (%s)" % (path, node.getRoleName()))
    if role in INSIDE:
        return
    for index, child in enumerate(node):
        if child is not None:
            unnamed(child, "%s/%s" % (path, child.getRoleName()), found, counted)


def main():
    title = sys.argv[1]
    window = find_window(title)
    if window is None:
        print("accessibility: no window \"%s\" in the tree" % title)
        return 1
    time.sleep(0.5)
    found, counted = [], []
    unnamed(window, window.getRoleName(), found, counted)
    print("accessibility: %s: %d reachable controls, %d without a name"
          % (window.name, len(counted), len(found)))
    if "-v" in sys.argv:
        for node in counted:
            print("    %s: %s" % (node.getRoleName(), node.name))
    for line in found:
        print("  " + line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
