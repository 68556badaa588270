#!/usr/bin/env python3
"""Fails when two source files of one library or program declare the same name at file scope, or
when cmake/unity_apart.txt holds a file without a reason or one that does not exist.

The build compiles each target's files in batches (cmake/Unity.cmake), so what one file declares at
file scope is seen by the files after it in its batch: two files that both define `show` in an
anonymous namespace build apart and stop the compiler once a change of the batches puts them
together. A name that several files need belongs in a header; one that is a file's own is given a
name of its own.

    check_unity.py ROOT SOURCES     SOURCES: unity_sources.txt from the build folder
    check_unity.py --names FILE     prints the names FILE declares at file scope
"""
import collections
import pathlib
import re
import sys

KEYWORDS = {"static", "inline", "constexpr", "constinit", "const", "volatile", "extern", "thread_local",
            "mutable", "unsigned", "signed", "long", "short", "int", "char", "bool", "float", "double",
            "void", "auto", "struct", "class", "enum", "union", "typename", "template", "operator",
            "noexcept", "override", "final", "decltype", "sizeof", "alignas", "return", "new", "delete",
            "true", "false", "nullptr", "this", "std"}
TYPE_HEAD = re.compile(r"^(?:enum\s+(?:class|struct)\s+|struct\s+|class\s+|union\s+|enum\s+)"
                       r"(?:alignas\s*\([^)]*\)\s*)?([A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)")
IDENT = re.compile(r"[A-Za-z_]\w*")


