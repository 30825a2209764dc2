"""What chromium's page shows on the accessibility bus, for the steps of the Orca test.

  page_tree.py              the element that has the keyboard focus: its role, "#" and its
                             HTML id, and its name ("spin button #r3 R3"); "none" if no page
  page_tree.py showing ID   exits 0 when an element with that HTML id is shown on the page
  page_tree.py value        the focused element's value and its highest ("400 500")
  page_tree.py text ID      the text of each child of the element with that HTML id, a line
                             each (the paragraphs of a live region)

Run with the system's /usr/bin/python3 (pyatspi), in the test's session.
"""

import sys

import pyatspi


def page_document():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Chromium":
            return pyatspi.findDescendant(
                app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_DOCUMENT_WEB, True)
    return None


def element_id(obj):
    attributes = dict(a.split(":", 1) for a in obj.getAttributes() if ":" in a)
    return attributes.get("id", "")


def find_id(document, wanted):
    return pyatspi.findDescendant(document, lambda o: o is not None and element_id(o) == wanted)


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return obj.name or ""
    return text.getText(0, -1).replace("\ufffc", "")


def focused(document):
    if document.getState().contains(pyatspi.STATE_FOCUSED):
        return document
    return pyatspi.findDescendant(
        document, lambda o: o is not None and o.getState().contains(pyatspi.STATE_FOCUSED))


def main(argv):
    document = page_document()
    if len(argv) == 3 and argv[1] == "showing":
        found = document is not None and find_id(document, argv[2])
        return 0 if found and found.getState().contains(pyatspi.STATE_SHOWING) else 1
    if len(argv) == 3 and argv[1] == "text":
        found = document is not None and find_id(document, argv[2])
        if not found:
            return 1
        print("\n".join(text_of(child) for child in found if child is not None))
        return 0
    obj = focused(document) if document is not None else None
    if len(argv) == 2 and argv[1] == "value":
        try:
            value = obj.queryValue()
        except (AttributeError, NotImplementedError):
            print("none")
            return 1
        print(f"{value.currentValue:g} {value.maximumValue:g}")
        return 0
    print(f"{obj.getRoleName()} #{element_id(obj)} {obj.name}".strip() if obj else "none")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
