#!/usr/bin/python3
"""What a screen reader hears of the running program, through the accessibility bus.

Finds the program by its process id, checks the menu's named buttons and links, presses FAQ and a
topic through their accessibility actions, and checks that the viewer's pane is read-only text named
by the topic. Writes the tree of every showing control to the file given. Every wait has a deadline.
Usage: screen_reader.py <pid> <tree dump file>
"""
import sys
import time

import pyatspi

DEADLINE_SECONDS = 10

# In reading order: the centre column down to "Exit", then the banner below the panels.
MENU_BUTTONS = ["FAQ", "CLIENT", "SERVER", "OTHER 1", "OTHER 2", "ABOUT", "Exit", "l2v.example"]
FORUM_LINKS = [
    "Уязвимости Lineage2",
    "Уязвимости Ragnarok",
    "Уязвимости MU Online",
    "Уязвимости Counter - Strike",
    "Уязвимости World Of Warcraft ",
    "Уязвимости Rising Force Online",
    "Уязвимости Warcraft [RG] [FT]",
]
FAQ_TOPICS = [
    "FAQ MySQL",
    "FAQ Создание сервера l2j",
    "Java сервер",
    "Компиляция сборки",
    "Полная установка с4 OFF",
    "Установка ОФФа полная",
    "Установка С4 l2j севера",
]
# Roles whose controls a reader names aloud.
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_TEXT, pyatspi.ROLE_FRAME}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    end = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("gave up waiting for " + what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0):
    """Every showing node under node, with its depth."""
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def frames(application):
    return [application.getChildAtIndex(i) for i in range(application.childCount)]


def named(application, role):
    return [node.name for frame in frames(application) for node, _ in walk(frame) if node.getRole() == role]


def find(application, role, name):
    for frame in frames(application):
        for node, _ in walk(frame):
            if node.getRole() == role and node.name == name:
                return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("'%s' offers no Press action, only %s" % (node.name, names))
    action.doAction(names.index("Press"))


def expect(what, actual, expected):
    if actual != expected:
        fail("%s: got %s, expected %s" % (what, actual, expected))
    print("ok: " + what)


def main():
    pid = int(sys.argv[1])
    application = wait_for("the program on the accessibility bus", lambda: program(pid))
    wait_for("the menu's buttons", lambda: find(application, pyatspi.ROLE_PUSH_BUTTON, "FAQ"))

    expect("the menu's buttons in reading order", named(application, pyatspi.ROLE_PUSH_BUTTON), MENU_BUTTONS)
    expect("the links before a page is chosen", named(application, pyatspi.ROLE_LINK), FORUM_LINKS)

    press(find(application, pyatspi.ROLE_PUSH_BUTTON, "FAQ"))
    wait_for("the FAQ topics", lambda: find(application, pyatspi.ROLE_LINK, FAQ_TOPICS[0]))
    expect("the links of the FAQ page in reading order", named(application, pyatspi.ROLE_LINK), FORUM_LINKS + FAQ_TOPICS)

    press(find(application, pyatspi.ROLE_LINK, "Java сервер"))
    pane = wait_for("the article's text", lambda: find(application, pyatspi.ROLE_TEXT, "Java сервер"))
    states = pane.getState()
    if states.contains(pyatspi.STATE_EDITABLE):
        fail("the article's text is editable")
    first_line = pane.queryText().getText(0, 22)
    expect("the article's first line", first_line, "Установка Java сервера")
    expect("texts shown", named(application, pyatspi.ROLE_TEXT), ["Java сервер"])
    expect("windows shown", sorted(frame.name for frame in frames(application) if showing(frame)),
           ["Tobrelin v4.0", "Tobrelin v4.0"])

    unnamed = []
    with open(sys.argv[2], "w", encoding="utf-8") as dump:
        for frame in frames(application):
            for node, depth in walk(frame):
                dump.write("%s%s \"%s\"\n" % ("  " * depth, node.getRoleName(), node.name))
                if node.getRole() in NAMED_ROLES and not node.name.strip():
                    unnamed.append(node.getRoleName())
    if unnamed:
        fail("controls without a name: %s" % unnamed)
    print("ok: every showing button, link, text and window has a name")


main()
