"""The README's examples against the built program: its session, byte for
byte, and the version `studyloan --version` prints.

    readme_test.py PROGRAM README
"""
import re
import subprocess
import sys


def session(readme):
    """The typed answers and the output the README's session shows."""
    block = readme.split("## A session", 1)[1].split("```\n", 2)[1]
    lines = block.splitlines(keepends=True)
    assert lines[0].startswith("$ ./build/studyloan"), lines[0]
    typed, shown = [], ""
    for line in lines[1:]:
        # A prompt with what was typed after it: the program writes the
        # prompt alone, the terminal echoes the rest.
        prompt = re.match(r"(Enter [^:]*: )(.*)\n", line)
        if prompt:
            shown += prompt.group(1)
            typed.append(prompt.group(2) + "\n")
        else:
            shown += line
    return "".join(typed), shown


def main():
    program, readme_path = sys.argv[1], sys.argv[2]
    with open(readme_path, encoding="utf-8") as readme_file:
        readme = readme_file.read()
    failures = 0

    typed, expected = session(readme)
    run = subprocess.run([program], input=typed, capture_output=True, text=True, check=False)
    if run.stdout != expected or run.returncode != 0:
        print(f"the session differs (status {run.returncode}):\n{run.stdout!r}\n{expected!r}")
        failures += 1

    version = re.search(r"\| `studyloan --version` \| `(studyloan [^`]*)` \|", readme)
    printed = subprocess.run([program, "--version"], capture_output=True, text=True, check=False).stdout
    if version is None or printed != version.group(1) + "\n":
        print(f"the version differs: README {version and version.group(1)!r}, program {printed!r}")
        failures += 1

    print("README examples:", "failed" if failures else "the session and the version hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
