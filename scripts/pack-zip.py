#!/usr/bin/env python3
"""Packs files into a zip that is the same bytes from every build: entries
in the order given, each stamped with one time, with the same permissions
and no extra fields (no access or change times, no owners).

Usage: pack-zip.py [--crlf] EPOCH OUTPUT DIRECTORY FILE...

EPOCH is the time to stamp, in seconds since 1970 (UTC); FILE names are
relative to DIRECTORY and become the entries' names. With --crlf, text
files (.md, .txt, LICENSE) get Windows line ends.
"""
import os
import sys
import time
import zipfile


def is_text(name):
    base = os.path.basename(name)
    return base == "LICENSE" or base.endswith((".md", ".txt"))


def main(arguments):
    crlf = arguments[:1] == ["--crlf"]
    if crlf:
        arguments = arguments[1:]
    if len(arguments) < 4:
        print(__doc__.strip().splitlines()[3], file=sys.stderr)
        return 2
    epoch, output, directory, names = int(arguments[0]), arguments[1], arguments[2], arguments[3:]
    stamp = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name in names:
            with open(os.path.join(directory, name), "rb") as file:
                data = file.read()
            if crlf and is_text(name):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            entry = zipfile.ZipInfo(name, stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            executable = os.access(os.path.join(directory, name), os.X_OK)
            entry.external_attr = (0o100755 if executable else 0o100644) << 16
            entry.create_system = 3  # Unix, so that the permissions hold
            archive.writestr(entry, data, compresslevel=9)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
