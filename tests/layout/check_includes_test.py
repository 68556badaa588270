#!/usr/bin/env python3
"""Runs check_includes.py over small trees: each fault of direction must be reported, by file and
line, and a tree that keeps the rules must pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).with_name("check_includes.py")

# (file, include line, the message the checker must give; None when the include is allowed)
CASES = [
    ("src/core/a.cpp", '#include "app/game.h"', "core/ may not include app/"),
    ("src/screens/b.h", '#include "app/register_types.h"', "screens/ may not include app/"),
    ("src/engine/base/c.cpp", '#include "core/game_manager.h"', "engine/ may not include core/"),
    ("src/engine/ui/d.h", '#include "screens/view.h"', "engine/ may not include screens/"),
    ("src/engine/render/e.h", "#include <GLES3/gl3.h>", "library headers belong in .cpp files"),
    ("src/engine/base/f.h", "#include <nlohmann/json.hpp>", "library headers belong in .cpp files"),
    ("src/core/g.cpp", "#include <SDL2/SDL.h>", "only engine/ may include library headers"),
    ("src/app/h.cpp", "#include <curl/curl.h>", "only engine/ may include library headers"),
    ("src/engine/base/i.cpp", '#include "tests/engine/log_capture.h"', "src/ must not include tests/"),
    ("src/core/j.cpp", '#include "tools/bake/bake.h"', "src/ must not include tools/"),
    ("src/app/k.cpp", '#include "screens/view.h"', None),
    ("src/core/l.cpp", '#include "engine/base/log.h"', None),
    ("src/engine/render/m.cpp", "#include <GLES3/gl3.h>", None),
    ("src/engine/base/n.h", "#include <vector>", None),
]


def run(root):
    done = subprocess.run([sys.executable, str(CHECKER), str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    failures = []
    for file, line, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            path = root / file
            path.parent.mkdir(parents=True)
            path.write_text("// a file\n" + line + "\n")
            code, out = run(root)
            if expected is None:
                if code != 0 or out:
                    failures.append(f"{file}: {line}: reported though allowed: {out.strip()}")
            elif code == 0 or f"{file}:2: " not in out or expected not in out:
                failures.append(f"{file}: {line}: expected '{expected}', got: {out.strip() or 'nothing'}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
