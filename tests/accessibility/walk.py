#!/usr/bin/python3
"""The editor as a screen reader sees it: started on the accessibility bus of this session
(run under dbus-run-session on a display), its tree walked from outside through AT-SPI.

In both layouts every control a user operates has a role and a name; in Studio the dials give
their value and range and take a value set through the accessibility interface, the read-outs
follow them and take a typed value with Enter, the fixed controls say why they do not move, and
Tab goes through the window in reading order.

    walk.py EDITOR      exit 0 when every check holds, 1 with the failures listed
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# What a user operates (items inside lists and tables belong to their list).
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_DIAL, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
}
CONTAINERS_OF_ITEMS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                       pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX}
FIXED_NOTE = "Set on the pedal itself; shown here as last read."
# Studio's areas in reading order, by their accessible names.
STUDIO_AREAS = ["Pedal", "Tools", "Voices", "Tone", "Harmonic", "Wave", "Input", "Tracking",
                "Controls and Footswitch"]
KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text)


def pump(seconds=0.0):
    """Lets the bus deliver what is pending, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_until(condition, seconds=10.0):
    """Pumps the bus until the condition holds or the time is up: whether it held."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        try:
            if condition():
                return True
        except Exception:  # an object gone or not there yet: look again
            pass
    return False


def start(editor, layout, home):
    env = dict(os.environ, HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([editor, "--emulator", "--layout", layout], env=env)
    for _ in range(150):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "corvid-editor" and app.childCount > 0:
                return process, app
        time.sleep(0.2)
    process.kill()
    raise SystemExit("walk: the editor did not appear on the accessibility bus")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def path_of(node):
    names = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        names.append("%s '%s'" % (node.getRoleName(), node.name))
        node = node.parent
    return " < ".join(names)


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and \
                relation.getNTargets() > 0 and relation.getTarget(0).name.strip():
            return relation.getTarget(0).name
    return None


def walk(node, found):
    """Every showing node under `node`, items of lists and tables left out."""
    for child in node:
        if child is None or not showing(child):
            continue
        found.append(child)
        if child.getRole() not in CONTAINERS_OF_ITEMS:
            walk(child, found)
    return found


def reading_done(app):
    labels = [n for n in walk(app, []) if n.getRole() == pyatspi.ROLE_LABEL]
    return any(n.name == "Connected" for n in labels) and \
        not any(n.name == "Reading\u2026" for n in labels)


def check_names(app, layout):
    nodes = walk(app, [])
    operated = [n for n in nodes if n.getRole() in INTERACTIVE]
    if len(operated) < 10:
        fail("%s: only %d controls found" % (layout, len(operated)))
    for node in operated:
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == "":
            continue  # a separator
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            # A drop-down's name here is its current entry; what it is for comes from its label.
            if label_of(node) is None:
                fail("%s: a drop-down without a label (only '%s' is said): %s"
                     % (layout, node.name, path_of(node)))
        elif not node.name.strip():
            fail("%s: a control without a name: %s" % (layout, path_of(node)))
    print("%s: %d controls, each with a role and a name" % (layout, len(operated)))
    return nodes


def value_of(node):
    return node.queryValue().currentValue


def named(nodes, role, name):
    for node in nodes:
        if node.getRole() == role and node.name == name:
            return node
    return None


def check_dials(nodes):
    dials = [n for n in nodes if n.getRole() == pyatspi.ROLE_DIAL]
    if not dials:
        fail("Studio: no dial found")
    for dial in dials:
        value = dial.queryValue()
        low, high = value.minimumValue, value.maximumValue
        if not low < high or not low <= value.currentValue <= high:
            fail("Studio: dial '%s' gives no sensible range: %s %s %s"
                 % (dial.name, low, value.currentValue, high))
            continue
        readout = named(nodes, pyatspi.ROLE_TEXT, dial.name + " value")
        if readout is None:
            fail("Studio: dial '%s' has no read-out" % dial.name)
            continue
        text = readout.queryText()
        if not dial.getState().contains(pyatspi.STATE_FOCUSABLE):
            # A fixed control: it says why it does not move.
            if FIXED_NOTE not in dial.description:
                fail("Studio: fixed dial '%s' does not say why: '%s'"
                     % (dial.name, dial.description))
            continue
        # Turned through the interface: the value and the read-out follow.
        target = low + (high - low) // 3 if value.currentValue != low + (high - low) // 3 \
            else low + 2 * (high - low) // 3
        before = text.getText(0, -1)
        value.currentValue = target
        if not wait_until(lambda: abs(value_of(dial) - target) <= 2):
            fail("Studio: dial '%s' set to %s shows %s" % (dial.name, target, value_of(dial)))
        wait_until(lambda: text.getText(0, -1) != before, 3.0)
        first = text.getText(0, -1)
        value.currentValue = high
        if not wait_until(lambda: text.getText(0, -1) != first):
            fail("Studio: the read-out of '%s' stayed '%s'" % (dial.name, first))
        # The earlier value typed into the read-out, then Enter: the dial goes back.
        if "Type " not in readout.description:
            fail("Studio: read-out of '%s' does not give its range: '%s'"
                 % (dial.name, readout.description))
        typed = first.split("/")[0].split(" ")[-1]
        readout.queryEditableText().setTextContents(typed)
        readout.queryComponent().grabFocus()
        wait_until(lambda: readout.getState().contains(pyatspi.STATE_FOCUSED), 3.0)
        pyatspi.Registry.generateKeyboardEvent(KEY_RETURN, None, pyatspi.KEY_SYM)
        if not wait_until(lambda: abs(value_of(dial) - target) <= 2):
            fail("Studio: '%s' typed into the read-out of '%s' left the dial at %s (not %s)"
                 % (first, dial.name, value_of(dial), target))
    print("Studio: %d dials give their value and range; the operable ones take a value"
          % len(dials))


def area_of(node):
    while node is not None:
        if node.name in STUDIO_AREAS:
            return node.name
        node = node.parent
    return None


def check_focus_order(nodes):
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    first = named(nodes, pyatspi.ROLE_PUSH_BUTTON, "Disconnect") or \
        named(nodes, pyatspi.ROLE_PUSH_BUTTON, "Connect")
    if first is None:
        fail("Studio: no Connect or Disconnect button to start the walk from")
        return
    first.queryComponent().grabFocus()
    wait_until(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), 3.0)
    focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
    for _ in range(len(focusable) + 10):
        pyatspi.Registry.generateKeyboardEvent(KEY_TAB, None, pyatspi.KEY_SYM)
        pump(0.08)
    pump(2.0)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    seen = []
    for node in focused:
        try:
            area = area_of(node)
        except Exception:  # gone since
            continue
        if area is not None and area not in seen:
            seen.append(area)
    expected = [a for a in STUDIO_AREAS if a in seen]
    if len(seen) < 6:
        fail("Studio: Tab reached only these areas: %s" % seen)
    elif seen != expected:
        fail("Studio: Tab goes through %s, not in reading order %s" % (seen, expected))
    print("Studio: Tab goes through %s" % " > ".join(seen))


def main():
    editor = sys.argv[1]
    home = tempfile.mkdtemp(prefix="corvid-walk-")
    for layout in ("studio", "classic"):
        process, app = start(editor, layout, home)
        try:
            # Studio connects and reads by itself; let it finish (its pedal bar says so).
            if layout == "studio" and not wait_until(lambda: reading_done(app), 30.0):
                fail("Studio: still reading the pedal after 30 s")
            nodes = check_names(app, layout)
            if layout == "studio":
                check_dials(nodes)
                check_focus_order(nodes)
        finally:
            process.terminate()
            process.wait(10)
    if failures:
        print("walk: %d failures" % len(failures))
        return 1
    print("walk: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
