#!/usr/bin/env python3
"""Fails on what the game registers by name and nothing in the running game reaches.

    check_reach.py SCHEMA SOURCE_DIR

SCHEMA is the class list that braxo-schema writes (every registered class with its handlers).
Three kinds of finding:

  class    an object class registered by name that no template names, no game code creates
           (addComponent<X>, a class name in a string, a numbered family such as
           "mbEnemyAction{0:D3}"), and that no created class derives from;
  method   a handler bound by name that no template, animation or table names and no game code
           calls (a call, a pointer to the member, or the name in a string);
  template a view or window class that no template names.

A message that the game's code sends by name (sendMessage("Name")) that no registered class has a
handler of fails too: it would reach nothing in the running game. No list takes it.

The game code is src/ and tools/; tests do not count: a unit test alone does not reach a class.
What stays unreached is listed beside this check, each entry with its reason: unreached.txt (nothing
in the game's design gives it a caller), waiting.txt (its callers come with later work) and
pending.txt (content still to author, or work under way).
A listed entry that is reached after all fails too, so that the lists stay short and true.
"""
import json
import os
import re
import sys

WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NUMBERED = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)\{0:D([0-9])\}")
ADD_COMPONENT = re.compile(r"\b(?:addComponent|makeObject|make_shared|make_unique|Load|loadBuiltIn)<\s*(?:[A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)\s*>")
SEND_MESSAGE = re.compile(r'\bsendMessage\(\s*"([A-Za-z_][A-Za-z0-9_]*)"')
DESCRIBE_METHOD = re.compile(r'\.method\(\s*"([A-Za-z0-9_]+)"\s*,\s*&')
# The files that only register types: naming a class there does not create it.
REGISTRATION = re.compile(r"(^|/)(types|register_types|register_records|content_types)\.cpp$")
ASSET_SUFFIXES = (".yaml", ".yml", ".tsv", ".csv", ".json", ".txt", ".score", ".drive")
CODE_SUFFIXES = (".cpp", ".h", ".cc", ".hpp", ".inc")
LIST_KINDS = ("class", "method", "template")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def walk(root, suffixes, skip=()):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) not in skip and not d.startswith("."))
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(folder, name)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def short(name):
    return name.rsplit(".", 1)[-1]


def load_lists(folder):
    """Reads unreached.txt and waiting.txt: `KIND NAME | reason` a line, `#` for comments."""
    entries = {}
    problems = []
    for list_name in ("unreached", "waiting", "pending"):
        path = os.path.join(folder, list_name + ".txt")
        if not os.path.exists(path):
            continue
        heading = None  # (line, where) of the last heading while nothing is listed under it
        for number, line in enumerate(read(path).splitlines() + ["# ---- "], 1):
            line = line.strip()
            if line.startswith("# ----"):
                if heading:
                    problems.append(f"{heading[1]}: the heading '{heading[0]}' lists nothing: take it out")
                heading = (line[len("# ----"):].strip(), f"{list_name}.txt:{number}")
                continue
            if not line or line.startswith("#"):
                continue
            heading = None
            head, bar, reason = line.partition("|")
            parts = head.split()
            where = f"{list_name}.txt:{number}"
            if not bar or not reason.strip() or len(parts) != 2 or parts[0] not in LIST_KINDS + ("source", "function"):
                problems.append(f"{where}: expected `KIND NAME | reason` (KIND one of "
                                f"{', '.join(LIST_KINDS)}, source, function), got: {line}")
                continue
            key = (parts[0], parts[1])
            if key in entries:
                problems.append(f"{where}: {parts[0]} {parts[1]} is listed twice")
            entries[key] = (list_name, where, reason.strip())
    return entries, problems


