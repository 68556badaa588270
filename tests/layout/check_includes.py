#!/usr/bin/env python3
"""Fails when an #include or a library's link points against the order of the folders under src/,
when a library header appears outside engine/ and tools/ or in a header of ours, or when src/
includes tools/ or tests/; and when a folder of tests/ is none of src/'s or tools/' and no kind of
its own, or a test program links a folder of src/ above the one it tests."""
import pathlib
import re
import sys

# The folders of src/, lowest first. A folder includes, and its library links, only folders before
# it in this list.
ORDER = ["engine", "core", "content", "server", "framework", "story", "battle", "screens", "devtools", "app"]
RANK = {folder: rank for rank, folder in enumerate(ORDER)}

ROOT = pathlib.Path(sys.argv[1])
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
LIBRARIES = re.compile(r"^(SDL2?/|SDL\.h|GLES\d?/|EGL/|GL/|curl/|openssl/|zlib\.h|btBullet|Bullet|bullet/|ft2build|"
                       r"freetype/|hb\.h|hb-|harfbuzz/|AL/|nlohmann/|rapidjson/|pugixml|CLI/|yaml-cpp/|librsvg/|"
                       r"png\.h|httplib\.h|sqlite3\.h|unicode/|glm/|gtest/|gmock/|benchmark/)")
# A game library in src/CMakeLists.txt: braxo_folder(NAME braxo_X DIR X DEPS ...).
FOLDER_LIBRARY = re.compile(r"braxo_folder\(\s*NAME\s+(\S+)\s+DIR\s+(\S+)((?:\s+[^)]*)?)\)", re.S)


def check_includes(faults):
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc"):
            continue
        top = path.relative_to(SRC).parts[0]
        if len(path.relative_to(SRC).parts) == 1:
            top = None  # a file at the top of src/ (the precompiled header) stands outside the order
        elif top not in RANK:
            faults.append(f"{path.relative_to(ROOT)}: src/{top}/ is not in the order of folders")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match[1]
            where = f"{path.relative_to(ROOT)}:{number}: {name}"
            first = name.split("/")[0]
            if first in ("tools", "tests"):
                faults.append(f"{where}: src/ must not include {first}/")
            elif first in RANK and "/" in name:
                if top is not None and RANK[first] > RANK[top]:
                    faults.append(f"{where}: {top}/ may not include {first}/, which lies above it")
            elif LIBRARIES.match(name):
                if top != "engine":
                    faults.append(f"{where}: only engine/ may include library headers")
                elif path.suffix == ".h":
                    faults.append(f"{where}: library headers belong in .cpp files, not in our headers")


def check_links(faults):
    lists = SRC / "CMakeLists.txt"
    if not lists.exists():
        return
    text = re.sub(r"#[^\n]*", "", lists.read_text())
    for match in FOLDER_LIBRARY.finditer(text):
        name, folder, rest = match[1], match[2], match[3]
        if folder not in RANK:
            faults.append(f"src/CMakeLists.txt: {name}: src/{folder}/ is not in the order of folders")
            continue
        for word in rest.split():
            if word in ("DEPS", "PRIVATE_DEPS") or not word.startswith("braxo_"):
                continue
            linked = word[len("braxo_"):].split("_")[0]
            if linked in RANK and RANK[linked] >= RANK[folder]:
                faults.append(f"src/CMakeLists.txt: {name} may not link {word}: {folder}/ links only folders below it")


# The folders of tests/ that mirror no folder of src/ or tools/: each holds a kind of test of its own.
TEST_KINDS = {"data", "fuzz", "gallery", "kill", "layout", "purchase_kill", "reach", "scenarios", "sweeps"}
# A test program of tests/X/: braxo_test_program(NAME program DIR X ... DEPS ...).
TEST_PROGRAM = re.compile(r"braxo_test_program\(\s*NAME\s+(\S+)\s+DIR\s+(\S+)([^)]*)\)", re.S)
# Test programs that may link a folder above their own, each with why it must. None needs to now: a
# test that needs more than its folder and those below lies in the folder whose code it exercises.
LINKS_ABOVE: dict = {}


def check_test_folders(faults):
    tests = ROOT / "tests"
    if not tests.is_dir():
        return
    for folder in sorted(path for path in tests.rglob("*") if path.is_dir()):
        parts = folder.relative_to(tests).parts
        if parts[0] in TEST_KINDS:
            continue
        mirrored = [base for base in ("src", "tools") if (ROOT / base).joinpath(*parts).is_dir()]
        if not mirrored:
            faults.append(f"tests/{'/'.join(parts)}/: mirrors no folder of src/ or tools/")


def check_test_links(faults):
    tests = ROOT / "tests"
    if not tests.is_dir():
        return
    for lists in sorted(tests.rglob("CMakeLists.txt")):
        text = re.sub(r"#[^\n]*", "", lists.read_text())
        for match in TEST_PROGRAM.finditer(text):
            program, folder, rest = match[1], match[2], match[3]
            top = folder.split("/")[0]
            if top not in RANK:
                continue
            for word in rest.split():
                if not word.startswith("braxo_"):
                    continue
                linked = word[len("braxo_"):].split("_")[0]
                if linked in RANK and RANK[linked] > RANK[top] and (program, word) not in LINKS_ABOVE:
                    faults.append(f"{lists.relative_to(ROOT)}: {program} may not link {word}: "
                                  f"tests/{folder}/ links only src/{top}/ and the folders below it")


def main():
    faults = []
    check_includes(faults)
    check_links(faults)
    check_test_folders(faults)
    check_test_links(faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
