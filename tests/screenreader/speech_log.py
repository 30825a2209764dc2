"""What was sent to speech, read from Orca's debug log (--debug-file) and speech-dispatcher's.

  speech_log.py size LOG                     the log's size now: the offset before a key
  speech_log.py texts LOG FROM               every text Orca spoke since byte FROM, one a line
  speech_log.py wait LOG FROM SECONDS REGEX...
                                             waits until texts since FROM match the REGEXes
                                             (Python syntax, searched anywhere in a text) one
                                             after another, in their order; prints the texts
                                             since FROM; exits 1 if they did not in SECONDS
  speech_log.py mode LOG FROM                "focus" or "browse": Orca's mode in the page at
                                             the last key it saw since FROM
  speech_log.py transcript LOG KEYS          each key of KEYS (lines "offset<TAB>what") with
                                             the texts spoken after it
  speech_log.py received SPEECHD_LOG         every text speech-dispatcher received, SSML removed

A text is one `SPEECH OUTPUT: '...'` line of Orca's (a line break inside it printed as " / ").
Orca cutting what it is saying (a key pressed) is printed as a line "[cut]".
"""

import html
import os
import re
import sys
import time

STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
# The text, then the voice: an optional " voice=NAME" and the voice's settings as a dict.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=[^{\s]+)?\{(?:'|\})", re.S)
CUT = "DEFAULT: Interrupting presentation"
MODE = re.compile(r"_inFocusMode: (True|False)")


def read_from(log, start):
    with open(log, "rb") as f:
        f.seek(start)
        return f.read().decode("utf-8", errors="replace")


def records(data):
    """The log's records: each starts with a time stamp and runs to the next one."""
    starts = [m.start() for m in STAMP.finditer(data)] + [len(data)]
    return [data[a:b] for a, b in zip(starts, starts[1:])]


def entries(log, start):
    return entries_of(read_from(log, start))


def entries_of(data):
    found = []
    for record in records(data):
        body = record[STAMP.match(record).end():]
        if body.startswith(CUT):
            found.append("[cut]")
        elif body.startswith("SPEECH OUTPUT: "):
            match = SPEECH.match(body)
            if match:
                found.append(match.group(1).replace("\n", " / "))
    return found


def in_order(texts, patterns):
    """Whether texts, one after another, match each pattern in turn."""
    remaining = list(patterns)
    for text in texts:
        if remaining and text != "[cut]" and remaining[0].search(text):
            remaining.pop(0)
    return not remaining


def wait(log, start, seconds, patterns):
    wanted = [re.compile(p) for p in patterns]
    deadline = time.monotonic() + seconds
    while True:
        found = entries(log, start)
        if in_order(found, wanted):
            return 0, found
        if time.monotonic() > deadline:
            return 1, found
        time.sleep(0.1)


def mode(log, start):
    states = MODE.findall(read_from(log, start))
    return ("focus" if states[-1] == "True" else "browse") if states else "unknown"


def transcript(log, keys_file):
    with open(keys_file, encoding="utf-8") as f:
        keys = [line.rstrip("\n").split("\t", 1) for line in f if "\t" in line]
    lines = []
    for i, (offset, what) in enumerate(keys):
        end = int(keys[i + 1][0]) if i + 1 < len(keys) else None
        data = read_from(log, int(offset))
        if end is not None:
            data = data.encode("utf-8")[: end - int(offset)].decode("utf-8", errors="replace")
        lines.append(f"== {what}")
        lines += [f"   {text}" for text in entries_of(data)]
    return "\n".join(lines)


def received(speechd_log):
    """The texts of speech-dispatcher's SPEAK commands, as logged at level 5: the data lines
    between "Switching to data mode" and "Finishing data", less the closing "."."""
    texts, current = [], None
    with open(speechd_log, encoding="utf-8", errors="replace") as f:
        for line in f:
            if "Switching to data mode" in line:
                current = []
            elif "Finishing data" in line and current is not None:
                text = re.sub(r"<[^>]*>", "", "".join(current))
                texts.append(html.unescape(text).strip())
                current = None
            elif current is not None and ":DATA:|" in line:
                payload = line.split(":DATA:|", 1)[1].rstrip("\n").rstrip("\r")
                if payload != ".":
                    current.append(payload)
    return texts


def main(argv):
    command = argv[1]
    if command == "size":
        print(os.path.getsize(argv[2]))
        return 0
    if command == "texts":
        print("\n".join(entries(argv[2], int(argv[3]))))
        return 0
    if command == "wait":
        status, found = wait(argv[2], int(argv[3]), float(argv[4]), argv[5:])
        print("\n".join(found))
        return status
    if command == "mode":
        print(mode(argv[2], int(argv[3])))
        return 0
    if command == "transcript":
        print(transcript(argv[2], argv[3]))
        return 0
    if command == "received":
        print("\n".join(received(argv[2])))
        return 0
    print(f"speech_log.py: unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
