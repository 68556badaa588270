#!/usr/bin/env python3
"""Runs check_includes.py over small trees: each include or link against the order of the folders
must be reported (an include by file and line), and so must a test folder that mirrors no folder of
src/ or tools/ and a test program that links a folder above its own; a tree that keeps the rules
must pass."""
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
    # Each step of the order, one folder above the other.
    ("src/core/sound/e.cpp", '#include "content/resources.h"', "core/ may not include content/"),
    ("src/content/f.cpp", '#include "server/global_value.h"', "content/ may not include server/"),
    ("src/server/g.cpp", '#include "framework/view_base.h"', "server/ may not include framework/"),
    ("src/framework/h.cpp", '#include "story/ui_tutorial.h"', "framework/ may not include story/"),
    ("src/story/i.cpp", '#include "battle/hud/ui_man.h"', "story/ may not include battle/"),
    ("src/battle/hud/j.cpp", '#include "screens/quests/view_play.h"', "battle/ may not include screens/"),
    ("src/screens/k.cpp", '#include "devtools/select_menu.h"', "screens/ may not include devtools/"),
    ("src/devtools/l.cpp", '#include "app/boot/entry_main.h"', "devtools/ may not include app/"),
    ("src/tallies/m.cpp", '#include "core/debug.h"', "src/tallies/ is not in the order of folders"),
    ("src/engine/render/n.h", "#include <GLES3/gl3.h>", "library headers belong in .cpp files"),
    ("src/engine/base/o.h", "#include <nlohmann/json.hpp>", "library headers belong in .cpp files"),
    ("src/core/p.cpp", "#include <SDL2/SDL.h>", "only engine/ may include library headers"),
    ("src/app/q.cpp", "#include <curl/curl.h>", "only engine/ may include library headers"),
    ("src/engine/base/r.cpp", '#include "tests/engine/log_capture.h"', "src/ must not include tests/"),
    ("src/core/s.cpp", '#include "tools/bake/bake.h"', "src/ must not include tools/"),
    # Downwards, and within a folder, is allowed.
    ("src/app/t.cpp", '#include "screens/view.h"', None),
    ("src/core/u.cpp", '#include "engine/base/log.h"', None),
    ("src/battle/v.cpp", '#include "story/stage_story.h"', None),
    ("src/story/w.cpp", '#include "framework/view_controller.h"', None),
    ("src/devtools/x.cpp", '#include "screens/quests/view_play.h"', None),
    ("src/framework/y.cpp", '#include "framework/view_base.h"', None),
    ("src/engine/render/z.cpp", "#include <GLES3/gl3.h>", None),
    ("src/engine/base/za.h", "#include <vector>", None),
]

# (the folder libraries of src/CMakeLists.txt, the message the checker must give; None when allowed)
LINKS = [
    ("braxo_folder(NAME braxo_core DIR core DEPS braxo_engine braxo_content)", "braxo_core may not link braxo_content"),
    ("braxo_folder(NAME braxo_story DIR story\n    DEPS braxo_framework braxo_battle)",
     "braxo_story may not link braxo_battle"),
    ("braxo_folder(NAME braxo_server DIR server DEPS braxo_content PRIVATE_DEPS braxo_server)",
     "braxo_server may not link braxo_server"),
    ("braxo_folder(NAME braxo_screens DIR screens DEPS braxo_battle)\n"
     "braxo_folder(NAME braxo_devtools DIR devtools DEPS braxo_screens braxo_engine_base)", None),
]

# (the files of a tree, the message the checker must give; None when the tree keeps the rules)
TEST_TREES = [
    ({"src/screens/units/a.cpp": "", "tests/units/a_test.cpp": ""}, "tests/units/: mirrors no folder of src/ or tools/"),
    ({"src/screens/a.cpp": "", "tests/screens/units/a_test.cpp": ""},
     "tests/screens/units/: mirrors no folder of src/ or tools/"),
    ({"src/screens/units/a.cpp": "", "tests/screens/units/a_test.cpp": "", "tools/bake/b.cpp": "",
      "tests/bake/b_test.cpp": "", "tests/fuzz/c_fuzz.cpp": "", "tests/scenarios/d/e.drive": ""}, None),
    ({"src/core/a.cpp": "", "src/app/b.cpp": "",
      "tests/core/CMakeLists.txt": "braxo_test_program(NAME braxo-c-tests DIR core PREFIX core DEPS braxo_app)"},
     "braxo-c-tests may not link braxo_app"),
    # No program may link above its folder, not the ones that once had a reason to.
    ({"src/core/a.cpp": "", "src/app/b.cpp": "",
      "tests/core/CMakeLists.txt": "braxo_test_program(NAME braxo-core-tests DIR core PREFIX core DEPS braxo_app)"},
     "braxo-core-tests may not link braxo_app"),
    ({"src/screens/units/a.cpp": "", "src/app/b.cpp": "",
      "tests/screens/units/CMakeLists.txt": "braxo_test_program(NAME braxo-units-tests DIR screens/units "
                                            "PREFIX units DEPS braxo_app)"},
     "braxo-units-tests may not link braxo_app"),
    ({"src/battle/a.cpp": "", "src/app/b.cpp": "",
      "tests/battle/CMakeLists.txt": "braxo_test_program(NAME braxo-battle-tests DIR battle PREFIX battle "
                                     "DEPS braxo_battle braxo_app)"},
     "braxo-battle-tests may not link braxo_app"),
    ({"src/server/a.cpp": "", "src/screens/b.cpp": "",
      "tests/server/CMakeLists.txt": "braxo_test_program(NAME braxo-s-tests DIR server PREFIX server\n"
                                     "    DEPS braxo_server braxo_bake_lib braxo_screens_units)"},
     "braxo-s-tests may not link braxo_screens_units"),
    ({"src/screens/units/a.cpp": "", "src/core/b.cpp": "",
      "tests/screens/units/CMakeLists.txt": "braxo_test_program(NAME braxo-u-tests DIR screens/units PREFIX units "
                                            "DEPS braxo_screens braxo_core braxo_localserver_lib)"}, None),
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
                continue
            # A fault of an include names its file and line; a folder outside the order, its file.
            where = f"{file}: " if "order of folders" in expected else f"{file}:2: "
            if code == 0 or where not in out or expected not in out:
                failures.append(f"{file}: {line}: expected '{expected}', got: {out.strip() or 'nothing'}")
    for lists, expected in LINKS:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "src").mkdir()
            (root / "src" / "CMakeLists.txt").write_text("# the libraries\n" + lists + "\n")
            code, out = run(root)
            if expected is None:
                if code != 0 or out:
                    failures.append(f"{lists}: reported though allowed: {out.strip()}")
            elif code == 0 or expected not in out:
                failures.append(f"{lists}: expected '{expected}', got: {out.strip() or 'nothing'}")
    for files, expected in TEST_TREES:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for file, text in files.items():
                (root / file).parent.mkdir(parents=True, exist_ok=True)
                (root / file).write_text(text + "\n")
            code, out = run(root)
            if expected is None:
                if code != 0 or out:
                    failures.append(f"{sorted(files)}: reported though allowed: {out.strip()}")
            elif code == 0 or expected not in out:
                failures.append(f"{sorted(files)}: expected '{expected}', got: {out.strip() or 'nothing'}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
