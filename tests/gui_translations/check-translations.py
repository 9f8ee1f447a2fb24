#!/usr/bin/env python3
"""Merges the code's texts into a scratch copy of each .ts, as the
update_translations target would, and fails on any text that comes out
unfinished (new in the code, or never translated) or whose translation lacks
a placeholder of its source (%1..%9, %n): that value would silently vanish.

Usage: check-translations.py TS_FILE... -- LUPDATE [OPTIONS...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%([1-9n])")


def problems(ts_path):
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            where = f"{name}: {source!r}"
            if translation.get("type") == "unfinished" or not all(forms):
                yield f"not translated: {where}"
                continue
            wanted = set(PLACEHOLDER.findall(source))
            for form in forms:
                missing = wanted - set(PLACEHOLDER.findall(form))
                # A plural form may write its one out in words.
                missing.discard("n")
                if missing:
                    yield f"translation lacks %{', %'.join(sorted(missing))}: {where}"


def main(args):
    split = args.index("--")
    ts_files, lupdate = args[:split], args[split + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run(lupdate + ["-ts", copy], check=True)
            failures += [f"{os.path.basename(ts)}: {p}" for p in problems(copy)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} texts need work; run `cmake --build BUILD --target "
              "update_translations` and translate them (linguist, or the .ts by hand).")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
