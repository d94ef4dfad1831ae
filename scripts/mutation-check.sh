#!/usr/bin/env bash
# Mutation check of one's own change: mutates the C++ lines of src/ added
# or changed since BASE (lines only moved are left alone), one mutant at a
# time, builds, runs the tests that cover the mutated file, then the rest of
# the suite (but the browser's) if none of those failed, and lists the
# mutants no test killed.
#
#   scripts/mutation-check.sh BASE [FILE...]
#
# The page's WebAssembly entry point (src/page/web_main.cpp), built only by the
# WebAssembly toolchain, is left to the browser tests.
#
# Mutations: a comparison or boundary operator (< <= > >= == !=), && and
# ||, a condition made always false, a statement dropped, an integer
# constant off by one, the two arguments of a call swapped, true and false.
# A mutant that does not compile counts for nothing. Builds in
# build-mutation/ and leaves the sources as they were, also when stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/mutation-check.sh BASE [FILE...]" >&2; exit 2; }
git rev-parse --verify -q "$1^{commit}" >/dev/null || { echo "mutation-check: no commit $1" >&2; exit 2; }
echo "mutation-check: configuring build-mutation/"
cmake -S . -B build-mutation -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DSTUDYLOAN_PAGE_TESTS=OFF -DSTUDYLOAN_BENCH=OFF >/dev/null
exec python3 - "$@" <<'PYTHON'
import os, re, signal, subprocess, sys, time

base, only = sys.argv[1], sys.argv[2:]
build = "build-mutation"

def run(command, timeout=600):
    try:
        return subprocess.run(command, shell=True, capture_output=True, text=True,
                              timeout=timeout).returncode
    except subprocess.TimeoutExpired:
        return 124

# Lines added or changed since BASE, by file; lines git sees as moved
# (the same text removed elsewhere in the change) are not new.
diff = subprocess.run(["git", "diff", "--color=always", "--color-moved=plain",
                       "--color-moved-ws=allow-indentation-change", "-U0", base,
                       "--", "src/*.cpp", "src/*.h"], capture_output=True, text=True,
                      check=True).stdout
changed = {}
path = None
line_number = 0
plain_added = "\x1b[32m+"
for raw in diff.splitlines():
    text = re.sub(r"\x1b\[[0-9;]*m", "", raw)
    if text.startswith("+++ b/"):
        path = text[6:]
        continue
    hunk = re.match(r"@@ -\S+ \+(\d+)", text)
    if hunk:
        line_number = int(hunk.group(1))
        continue
    if text.startswith("+") and not text.startswith("+++"):
        if raw.startswith(plain_added) and path:
            changed.setdefault(path, set()).add(line_number)
        line_number += 1
# The WebAssembly module's entry point is not built here; the browser tests
# cover it.
changed.pop("src/page/web_main.cpp", None)
if only:
    changed = {p: l for p, l in changed.items() if p in only}

def mutable(line):
    s = line.strip()
    return not (s == "" or s.startswith(("//", "#", "*")) or s in ("{", "}", "};", "} // namespace")
                or s.startswith(("namespace", "case ", "default:")) or re.fullmatch(r'"[^"]*"[;,)]*', s))

def code_part(line):
    """The line without a trailing comment or string literals, for finding
    operators; returns spans of string literals to avoid."""
    return [m.span() for m in re.finditer(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'', line)]

def outside_strings(line, start, end):
    for a, b in code_part(line):
        if a <= start < b or a < end <= b:
            return False
    comment = line.find("//")
    return comment < 0 or start < comment