class Reach:
    def __init__(self, schema_path, source):
        with open(schema_path, encoding="utf-8") as f:
            schema = json.load(f)
        self.classes = {c["name"]: c for c in schema["classes"]}
        self.source = source
        self.read_assets()
        self.read_code()

    # -- the classes -------------------------------------------------------------------------
    def bases(self, name):
        chain = []
        while name in self.classes:
            chain.append(name)
            name = self.classes[name].get("base")
        return chain

    def is_a(self, name, base):
        return base in self.bases(name)

    def object_classes(self):
        return sorted(n for n in self.classes if self.is_a(n, "Braxo.Object") or
                      self.classes[n].get("base") == "Braxo.Object")

    # -- what content names ------------------------------------------------------------------
    def read_assets(self):
        self.template_classes = set()
        self.bound = {}  # handler name -> the classes named by each file that binds it
        skip = set()
        roots = [os.path.join(self.source, "assets"), os.path.join(self.source, "tests", "scenarios"),
                 os.path.join(self.source, "tests", "sweeps")]
        for root in roots:
            for path in walk(root, ASSET_SUFFIXES + (".in", ".sweep"), skip):
                text = read(path)
                # handlers named by content: a button's or field's event, an animation's event
                names = {m.group(1) for m in re.finditer(r"\bmethod:\s*\"?([A-Za-z_][A-Za-z0-9_]*)", text)}
                named = {m.group(1) for m in re.finditer(r"\bclass:\s*\"?([A-Za-z0-9_.]+)", text)}
                for name in names:
                    self.bound.setdefault(name, []).append(named)
                for match in re.finditer(r"\bclass:\s*\"?([A-Za-z0-9_.]+)", text):
                    self.template_classes.add(match.group(1))
                    self.template_classes.add(short(match.group(1)))
                # a full class name anywhere in content (a type column of a table, say)
                for match in re.finditer(r"\bBraxo\.[A-Za-z0-9_.]+", text):
                    self.template_classes.add(match.group(0))

    # -- what the game's code does -----------------------------------------------------------
    def read_code(self):
        self.created = set()
        self.numbered = []
        self.code_strings = set()
        self.calls = {}
        self.messages = {}  # a name sent by sendMessage -> the first file that sends it
        tests = os.path.join(self.source, "tools", "setup")
        for root in ("src", "tools"):
            for path in walk(os.path.join(self.source, root), CODE_SUFFIXES, {tests}):
                relative = os.path.relpath(path, self.source)
                raw = read(path)
                text = strip_comments(raw)
                # a class's own list of its handlers names each, which reaches none of them
                text = DESCRIBE_METHOD.sub(".method(", text)
                for match in SEND_MESSAGE.finditer(text):
                    self.messages.setdefault(match.group(1), relative)
                for literal in STRING.findall(text):
                    for match in NUMBERED.finditer(literal):
                        self.numbered.append((match.group(1), int(match.group(2))))
                    if REGISTRATION.search(relative):
                        continue
                    for word in WORD.findall(literal):
                        self.code_strings.add(word)
                    for match in re.finditer(r"[A-Za-z0-9_.]+", literal):
                        self.code_strings.add(match.group(0))
                if not REGISTRATION.search(relative):
                    for match in ADD_COMPONENT.finditer(text):
                        self.created.add(match.group(1))
                self.scan_calls(relative, text)

    KEYWORDS = {"return", "co_await", "co_return", "co_yield", "else", "throw", "case", "new", "delete",
                "not", "and", "or", "do", "sizeof", "decltype"}

    def scan_calls(self, relative, text):
        for line in text.splitlines():
            for match in re.finditer(r"([A-Za-z_][A-Za-z0-9_]*)\s*\(", line):
                if self.is_call(line[: match.start()]):
                    self.calls.setdefault(match.group(1), set()).add(relative)
            for match in re.finditer(r"&\s*(?:[A-Za-z_][A-Za-z0-9_]*::)+([A-Za-z_][A-Za-z0-9_]*)", line):
                self.calls.setdefault(match.group(1), set()).add(relative)

    def is_call(self, before):
        """Whether `Name(` after this text is a call, not a declaration or a definition."""
        text = before.rstrip()
        qualified = re.search(r"(?:[A-Za-z_][A-Za-z0-9_]*(?:<[^<>]*>)?::)+$", text)
        if qualified:
            # `Base::Name();` inside a body is a call; `void Class::Name(` and a definition at the
            # start of a line are not
            head = text[: qualified.start()]
            if not head.strip():
                return before[:1].isspace()
            text = head.rstrip()
            if text.endswith((".", "->")):
                return True
        if not text or text.endswith((".", "->")):
            return True
        last = re.search(r"([A-Za-z_][A-Za-z0-9_]*|[>*&])$", text)
        if not last:
            return True  # after an operator, a bracket or a comma
        if last.group(1) in self.KEYWORDS:
            return True
        return False

    # -- the findings ------------------------------------------------------------------------
    def class_reached(self, name):
        s = short(name)
        if name in self.template_classes or s in self.template_classes:
            return True
        if s in self.created or name in self.code_strings or s in self.code_strings:
            return True
        for prefix, width in self.numbered:
            if re.fullmatch(re.escape(prefix) + r"[0-9]{%d}" % width, s):
                return True
        return False

    def findings(self):
        found = []
        objects = self.object_classes()
        reached = {n for n in objects if self.class_reached(n)}
        # a class is reached too when a reached class derives from it
        for name in list(reached):
            reached.update(self.bases(name))
        components = [n for n in objects if self.is_a(n, "Braxo.Component")]
        for name in objects:
            if name not in reached and not self.abstract_only(name):
                found.append(("class", short(name)))
        templated = {n for n in components if n in self.template_classes or short(n) in self.template_classes}
        for name in components:
            s = short(name)
            if any(self.is_a(other, name) for other in templated):
                continue  # a base of views or windows that have their templates
            chain = [short(b) for b in self.bases(name)]
            if (s.startswith(("mbWindow", "mbView_")) or "mbWindowBase" in chain[1:] or
                    "mbView_Base" in chain[1:]) and name not in self.template_classes and \
                    s not in self.template_classes and s not in ("mbView_Base", "mbWindowBase"):
                found.append(("template", s))
        for name in objects:
            for method in self.classes[name].get("methods", []):
                if self.is_bound(name, method) or method in self.code_strings or method in self.calls:
                    continue
                found.append(("method", f"{short(name)}::{method}"))
        return found

    def unhandled_messages(self):
        """The names sent by sendMessage that no registered class has a handler of."""
        handled = {m for c in self.classes.values() for m in c.get("methods", [])}
        return sorted((name, where) for name, where in self.messages.items() if name not in handled)

    def is_bound(self, owner, method):
        """A file binds the handler for this class when it names the class (or one derived from
        it), or names no class that has a handler of that name: then the binding's target is a
        class of the template that includes it."""
        for named in self.bound.get(method, []):
            full = {n for n in named if n in self.classes} | {
                c for c in self.classes for n in named if short(c) == n}
            if any(self.is_a(n, owner) for n in full):
                return True
            if not any(method in self.methods_of(n) for n in full):
                return True
        return False

    def methods_of(self, name):
        return {m for base in self.bases(name) for m in self.classes[base].get("methods", [])}

    def abstract_only(self, name):
        # a base that the schema lists only as the base of others, never named itself
        return False


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    schema, source = argv[1], argv[2]
    reach = Reach(schema, source)
    entries, problems = load_lists(os.path.join(source, "tests", "reach"))
    findings = reach.findings()
    listed_hit = set()
    failures = list(problems)
    for kind, name in findings:
        if (kind, name) in entries:
            listed_hit.add((kind, name))
            continue
        failures.append(f"{kind} {name}: nothing in the game reaches it")
    for name, where in reach.unhandled_messages():
        failures.append(f"{where}: message {name}: no registered class has a handler of that name")
    known = {short(n) for n in reach.classes}
    for key, (list_name, where, reason) in sorted(entries.items(), key=lambda e: e[1][1]):
        kind, name = key
        if kind in ("source", "function") and list_name != "waiting":
            failures.append(f"{where}: {kind} entries belong in waiting.txt")
            continue
        if kind == "source":
            if not os.path.exists(os.path.join(source, name)):
                failures.append(f"{where}: source {name} is not there")
            continue
        if kind == "function":
            continue  # functions that are no handlers: tools/coverage leaves them out of its figure
        if key in listed_hit:
            continue
        owner = name.split("::")[0]
        if owner not in known:
            failures.append(f"{where}: {kind} {name} is not a registered class; remove the entry")
        else:
            failures.append(f"{where}: {kind} {name} is reached now; remove the entry")
    if failures:
        for line in failures:
            print(line)
        print(f"{len(failures)} finding(s). Reach each from content or the game's code, or list it in "
              f"tests/reach/unreached.txt or waiting.txt with its reason.")
        return 1
    counts = {name: sum(1 for e in entries.values() if e[0] == name)
              for name in ("unreached", "waiting", "pending")}
    print("every registered class, handler and screen is reached but those listed: "
          + ", ".join(f"{count} {name}" for name, count in counts.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
