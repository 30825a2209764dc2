"""Runs Debian's Orca (/usr/bin/orca) with the arguments given, with two changes for a test:

- Orca writes its --debug-file block-buffered, so the log would lag seconds behind what is
  spoken; the file (the one name ending in ".out" opened for writing) is opened line-buffered
  here, so each SPEECH OUTPUT line is on the disk as it is spoken.
- Orca refuses to start while any other Orca of the same user runs anywhere on the machine
  (a developer's own, or another test's on another display). This one has its own display and
  buses and disturbs no other, so that check is passed over.

Run with the system's /usr/bin/python3, whose pyatspi Orca needs.
"""

import builtins
import sys

ORCA = "/usr/bin/orca"

_open = builtins.open


def _open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file.endswith(".out") and "w" in mode and not args:
        kwargs.setdefault("encoding", "utf-8")
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


def main():
    builtins.open = _open_debug_file_line_buffered
    with _open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, launcher)  # defines the launcher's functions; runs nothing
    launcher["otherOrcas"] = lambda: []
    sys.argv = [ORCA] + sys.argv[1:]
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