def mutants(line):
    found = []
    def add(start, end, new, what):
        if outside_strings(line, start, end):
            found.append((line[:start] + new + line[end:], what))
    for old, new in ((" < ", " <= "), (" <= ", " < "), (" > ", " >= "), (" >= ", " > "),
                     (" == ", " != "), (" != ", " == "), (" && ", " || "), (" || ", " && ")):
        for m in re.finditer(re.escape(old), line):
            add(m.start(), m.end(), new, f"{old.strip()} -> {new.strip()}")
    for m in re.finditer(r"\b(if|while) \((.*)\)( \{|$)", line):
        if m.group(1) == "if":
            add(m.start(2), m.end(2), "false", "condition never true")
    s = line.strip()
    if (s.endswith(";") and not s.startswith(("return", "const ", "constexpr", "static", "using", "break",
                                                "continue", "std::string ", "int ", "double ", "bool ",
                                                "char ", "auto ", "unsigned ", "long ", "read_result ",
                                                "page_texts ", "number_marks& ", "number_scan ",
                                                "figure_reading ", "cents_trial ", "}", ")"))
            and re.search(r"[=(]|\+\+|--", s) and not re.match(r"[\w:<>]+[&*]? \w+ =", s)):
        found.append(("", "statement dropped"))
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.])", line):
        add(m.start(), m.end(), str(int(m.group(1)) + 1), f"{m.group(1)} -> {int(m.group(1)) + 1}")
    for m in re.finditer(r"\b(\w+)\(([\w.]+), ([\w.]+)\)", line):
        if m.group(2) != m.group(3):
            add(m.start(2), m.end(3), f"{m.group(3)}, {m.group(2)}", f"arguments of {m.group(1)} swapped")
    for word, other in (("true", "false"), ("false", "true")):
        for m in re.finditer(rf"\b{word}\b", line):
            add(m.start(), m.end(), other, f"{word} -> {other}")
    return found

# The GoogleTest sources, tests/LAYER/NAME_test.cpp, each the program NAME.
test_sources = sorted(os.path.join(folder, name) for folder, _, names in os.walk("tests")
                      for name in names if name.endswith("_test.cpp"))

def covering_tests(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    header = stem + ".h"
    tests = set()
    for test_source in test_sources:
        name = os.path.basename(test_source)
        source = open(test_source, encoding="utf-8").read()
        if name == stem + "_test.cpp" or f'#include "{header}"' in source:
            tests.add(name[:-4])
    return sorted(tests)

test_targets = sorted(os.path.basename(n)[:-4] for n in test_sources)
print("mutation-check: building the program and the tests once")
if run(f"cmake --build {build} -j2 --target studyloan fclose_fails {' '.join(test_targets)}", 3600) != 0:
    sys.exit("mutation-check: the unmutated build fails")
if run(f"ctest --test-dir {build} -j2 -E 'web_page|web_script' --timeout 300", 3600) != 0:
    sys.exit("mutation-check: the unmutated tests fail")

killed = survived = not_built = 0
survivors = []
originals = {}
def restore(*_):
    for p, text in originals.items():
        open(p, "w", encoding="utf-8").write(text)
    if _:
        sys.exit(1)
signal.signal(signal.SIGINT, restore)
signal.signal(signal.SIGTERM, restore)
started = time.time()
for path in sorted(changed):
    original = open(path, encoding="utf-8").read()
    originals[path] = original
    lines = original.split("\n")
    tests = covering_tests(path)
    for number in sorted(changed[path]):
        line = lines[number - 1]
        if not mutable(line):
            continue
        for mutated, what in mutants(line):
            lines[number - 1] = mutated
            open(path, "w", encoding="utf-8").write("\n".join(lines))
            lines[number - 1] = line
            first = " ".join(tests) if tests else "studyloan"
            if run(f"cmake --build {build} -j2 --target {first}", 900) != 0:
                not_built += 1
                continue
            dead = any(run(f"{build}/tests/{t}", 300) != 0 for t in tests)
            if not dead:
                if run(f"cmake --build {build} -j2 --target studyloan fclose_fails {' '.join(test_targets)}", 1800) != 0:
                    not_built += 1
                    continue
                dead = run(f"ctest --test-dir {build} -j2 -E 'web_page|web_script' --timeout 300", 1800) != 0
            if dead:
                killed += 1
            else:
                survived += 1
                survivors.append(f"{path}:{number}: {what}\n    {line.strip()}")
                print(f"survived {path}:{number}: {what}", flush=True)
        open(path, "w", encoding="utf-8").write(original)
    del originals[path]
    print(f"mutation-check: {path} done ({killed} killed, {survived} survived, "
          f"{not_built} not built, {time.time() - started:.0f} s)", flush=True)

total = killed + survived
print(f"\nmutation-check: {total} mutants built and tested, {killed} killed, "
      f"{survived} survived ({100.0 * killed / total if total else 100:.1f} % killed); "
      f"{not_built} did not build")
for s in survivors:
    print(s)
PYTHON
