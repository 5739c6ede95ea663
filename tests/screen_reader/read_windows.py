"""Reads a program's windows as a screen reader does, through AT-SPI, and tells what a listener
would miss: a control with no name, a list whose rows expose no cells, a message box whose text
is not there whole.

usage: read_windows.py PID [--box-text TEXT]
Exit 0 when nothing is missing, 1 with one line per fault, 2 when the program never appeared.
"""
import argparse
import sys
import time

import pyatspi

# What a user acts on or reads as a value: each needs a name. Panels, fillers and scroll areas
# are containers a screen reader passes through.
CONTROLS = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "spin button", "slider", "page tab", "menu item", "check menu item",
    "radio menu item", "table", "tree table", "tree", "list", "calendar", "progress bar",
    "date editor", "entry",
}
TABLES = {"table", "tree table", "tree", "list"}
ROW_CELLS = {"table cell", "list item", "tree item", "table row"}


def application(pid, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that left meanwhile
                continue
        time.sleep(0.2)
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def text_of(node):
    """The whole text a screen reader reads of a node: its Text interface, else its name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return node.name or ""


def where(node):
    path = []
    while node is not None and node.getRoleName() != "application":
        path.append(f"{node.getRoleName()} '{node.name}'")
        node = node.parent
    return " < ".join(path)


def walk(node, faults, texts, depth=0):
    if depth > 40:
        return
    role = node.getRoleName()
    parent_role = node.parent.getRoleName() if node.parent is not None else ""
    # A combo box's drop-down list is named by the combo box itself.
    if role in CONTROLS and showing(node) and not (role == "list" and parent_role == "combo box"):
        if not (node.name or "").strip():
            faults.append("no name: " + where(node))
    if role in TABLES and showing(node) and node.childCount > 0:
        cells = [node.getChildAtIndex(i) for i in range(min(node.childCount, 50))]
        cells = [c for c in cells if c is not None and c.getRoleName() in ROW_CELLS]
        if cells and not any(text_of(c).strip() for c in cells):
            faults.append("rows without readable cells: " + where(node))
    if role in {"label", "text", "alert", "dialog"}:
        texts.append(text_of(node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, faults, texts, depth + 1)


def focused_menu(pid, seconds=10):
    """The popup menu of the program that next gives an entry the focus, as a screen reader
    finds it: a popup is no child of its application, it is heard of by its focus event."""
    from gi.repository import GLib

    found = []

    def heard(event):
        try:
            source = event.source
            if event.detail1 == 1 and source.get_process_id() == pid and "menu item" in source.getRoleName():
                found.append(source.parent)
                pyatspi.Registry.stop()
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    GLib.timeout_add(seconds * 1000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")
    return found[0] if found else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pid", type=int)
    parser.add_argument("--box-text", help="text a message box must show whole")
    parser.add_argument("--popup", action="store_true", help="read the popup menu the program opens")
    args = parser.parse_args()
    app = application(args.pid)
    if app is None:
        print(f"the program {args.pid} did not appear on the accessibility bus")
        return 2
    time.sleep(0.5)  # the last window's children arrive after it
    faults, texts = [], []
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    if args.popup:
        menu = focused_menu(args.pid)
        if menu is None:
            faults.append("no popup menu entry took the focus")
        else:
            windows.append(menu)
            entries = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
            if not any(e is not None and e.getRoleName() == "menu item" and e.name for e in entries):
                faults.append("the popup menu has no named entries")
    for window in windows:
        if window is not None:
            walk(window, faults, texts)
    roles = sorted({w.getRoleName() for w in windows if w is not None})
    if args.box_text is not None:
        if not any(args.box_text in t for t in texts):
            faults.append("no message box text holds " + repr(args.box_text) + "; texts: " + repr(texts[:8]))
    for fault in faults:
        print(fault)
    print(f"read {len(windows)} windows ({', '.join(roles)}), {len(faults)} faults", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
