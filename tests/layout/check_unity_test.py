#!/usr/bin/env python3
"""Runs check_unity.py over a small tree: every name declared at file scope in two batched files of
one target must be reported, and what may stand together (a name of one file, members defined
outside their class, an alias declared alike, a name in a file compiled on its own) must not."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(__file__).with_name("check_unity.py")

FIRST = """#include "a.h"
namespace Braxo::View {
using Braxo::GM::cLocalize;
using Clip = std::vector<int>;
namespace {
constexpr float kLeast = 0.01f;
struct Row { int a; };
void show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}
template <class T>
T* session() { return nullptr; }
std::string ownName = "x;{";  // a literal's braces and semicolon are no code
}  // namespace
static int s_Count = 0;
struct mbView::Pass { int step; };
struct mbView::OwnPass { int step; };
void mbView::show() { session<int>(); }
}  // namespace Braxo::View
"""

SECOND = """namespace Braxo {
namespace View {
using Braxo::GM::cLocalize;
using Clip = std::vector<int>;
const int kLeast = 3;
enum class Row { A, B };
static void show(const Ref<Image>& image, bool on);
namespace {
auto session = [](int x) { return x; };
int otherName(int x) { return x; }
}
static int s_Count;
struct mbView::Pass { int step; };
void mbOther::show() {}
}  // namespace View
}  // namespace Braxo
"""

# a file that the list keeps apart, and so meets no neighbour
THIRD = """namespace Braxo::View {
namespace {
void show(bool on) {}
}
}
"""

# the file of another namespace, where the same names declare other things
FOURTH = """namespace Braxo::Play {
namespace {
constexpr float kLeast = 0.5f;
}
}
"""

WANTED = ["Braxo::View::kLeast", "Braxo::View::Row", "Braxo::View::show", "Braxo::View::session",
          "Braxo::View::s_Count", "Braxo::View::mbView::Pass"]
UNWANTED = ["cLocalize", "Clip", "ownName", "otherName", "OwnPass", "Braxo::Play::kLeast", "third.cpp"]


def run(apart):
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        for name, text in (("first.cpp", FIRST), ("second.cpp", SECOND), ("third.cpp", THIRD),
                           ("fourth.cpp", FOURTH)):
            (root / "src").mkdir(exist_ok=True)
            (root / "src" / name).write_text(text)
        (root / "cmake").mkdir()
        (root / "cmake/unity_apart.txt").write_text(apart)
        (root / "sources.txt").write_text("".join(f"lib src/{name}\n" for name in
                                                  ("first.cpp", "second.cpp", "third.cpp", "fourth.cpp")))
        result = subprocess.run([sys.executable, CHECKER, root, root / "sources.txt"], capture_output=True,
                                text=True)
        return result.returncode, result.stdout


def main():
    failures = []
    code, out = run("# alone: its names clash\nsrc/third.cpp\n")
    if code == 0:
        failures.append("the clashing tree passed")
    for name in WANTED:
        if f"{name} is declared at file scope in 2 files" not in out:
            failures.append(f"{name} not reported")
    for name in UNWANTED:
        if name in out:
            failures.append(f"{name} reported")
    code, out = run("src/third.cpp\n\n# a reason\nsrc/nowhere.cpp\nsrc/third.cpp\n")
    for message in ("src/third.cpp is kept apart with no reason", "src/nowhere.cpp does not exist",
                    "src/third.cpp is listed twice"):
        if message not in out:
            failures.append(f"not reported: {message}")
    for failure in failures:
        print(failure)
    if failures:
        print(out)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
