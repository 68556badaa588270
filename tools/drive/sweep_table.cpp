/*
 * Turns the text of a sweep table into a flat script of driver commands. Each line is trimmed,
 * then skipped, taken as a switch, passed on as one command, or expanded as a row into a full
 * open, check and leave sequence for each way out. Rows are cut first at "|", then the head at
 * "=", then command lists at ";", by one splitter that respects quotes. Every generated command
 * goes through the ordinary script parser and carries the table's line number.
 */
#include "sweep_table.h"

#include <vector>

namespace Braxo::Drive {

namespace {

using Mistake = ScriptMistake;

std::string trim(std::string_view text) {
    size_t a = text.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    size_t b = text.find_last_not_of(" \t\r");
    return std::string(text.substr(a, b - a + 1));
}

// Splits on `mark` where it stands outside double quotes.
std::vector<std::string> split(std::string_view text, char mark) {
    // Quotes and backslashes stay in the parts, since a part may be split again by another mark
    // and is at last parsed as a command. The result holds at least one part: empty text gives one
    // empty part.
    std::vector<std::string> parts;
    std::string part;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // An escaped quote must not end the quoted stretch, so the pair is copied whole.
        if (quoted && c == '\\' && i + 1 < text.size()) {
            part += c;
            part += text[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == mark && !quoted) {
            parts.push_back(trim(part));
            part.clear();
            continue;
        }
        part += c;
    }
    // The last part is kept even when empty, so "tap Close;" gives two parts and addAll rejects
    // the second.
    parts.push_back(trim(part));
    return parts;
}

// Appends commands for one table line. It holds a reference to the script, which must outlive it.
class Builder {
  public:
    Builder(Script& script, int line) : m_Script(script), m_Line(line) {}

    void add(const std::string& source) {
        std::string error;
        auto one = parseScript(source, m_Script.name, error);
        if (!one) {
            // "NAME:1: what" from the one-line script: keep what, report the table's line.
            auto colon = error.find(": ");
            throw Mistake{"\"" + source +
                          "\": " + (colon == std::string::npos ? error : error.substr(colon + 2))};
        }
        for (Command& c : one->commands) {
            // The parser saw a script of one line, so its line number is replaced by the table's.
            c.line = m_Line;
            c.source = source;
            m_Script.commands.push_back(std::move(c));
        }
    }
    void addAll(const std::string& commands) {
        for (const std::string& command : split(commands, ';')) {
            if (command.empty()) throw Mistake{"an empty command between \";\""};
            add(command);
        }
    }

  private:
    Script& m_Script;
    int m_Line;
};

void parseRow(const std::string& line, Builder& out, bool rims) {
    std::vector<std::string> columns = split(line, '|');
    std::string head = columns.front();
    // A brief window (a fade) is gone by itself within a second: it is pictured a sixth of a second
    // after it shows.
    const bool brief = head.starts_with("brief ");
    if (brief) head = trim(std::string_view(head).substr(6));
    std::string how;
    // Only the head is split here; an "=" in a way out is left alone.
    if (auto equals = split(head, '='); equals.size() == 2) {
        head = equals[0];
        how = equals[1];
        if (how.empty()) throw Mistake{"nothing after \"=\" says how to open it"};
    } else if (equals.size() > 2) {
        throw Mistake{"more than one \"=\""};
    }
    auto space = head.find(' ');
    if (space == std::string::npos)
        throw Mistake{"a row begins with \"[brief] view NAME\" or \"[brief] window NAME\""};
    std::string kind = head.substr(0, space);
    std::string name = trim(head.substr(space + 1));
    if ((kind != "view" && kind != "window") || name.empty() || name.find(' ') != std::string::npos)
        throw Mistake{"a row begins with \"[brief] view NAME\" or \"[brief] window NAME\""};
    if (columns.size() < 2) throw Mistake{"a row gives at least one way out, after \"|\""};
    std::string root = kind + " " + (kind == "view" ? "VIEW_" : "WINDOW_") + name;
    // Column 0 is the head. With two ways out and a single opening command, a row adds eight
    // commands for the first way and seven for the second, which takes no picture; "fits rims"
    // adds one to each.
    for (size_t way = 1; way < columns.size(); ++way) {
        if (columns[way].empty()) throw Mistake{"an empty way out"};
        out.addAll(how.empty() ? "open " + kind + " " + name : how);
        out.add("wait-for " + root + " within 20s");
        out.add(brief ? "wait 10" : "wait 1s");
        if (way == 1) out.add("png sweep-" + name);
        out.add("expect fits " + root);
        if (rims) out.add("expect rims " + root);
        out.addAll(columns[way]);
        out.add("wait-for no " + root + " within 10s");
        // What lies under it takes touches again: no loading window or blocker was left behind.
        out.add("settle within 30s");
    }
}

}  // namespace

std::optional<Script> parseSweep(std::string_view text, std::string name, std::string& error) {
    Script script;
    script.name = std::move(name);
    // "fits rims": the rows after it are judged for texts on their boxes' rims too.
    bool rims = false;
    const bool read =
        parseLines(text, script.name, error, [&script, &rims](std::string_view raw, int number) {
            std::string line = trim(raw);
            if (line.empty() || line.front() == '#') return;
            Builder out(script, number);
            if (line == "fits rims")
                rims = true;
            else if (line.front() == '>')
                out.add(trim(std::string_view(line).substr(1)));
            else
                parseRow(line, out, rims);
        });
    // Commands gathered before the mistake are dropped with the script.
    if (!read) return std::nullopt;
    return script;
}

}  // namespace Braxo::Drive
