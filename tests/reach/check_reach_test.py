#!/usr/bin/env python3
"""The reach check on a small tree: what it counts as reaching, and what it reports."""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_reach  # noqa: E402

SCHEMA = {
    "classes": [
        {"name": "Braxo.Object", "base": None, "fields": [], "methods": []},
        {"name": "Braxo.Component", "base": "Braxo.Object", "fields": [], "methods": []},
        {"name": "Braxo.View.mbWindowBase", "base": "Braxo.Component", "fields": [], "methods": []},
        # in a template, with one handler bound there and one bound nowhere
        {"name": "Braxo.View.mbWindow_Shown", "base": "Braxo.View.mbWindowBase", "fields": [],
         "methods": ["OnClick_Bound", "OnClick_Loose"]},
        # a window that only code creates: reached, but it has no template
        {"name": "Braxo.View.mbWindow_Coded", "base": "Braxo.View.mbWindowBase", "fields": [], "methods": []},
        # created by a numbered family, with a handler that code calls and one that it names
        {"name": "Braxo.Play.mbEnemyAction007", "base": "Braxo.Component", "fields": [],
         "methods": ["Called", "Messaged"]},
        # registered, only mentioned by a unit test and by its own registration
        {"name": "Braxo.Play.mbLonely", "base": "Braxo.Component", "fields": [], "methods": ["OnLonely"]},
        {"name": "Braxo.Play.mbListed", "base": "Braxo.Component", "fields": [], "methods": []},
        {"name": "Braxo.Network.cRecord", "base": None, "fields": [], "methods": []},
    ],
    "enums": [],
}

FILES = {
    "assets/Resources/View/Window/WINDOW_Shown.yaml":
        "object:\n  components:\n    - class: Braxo.View.mbWindow_Shown\n"
        "    - {class: Braxo.Button, onClick: {method: OnClick_Bound, target: /WINDOW_Shown}}\n",
    "src/screens/types.cpp": "registerType<mbLonely>(); registerType<mbListed>();\n",
    "src/screens/opener.cpp":
        "void open(GameObject& o) {\n"
        "    o.addComponent<View::mbWindow_Coded>();\n"
        "    // o.addComponent<mbLonely>(); a comment creates nothing\n"
        "}\n",
    "src/battle/entry.cpp":
        "void place(GameObject& o, int act) {\n"
        "    addBehaviour(o, format(\"mbEnemyAction{0:D3}\", act));\n"
        "    enemy->Called(1);\n"
        "    o.sendMessage(\"Messaged\");\n"
        "}\n",
    "src/battle/lonely.cpp":
        "void mbLonely::describe(Type<mbLonely>& type) {\n"
        "    type.method(\"OnLonely\",\n                &mbLonely::OnLonely);\n"
        "}\n"
        "void mbLonely::OnLonely() {}\n",
    "src/battle/lonely.h": "class mbLonely {\n  public:\n    void OnLonely();\n};\n",
    "tests/battle/lonely_test.cpp": "TEST(Lonely, Runs) { o.addComponent<mbLonely>(); o.OnLonely(); }\n",
}


class ReachCheck(unittest.TestCase):
    def tree(self, lists):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = folder.name
        for path, text in list(FILES.items()) + [(f"tests/reach/{n}.txt", t) for n, t in lists.items()]:
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        schema = os.path.join(root, "schema.json")
        with open(schema, "w") as f:
            json.dump(SCHEMA, f)
        return schema, root

    def run_check(self, lists):
        schema, root = self.tree(lists)
        out = io.StringIO()
        with redirect_stdout(out):
            code = check_reach.main(["check_reach.py", schema, root])
        return code, out.getvalue()

    def test_findings(self):
        schema, root = self.tree({})
        found = set(check_reach.Reach(schema, root).findings())
        self.assertEqual(found, {
            ("class", "mbLonely"),            # a unit test and its registration do not reach it
            ("class", "mbListed"),
            ("method", "mbLonely::OnLonely"),  # its describe, declaration and definition are no calls
            ("method", "mbWindow_Shown::OnClick_Loose"),
            ("template", "mbWindow_Coded"),
        })

    def test_messages(self):
        # a message that some class handles is sent; one that no class registers fails, listed or not
        FILES["src/screens/bar.cpp"] = 'void tap(GameObject& view) { view.sendMessage("Unheard"); }\n'
        self.addCleanup(FILES.pop, "src/screens/bar.cpp")
        schema, root = self.tree({})
        self.assertEqual(check_reach.Reach(schema, root).unhandled_messages(),
                         [("Unheard", "src/screens/bar.cpp")])
        code, out = self.run_check({"unreached": "class mbLonely | why\nmethod mbLonely::OnLonely | why\n",
                                    "waiting": "template mbWindow_Coded | later\n"
                                               "method mbWindow_Shown::OnClick_Loose | later\n",
                                    "pending": "class mbListed | to author\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("src/screens/bar.cpp: message Unheard: no registered class has a handler", out)
        self.assertEqual(out.count("finding(s)"), 1)
        self.assertIn("1 finding(s)", out)

    def test_lists(self):
        cases = [
            ("every finding listed",
             {"unreached": "class mbLonely | why\nmethod mbLonely::OnLonely | why\n",
              "waiting": "template mbWindow_Coded | later\nmethod mbWindow_Shown::OnClick_Loose | later\n",
              "pending": "class mbListed | to author\n"}, 0, []),
            ("a finding left out",
             {"unreached": "class mbLonely | why\nmethod mbLonely::OnLonely | why\n",
              "waiting": "template mbWindow_Coded | later\nmethod mbWindow_Shown::OnClick_Loose | later\n"},
             1, ["class mbListed: nothing in the game reaches it"]),
            ("an entry reached after all",
             {"unreached": "class mbLonely | why\nmethod mbLonely::OnLonely | why\nclass mbWindow_Shown | x\n",
              "waiting": "template mbWindow_Coded | later\nmethod mbWindow_Shown::OnClick_Loose | later\n",
              "pending": "class mbListed | to author\n"},
             1, ["unreached.txt:3: class mbWindow_Shown is reached now"]),
            ("an entry without its reason, one of no class",
             {"unreached": "class mbLonely\nmethod mbLonely::OnLonely | why\nclass mbGone | removed\n",
              "waiting": "template mbWindow_Coded | later\nmethod mbWindow_Shown::OnClick_Loose | later\n",
              "pending": "class mbListed | to author\n"},
             1, ["unreached.txt:1: expected `KIND NAME | reason`", "unreached.txt:3: class mbGone is not a registered class"]),
            ("a heading with nothing under it, among ones with entries",
             {"unreached": "# ---- screens\nclass mbLonely | why\n# ---- battle\n\n# ---- story\n"
                           "method mbLonely::OnLonely | why\n",
              "waiting": "template mbWindow_Coded | later\nmethod mbWindow_Shown::OnClick_Loose | later\n# ---- shop\n",
              "pending": "class mbListed | to author\n"},
             1, ["unreached.txt:3: the heading 'battle' lists nothing", "waiting.txt:3: the heading 'shop' lists nothing"]),
        ]
        for name, lists, code, messages in cases:
            with self.subTest(name):
                got, out = self.run_check(lists)
                self.assertEqual(got, code, out)
                for message in messages:
                    self.assertIn(message, out)
                self.assertNotIn("'screens' lists nothing", out)
                self.assertNotIn("'story' lists nothing", out)


if __name__ == "__main__":
    unittest.main()