def strip_code(text):
    """The text with comments, literals and preprocessor lines blanked (newlines kept)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            while i < n:
                end = text.find("\n", i)
                if end < 0:
                    end = n
                continued = text[i:end].rstrip().endswith("\\")
                out.append("\n" if end < n else "")
                i = end + 1
                if not continued:
                    break
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end) + " ")
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw[1] + '"', i)
            end = n if end < 0 else end + len(raw[1]) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def skip_template_head(head):
    """HEAD without leading attributes, `template <...>` and `export`."""
    while True:
        head = head.lstrip()
        if head.startswith("[["):
            end = head.find("]]")
            head = head[end + 2:] if end >= 0 else ""
            continue
        if head.startswith("template"):
            rest = head[len("template"):].lstrip()
            if rest.startswith("<"):
                depth = 0
                for k, ch in enumerate(rest):
                    depth += ch == "<"
                    depth -= ch == ">"
                    if depth == 0:
                        head = rest[k + 1:]
                        break
                else:
                    return ""
                continue
        return head


def top_level(head, chars):
    """The index of the first of CHARS in HEAD outside brackets, or -1."""
    depth = 0
    for k, ch in enumerate(head):
        if depth == 0 and ch in chars:
            if ch == "=" and (head[k + 1:k + 2] == "=" or (k and head[k - 1] in "=!<>")):
                continue
            return k
        if ch in "([<{":
            depth += 1
        elif ch in ")]>}":
            depth = max(0, depth - 1)
    return -1


def declared_name(head):
    """The name that the declaration HEAD declares, or None for a member defined outside its class,
    an operator or a declaration of no name."""
    head = skip_template_head(head)
    space_alias = re.match(r"namespace\s+([A-Za-z_]\w*)\s*=\s*(.+)$", head)
    if space_alias:
        return space_alias[1] + "=" + space_alias[2].strip()
    if not head or head.startswith(("static_assert", "using namespace", "friend", "namespace")):
        return None
    brought = re.match(r"using\s+((?:::)?(?:[A-Za-z_]\w*::)+)([A-Za-z_]\w*)\s*$", head)
    if brought:
        return brought[2] + "=" + brought[1] + brought[2]
    alias = re.match(r"using\s+([A-Za-z_]\w*)\s*=", head)
    if alias:
        return alias[1] + "=" + head[alias.end():].strip()
    if head.startswith("using"):
        return None
    kind = TYPE_HEAD.match(head)
    if kind and "(" not in head[:kind.end()]:
        after = head[kind.end():].lstrip()
        if not after or after[0] in ":{;" or after.startswith("final"):
            return kind[1]
    cut = top_level(head, "=")
    if cut < 0:
        cut = top_level(head, "({[;")
        if cut < 0:
            cut = len(head)
    before = head[:cut].rstrip()
    if "operator" in before:
        return None
    match = re.search(r"(::\s*)?~?([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*$", before)
    if not match or match[1] or match[2] in KEYWORDS:
        return None
    # a bare identifier is no declaration (the head of a call or an expression)
    if not IDENT.search(before[:match.start()]):
        return None
    return match[2]


def file_scope_names(text):
    """(namespace, name, aliased, line) for every name the source TEXT declares with internal linkage or in
    an anonymous namespace, or brings in: functions, variables, types, aliases of types and of
    namespaces, and `using` declarations (ALIASED is what an alias or a `using` names, empty for the
    others)."""
    code = strip_code(text)
    found = []
    # each open brace: ("ns", name) for a namespace, ("anon", "") for an anonymous one, ("extern", "")
    # for a linkage block, ("other", "") for anything else
    scopes = []
    head_start = 0

    def at_namespace_scope():
        return all(kind in ("ns", "anon", "extern") for kind, _ in scopes)

    def record(head, position):
        name = declared_name(" ".join(head.split()))
        if not name:
            return
        inside_anonymous = any(kind == "anon" for kind, _ in scopes)
        flat = " ".join(skip_template_head(" ".join(head.split())).split())
        internal = ("::" in name or flat.startswith("static ") or re.match(r"(?:const|constexpr)\b", flat) is not None
                    or re.match(r"using\s+\w+\s*=", flat) is not None or flat.startswith(("using ", "namespace "))
                    or TYPE_HEAD.match(flat) is not None)
        if inside_anonymous or (internal and not flat.startswith(("extern", "inline"))):
            space = "::".join(name for kind, name in scopes if kind == "ns")
            name, _, alias = name.partition("=")
            found.append((space, name, alias, code.count("\n", 0, position) + 1))

    i = 0
    paren = 0
    while i < len(code):
        c = code[i]
        if c == "(":
            paren += 1
        elif c == ")":
            paren = max(0, paren - 1)
        elif paren:
            pass
        elif c == "{":
            head = code[head_start:i]
            flat = " ".join(head.split())
            if not at_namespace_scope():
                scopes.append(("other", ""))
            else:
                space = re.match(r"^(?:inline\s+)?namespace\s*([\w:]*)\s*$", flat)
                if space:
                    if space[1]:
                        scopes.append(("ns", space[1]))
                    else:
                        scopes.append(("anon", ""))
                elif re.match(r'^extern\s*""$', flat):
                    scopes.append(("extern", ""))
                else:
                    record(head, i)
                    scopes.append(("other", ""))
            head_start = i + 1
        elif c == "}":
            if scopes:
                scopes.pop()
            # after a class or an initialiser, the declaration goes on to its semicolon; nothing
            # more is recorded of it
            head_start = i + 1
        elif c == ";":
            if at_namespace_scope():
                record(code[head_start:i], i)
            head_start = i + 1
        i += 1
    return found


def read_apart(path, faults):
    """The files of unity_apart.txt; each must follow a comment that gives its reason."""
    files = []
    reason = False
    for number, line in enumerate(path.read_text().splitlines(), 1):
        stripped = line.strip()
        if not stripped:
            reason = False
        elif stripped.startswith("#"):
            reason = True
        else:
            if not reason:
                faults.append(f"cmake/unity_apart.txt:{number}: {stripped} is kept apart with no reason "
                              "given in a comment above it")
            files.append((number, stripped))
    return files


def main():
    if sys.argv[1] == "--names":
        for space, name, _, line in file_scope_names(pathlib.Path(sys.argv[2]).read_text(errors="replace")):
            print(f"{line}: {space}::{name}")
        return 0
    root = pathlib.Path(sys.argv[1])
    faults = []
    targets = collections.defaultdict(list)
    for line in pathlib.Path(sys.argv[2]).read_text().splitlines():
        if line.strip():
            target, source = line.split(" ", 1)
            targets[target].append(source)
    apart = read_apart(root / "cmake/unity_apart.txt", faults)
    apart_files = {source for _, source in apart}
    seen = set()
    for number, source in apart:
        if source in seen:
            faults.append(f"cmake/unity_apart.txt:{number}: {source} is listed twice")
        seen.add(source)
    known = {source for sources in targets.values() for source in sources}
    for number, source in apart:
        if not (root / source).exists():
            faults.append(f"cmake/unity_apart.txt:{number}: {source} does not exist")
        elif source not in known:
            faults.append(f"cmake/unity_apart.txt:{number}: {source} is in no library or program")
    names = {}
    for target, sources in sorted(targets.items()):
        where = collections.defaultdict(list)
        for source in sorted(set(sources)):
            if source not in names:
                names[source] = file_scope_names((root / source).read_text(errors="replace"))
            for space, name, alias, line in names[source]:
                where[(space, name)].append((f"{source}:{line}", alias))
        for (space, name), found in sorted(where.items()):
            # an alias declared alike in several files declares one name
            if all(alias and alias == found[0][1] for _, alias in found):
                continue
            # files compiled on their own meet no neighbour
            places = [place for place, _ in found if place.rsplit(":", 1)[0] not in apart_files]
            files = sorted({place.rsplit(":", 1)[0] for place in places})
            if len(files) > 1:
                shown = f"{space}::{name}" if space else name
                faults.append(f"{target}: {shown} is declared at file scope in {len(files)} files: "
                              + ", ".join(sorted(places)))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults; a name that several files need belongs in one header, one that "
              "is a file's own gets a name of its own (see cmake/Unity.cmake)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
