#!/usr/bin/python3
"""Reads the program's item tree over the accessibility bus (AT-SPI) as a
screen reader does, and Qt's own QTreeView on the same outline to compare.

    a11y_tree.py QUILLNEST A11Y_REFERENCE

Runs inside a display and a session bus of its own (see a11y_tree.sh). Prints
both dumps, then "N passed, N failed"; exits 1 on a failed check and 3 when a
program never shows up on the bus, which says nothing of the programs.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

START_SECONDS = 30  # the program shows up on the bus
EVENT_SECONDS = 5  # an event arrives after a key

# The outline a11y_reference writes, as shown: name, level, expandable, expanded.
EXPECTED = [
    ("Inbox", 0, True, True),
    ("Call the bank", 1, False, False),
    ("Groceries", 1, True, True),
    ("Milk", 2, False, False),
    ("Bread", 2, False, False),
    ("Taxes", 1, True, False),
    ("Projects", 0, True, True),
    ("Garden", 1, False, False),
    ("Archive", 0, True, False),
]

# States that say what an item is; those that say where the pointer or the
# bus's cache stand are left out of the comparison.
COMPARED_STATES = {
    "expandable", "expanded", "focusable", "focused", "selectable", "selected",
    "showing", "visible", "enabled", "sensitive", "editable",
}

results = {"passed": 0, "failed": 0}


def check(condition, what):
    if condition:
        results["passed"] += 1
    else:
        results["failed"] += 1
        print("FAIL: " + what, flush=True)
    return condition


def pump(seconds):
    """Runs the bus's main loop so that events are delivered."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def states_of(accessible):
    return sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def find_application(pid):
    end = time.monotonic() + START_SECONDS
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                pass  # an application that went away meanwhile
        pump(0.2)
    return None


