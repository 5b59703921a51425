#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads ThreadSanitizer report files and fails on every report that involves
our own code on both sides.

Qt is not built with ThreadSanitizer, so its own locks are invisible and the
memory it hands between threads (posted events, queued-signal arguments)
shows up as races. Such a report has at least one access made inside Qt: the
first frame of that access's stack outside the sanitizer runtime lies in a
Qt library. Those are counted and listed by kind, not failed. A race whose
two accesses both come from our code, and every report of another kind
(use after free, lock order, ...), fails the run.

    tsan-check.py LOG_DIR
"""
import collections
import glob
import os
import re
import sys

FRAME = re.compile(r"^\s+#\d+ (?P<func>.*?) (?P<where>\S+) \((?P<module>[^+)]+)\+0x[0-9a-f]+\)")


def access_blocks(report):
    blocks, current = [], None
    for line in report.splitlines():
        if re.match(r"^  (Previous )?(Atomic )?(read|write|Read|Write)\b", line):
            current = []
            blocks.append(current)
        elif current is not None and line.strip().startswith("#"):
            current.append(line)
        elif current is not None and not line.strip():
            current = None
    return blocks


def first_own_module(frames):
    for f in frames:
        m = FRAME.match(f)
        if not m:
            continue
        module = os.path.basename(m.group("module"))
        if module.startswith(("libtsan", "libc.so", "libstdc++")):
            continue
        return module, m.group("func")
    return "", ""


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    qt_only = collections.Counter()
    ours = []
    for path in sorted(glob.glob(os.path.join(sys.argv[1], "tsan.*"))):
        text = open(path, errors="replace").read()
        for report in text.split("==================\n"):
            if "WARNING: ThreadSanitizer:" not in report:
                continue
            kind = report.split("WARNING: ThreadSanitizer:", 1)[1].split("(")[0].strip()
            if kind == "data race":
                sides = [first_own_module(b) for b in access_blocks(report)]
                qt = [s for s in sides if s[0].startswith(("libQt5", "libQt6"))]
                if qt:
                    qt_only[qt[0][0] + " " + (qt[0][1] if qt[0][1] != "<null>" else "(internal)")] += 1
                    continue
            ours.append((path, report))
    for what, n in qt_only.most_common():
        print(f"tsan-check: {n:5d} inside Qt, ignored: {what}")
    for path, report in ours:
        print(f"tsan-check: REPORT in {path}:\n{report}")
    print(f"tsan-check: {len(ours)} report(s) involving our code on both sides")
    return 1 if ours else 0


if __name__ == "__main__":
    sys.exit(main())
