#!/usr/bin/env python3
"""Fails when an #include points against the direction of the layers:
app -> game folders -> engine -> libraries, with library headers only in engine/ and tools/
and never in a header of ours, and nothing in src/ including tools/ or tests/."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1])
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
GAME = {"core", "content", "server", "battle", "screens", "story", "devtools"}
LIBRARIES = re.compile(r"^(SDL2?/|SDL\.h|GLES\d?/|EGL/|GL/|curl/|openssl/|zlib\.h|btBullet|Bullet|bullet/|ft2build|"
                       r"freetype/|hb\.h|hb-|harfbuzz/|AL/|nlohmann/|rapidjson/|pugixml|CLI/|yaml-cpp/|librsvg/|"
                       r"png\.h|httplib\.h|sqlite3\.h|unicode/|glm/|gtest/|gmock/|benchmark/)")


def layer(path):
    top = path.relative_to(SRC).parts[0]
    if top == "engine":
        return 0
    if top in GAME:
        return 1
    if top == "app":
        return 2
    return None


faults = []
for path in sorted(SRC.rglob("*")):
    if path.suffix not in (".h", ".cpp", ".inc"):
        continue
    own = layer(path)
    top = path.relative_to(SRC).parts[0]
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match[1]
        where = f"{path.relative_to(ROOT)}:{number}: {name}"
        first = name.split("/")[0]
        if first in ("tools", "tests"):
            faults.append(f"{where}: src/ must not include {first}/")
        elif first in GAME or first in ("engine", "app"):
            target = 0 if first == "engine" else 1 if first in GAME else 2
            if own is not None and target > own:
                faults.append(f"{where}: {top}/ may not include {first}/")
        elif LIBRARIES.match(name):
            if top != "engine":
                faults.append(f"{where}: only engine/ may include library headers")
            elif path.suffix == ".h":
                faults.append(f"{where}: library headers belong in .cpp files, not in our headers")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