def find_tree(accessible, depth=0):
    if accessible is None or depth > 20:
        return None
    if accessible.getRole() == pyatspi.ROLE_TREE:
        return accessible
    for i in range(accessible.childCount):
        found = find_tree(accessible.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None


def wait_for_tree(app, rows):
    """The tree once it shows `rows` items (the document loads after the window shows)."""
    end = time.monotonic() + START_SECONDS
    tree = None
    while time.monotonic() < end:
        tree = find_tree(app)
        if tree is not None and len(items_of(tree)) == rows:
            return tree
        pump(0.2)
    return tree


def print_roles(accessible, depth=0):
    """What the program shows instead, for a failure's message."""
    if accessible is None or depth > 12:
        return
    print("%s[%s] %r, %d children" % ("  " * depth, accessible.getRoleName(), accessible.name,
                                     accessible.childCount))
    for i in range(min(accessible.childCount, 20)):
        print_roles(accessible.getChildAtIndex(i), depth + 1)


def items_of(tree):
    """The tree's item children; Qt's view also has a header cell first."""
    items = []
    for i in range(tree.childCount):
        child = tree.getChildAtIndex(i)
        if child is not None and child.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER:
            items.append(child)
    return items


def dump(tree):
    """Rows of (name, role, level, states, index in parent, extents, actions)."""
    items = items_of(tree)
    extents = [item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for item in items]
    # Over the bus an item's level shows as its indentation: each level's items
    # start one step further right, and a shown item's parent level is shown too.
    lefts = sorted({e.x for e in extents})
    rows = []
    for item, e in zip(items, extents):
        try:
            action = item.queryAction()
            actions = [action.getName(k) for k in range(action.nActions)]
        except NotImplementedError:
            actions = []
        rows.append({
            "name": item.name,
            "role": item.getRoleName(),
            "level": lefts.index(e.x),
            "states": states_of(item),
            "index": item.getIndexInParent(),
            "extents": (e.x, e.y, e.width, e.height),
            "actions": actions,
        })
    return rows


def print_dump(title, tree, rows):
    print("== %s: [%s] %r, %d children, states: %s" % (
        title, tree.getRoleName(), tree.name, tree.childCount, " ".join(states_of(tree))))
    for row in rows:
        print("  %s%-14r [%s] level %d, index %d, at %s, states: %s; actions: %s" % (
            "  " * row["level"], row["name"], row["role"], row["level"], row["index"],
            "%d,%d %dx%d" % row["extents"], " ".join(row["states"]), ", ".join(row["actions"])))
    sys.stdout.flush()


def check_dump(rows, who):
    check([r["name"] for r in rows] == [e[0] for e in EXPECTED],
          "%s: the items are named by their captions in shown order: %r" %
          (who, [r["name"] for r in rows]))
    for row, (name, level, expandable, expanded) in zip(rows, EXPECTED):
        states = set(row["states"])
        check(row["level"] == level, "%s: %s is on level %d, not %d" % (who, name, level, row["level"]))
        check(("expandable" in states) == expandable,
              "%s: %s is %sexpandable" % (who, name, "" if expandable else "not "))
        check(("expanded" in states) == expanded,
              "%s: %s is %sexpanded" % (who, name, "" if expanded else "not "))
        check({"selectable", "focusable", "showing", "visible"} <= states,
              "%s: %s is selectable, focusable and on screen: %s" % (who, name, row["states"]))
    selected = [r["name"] for r in rows if "selected" in r["states"]]
    check(len(selected) == 1, "%s: one item is selected: %r" % (who, selected))


class Events:
    """Focus and state events of the program under test, in arrival order."""

    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        pyatspi.Registry.registerEventListener(
            self.on_event, "focus:", "object:state-changed:focused",
            "object:state-changed:expanded", "object:state-changed:selected")

    def on_event(self, event):
        try:
            if event.host_application.get_process_id() != self.pid:
                return
            index = event.source.getIndexInParent()
            name = event.source.name
        except Exception:  # noqa: BLE001 - a source that went away meanwhile
            return
        self.seen.append((event.type, event.detail1, name, index))

    def take(self):
        seen, self.seen = self.seen, []
        return seen

    def wait(self, wanted):
        """Pumps until an event matching wanted(type, detail1, name, index) arrives."""
        end = time.monotonic() + EVENT_SECONDS
        while time.monotonic() < end:
            pump(0.05)
            if any(wanted(*e) for e in self.seen):
                return True
        return False


def press(key_name):
    keysym = {"Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53}[key_name]
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def find_role(accessible, role, depth=0):
    if accessible is None or depth > 20:
        return None
    if accessible.getRole() == role:
        return accessible
    for i in range(accessible.childCount):
        found = find_role(accessible.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def activate(app):
    """Makes the window active, as a click does: with no window manager in the
    virtual display nothing else does, and an inactive window has no focus."""
    status = find_role(app, pyatspi.ROLE_STATUS_BAR)
    e = status.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 4, e.y + e.height // 2, "b1c")
    end = time.monotonic() + EVENT_SECONDS
    frame = app.getChildAtIndex(0)
    while time.monotonic() < end and "active" not in states_of(frame):
        pump(0.1)
    return "active" in states_of(frame)


def check_keys(app, tree, pid):
    events = Events(pid)
    if not check(activate(app), "a click makes the window active"):
        return
    tree.queryComponent().grabFocus()
    events.wait(lambda type_, detail, n, i: type_ == "focus:" and n == tree.name)
    events.take()

    def step(key_name, name, index):
        press(key_name)
        ok = events.wait(lambda type_, detail, n, i: type_ == "object:state-changed:focused" and
                         detail == 1 and n == name and i == index)
        check(ok, "%s: focus moves to %r, child %d; events: %r" % (key_name, name, index,
                                                                  events.seen))
        # Selection follows: the item is selected, the one left is not.
        pump(0.1)
        check(any(t == "object:state-changed:selected" and d == 1 and n == name and i == index
                  for t, d, n, i in events.seen),
              "%s: %r is announced selected; events: %r" % (key_name, name, events.seen))
        return events.take()

    # The first item is current when the document opens.
    step("Down", "Call the bank", 1)
    step("Down", "Groceries", 2)

    def toggle(key_name, expanded, names):
        press(key_name)
        end = time.monotonic() + EVENT_SECONDS
        rows = dump(tree)
        while time.monotonic() < end and [r["name"] for r in rows] != names:
            pump(0.1)
            rows = dump(tree)
        check([r["name"] for r in rows] == names,
              "after %s the tree's children are the shown rows: %r" %
              (key_name, [r["name"] for r in rows]))
        groceries = rows[names.index("Groceries")]
        check(("expanded" in groceries["states"]) == expanded and
              ("collapsed" in groceries["states"]) != expanded,
              "after %s Groceries is %s: %s" % (key_name, "expanded" if expanded else "collapsed",
                                                groceries["states"]))
        check("focused" in groceries["states"], "after %s Groceries is still current" % key_name)
        # Qt 6.4's bridge forwards no expanded state change, for its own tree
        # view either; a bridge that does must report the right item.
        pump(0.3)
        wrong = [e for e in events.seen if e[0] == "object:state-changed:expanded" and
                 (e[2] != "Groceries" or e[1] != int(expanded))]
        check(not wrong, "after %s no expanded state change of another item: %r" %
              (key_name, wrong))
        focus = [e for e in events.seen if e[0] == "object:state-changed:focused" and e[1] == 1]
        check(not focus, "after %s the focus stays: %r" % (key_name, focus))
        events.take()

    toggle("Left", False, ["Inbox", "Call the bank", "Groceries", "Taxes", "Projects", "Garden",
                           "Archive"])
    toggle("Right", True, [e[0] for e in EXPECTED])

    step("Right", "Milk", 3)
    step("Down", "Bread", 4)
    step("Left", "Groceries", 2)
    step("Up", "Call the bank", 1)

    rows = dump(tree)
    selected = [r["name"] for r in rows if "selected" in r["states"]]
    check(selected == ["Call the bank"], "the current item is the selected one: %r" % selected)
    table = tree.queryTable()
    check(table.nRows == len(rows) and table.nColumns == 1,
          "the table has a row per shown item and one column: %d x %d" %
          (table.nRows, table.nColumns))
    check(table.getAccessibleAt(5, 0).name == "Taxes",
          "the table's cell of row 5 is the sixth shown item")
    check(table.getRowAtIndex(5) == 5, "the sixth child is in row 5")


def start(command, env):
    return subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, reference = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="quillnest-a11y-")
    try:
        # A program folder of its own: a language chosen and no file
        # association, so that no first-run dialog comes up.
        for name in ("quillnest", "libquillnest_browser.so"):
            shutil.copy(os.path.join(os.path.dirname(program), name), folder)
        with open(os.path.join(folder, "quillnest.ini"), "wb") as ini:
            ini.write(b"[opciones]\r\nidioma=english\r\nregexts=0\r\n\r\n")
        document = os.path.join(folder, "outline.qnf")
        subprocess.run([reference, "write", document], check=True)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_DATA_HOME=os.path.join(folder, "data"))

        # Qt's own tree view on the outline.
        process = start([reference, "show"], env)
        try:
            app = find_application(process.pid)
            if not check(app is not None, "the reference tree view shows up on the bus"):
                return 3
            tree = wait_for_tree(app, len(EXPECTED))
            if not check(tree is not None, "the reference window has a tree"):
                return 1
            qt_rows = dump(tree)
            print_dump("QTreeView over OutlineModel", tree, qt_rows)
            qt_children = len(items_of(tree))
        finally:
            stop(process)

        process = start([os.path.join(folder, "quillnest"), document], env)
        try:
            app = find_application(process.pid)
            if not check(app is not None, "quillnest shows up on the bus"):
                return 3
            tree = wait_for_tree(app, len(EXPECTED))
            if not check(tree is not None and len(items_of(tree)) == len(EXPECTED),
                         "the item tree is a tree with a child per shown item"):
                print_roles(app)
                return 1
            rows = dump(tree)
            print_dump("OutlineView (quillnest)", tree, rows)
            check(tree.name == "Item tree", "the tree is named: %r" % tree.name)
            check("manages descendants" in states_of(tree),
                  "the tree manages its descendants, as Qt's does")
            check_dump(rows, "OutlineView")
            check_dump(qt_rows, "QTreeView")

            # What the two agree on: names, roles, levels, states, child counts.
            check(len(rows) == qt_children, "both trees have %d item children" % len(rows))
            for ours, theirs in zip(rows, qt_rows):
                for key in ("name", "role", "level"):
                    check(ours[key] == theirs[key], "%s: %s %r, Qt's %r" % (
                        ours["name"], key, ours[key], theirs[key]))
                ours_states = set(ours["states"]) & COMPARED_STATES
                theirs_states = set(theirs["states"]) & COMPARED_STATES
                check(ours_states == theirs_states, "%s: states %s, Qt's %s" % (
                    ours["name"], sorted(ours_states), sorted(theirs_states)))
            check_keys(app, tree, process.pid)
        finally:
            stop(process)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("%d passed, %d failed" % (results["passed"], results["failed"]))
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
