/*
 * Turns the text of a drive script into a list of Command values, or into one message naming the
 * first line that cannot be read. parseScript drops blank and `#` lines, splits each other line
 * with tokenize, and hands the tokens in a Reader to parseLine, which picks the command by its
 * first word and takes the rest from left to right. `when` and `wait-for ... retrying` hold
 * further commands, so parseLine and parseAction call each other. A helper reports bad input by
 * throwing ScriptMistake; parseLines catches it, puts the script's name and line number before it
 * and stops, so one bad line costs the whole script. Names of views, windows and objects are
 * checked for their form here, not for whether they exist.
 */
#include "script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace Braxo::Drive {
namespace {

// Times written in seconds become frames at this fixed rate: "1.5s" is 90 frames.
constexpr double kFrameSeconds = 1.0 / 60.0;
// 1800 frames, which is 30 seconds at the rate above. `wait-for` and `answer` start from it, and
// `settle` from three times as much.
constexpr int kDefaultWithinFrames = 30 * 60;
// How long after the last reply or download it needs a view may take to finish coming in.
constexpr double kReadySeconds = 0.35;
// The defaults below apply when the line gives no figure of its own: 20 frames is a third of a
// second for both drag and scroll, 60 frames is one second of holding.
constexpr int kDefaultDragFrames = 20;
constexpr int kDefaultLongPressFrames = 60;
constexpr float kDefaultScrollPixels = 300;

// One piece of a line. The quoted flag has to be kept beside the text, because `"alert"` in quotes
// is a text to look for while a bare `alert` is a keyword.
struct Token {
    std::string text;
    bool quoted = false;
};

using Mistake = ScriptMistake;

// Splits a line at blanks, with double quotes holding a text together. A quote opens a text only
// where a token starts: `a"b c"` gives the two words `a"b` and `c"`. Since `;` is not special
// here, it must have blanks around it to become a token of its own; `tap a;` names an object `a;`.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    auto hex = [](char h) {
                        return h >= '0' && h <= '9'   ? h - '0'
                               : h >= 'a' && h <= 'f' ? h - 'a' + 10
                               : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                      : -1;
                    };
                    // At this point i stands on the first character after the `x`. Both hex digits
                    // must be there, and together they give one byte: `\x41` appends 4 * 16 + 1 =
                    // 65, an `A`. With fewer digits the branch below takes the `x` as a plain
                    // letter.
                    if (e == 'x' && i + 1 < line.size() && hex(line[i]) >= 0 && hex(line[i + 1]) >= 0) {
                        token.text += static_cast<char>(hex(line[i]) * 16 + hex(line[i + 1]));
                        i += 2;
                    } else {
                        // A character with no meaning of its own after a backslash stands for
                        // itself, which is how `\"` and `\\` put a quote or a backslash into a
                        // text.
                        token.text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                    }
                } else {
                    token.text += d;
                }
            }
            if (!closed) throw Mistake{"a quoted text is not closed"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                token.text += line[i++];
        }
        // An empty quoted text still becomes a token, while an unquoted one holds at least one
        // character.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The whole text must be the number, so "1.5x" is refused. from_chars also reads "inf" and "nan",
// which the isfinite test turns away. On false, out may already hold the digits read before the
// mistake, so callers must not use it then.
bool parseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// A minus sign is accepted, so a caller that needs a lower bound checks it itself. A value too
// large for an int counts as unreadable rather than wrapping round. As with parseNumber, out means
// nothing after false.
bool parseWhole(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "X,Y" as two numbers.
bool parsePair(std::string_view text, float& x, float& y) {
    // Splitting at the first comma is enough to refuse "3,4,5": the second half, "4,5", is not a
    // number. x and y are written only once both halves have been read.
    auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    double a, b;
    if (!parseNumber(text.substr(0, comma), a) || !parseNumber(text.substr(comma + 1), b)) return false;
    x = static_cast<float>(a);
    y = static_cast<float>(b);
    return true;
}

// Reads the words of one line from left to right.
class Reader {
  public:
    // The tokens are not changed after this, and m_At only moves forward; the references that
    // next() and peek() give out therefore stay valid as long as the Reader does.
    explicit Reader(std::vector<Token> tokens) : m_Tokens(std::move(tokens)) {}

    bool done() const { return m_At >= m_Tokens.size(); }
    const Token* peek() const { return done() ? nullptr : &m_Tokens[m_At]; }
    // A quoted token never matches a keyword: `wait-for "no"` waits for the text `no`, while
    // `wait-for no ...` waits for something to be gone.
    bool peekWord(std::string_view word) const { return peek() && !peek()->quoted && peek()->text == word; }
    // Takes the word only when it is the next one and otherwise leaves the position alone, so that
    // callers can try one optional keyword after another.
    bool takeWord(std::string_view word) {
        if (!peekWord(word)) return false;
        ++m_At;
        return true;
    }
    // The argument only words the mistake: next("a target") at the end of a line reports "missing
    // a target".
    const Token& next(std::string_view what) {
        if (done()) throw Mistake{"missing " + std::string(what)};
        return m_Tokens[m_At++];
    }
    std::string quoted(std::string_view what) {
        const Token& token = next(what);
        if (!token.quoted) throw Mistake{std::string(what) + " must be in double quotes"};
        return token.text;
    }
    std::string word(std::string_view what) {
        const Token& token = next(what);
        if (token.quoted) throw Mistake{std::string(what) + " is a word, not a quoted text"};
        return token.text;
    }
    int whole(std::string_view what) {
        int value = 0;
        if (!parseWhole(word(what), value) || value < 0)
            throw Mistake{std::string(what) + " must be a whole number"};
        return value;
    }
    // A count of frames ("30") or game seconds ("1.5s").
    int duration(std::string_view what) {
        // The last letter decides the unit. "90" and "1.5s" both give 90 frames; "1.5" is refused
        // because frames are whole, and a lone "s" because no number is left before it.
        std::string text = word(what);
        double seconds = 0;
        int frames = 0;
        if (!text.empty() && text.back() == 's') {
            if (!parseNumber(std::string_view(text).substr(0, text.size() - 1), seconds) || seconds < 0)
                throw Mistake{std::string(what) + " must be frames (30) or seconds (1.5s)"};
            return framesFor(seconds);
        }
        if (!parseWhole(text, frames) || frames < 0)
            throw Mistake{std::string(what) + " must be frames (30) or seconds (1.5s)"};
        return frames;
    }
    // The token's form alone picks the kind, and the order of the tests matters. Quoted comes
    // first, so that `"/a"` is a text and not a path. A bare `view`, `window` or `alert` is taken
    // as a keyword before the last branch, so it cannot be the plain name of an object.
    Target target() {
        const Token& token = next("a target");
        Target t;
        if (token.quoted) {
            t.kind = Target::Kind::Text;
            t.value = token.text;
        } else if (token.text == "view" || token.text == "window") {
            t.kind = token.text == "view" ? Target::Kind::View : Target::Kind::Window;
            t.value = word("the name of the " + token.text);
        } else if (token.text == "alert") {
            t.kind = Target::Kind::Alert;
        } else if (token.text.starts_with('/')) {
            if (token.text.size() < 2) throw Mistake{"an object path names at least one object"};
            t.kind = Target::Kind::Path;
            t.value = token.text;
        } else if (token.text.starts_with('@')) {
            t.kind = Target::Kind::Point;
            if (!parsePair(std::string_view(token.text).substr(1), t.x, t.y))
                throw Mistake{"a point is written @X,Y"};
        } else {
            t.kind = Target::Kind::Name;
            t.value = token.text;
        }
        return t;
    }
    // Called once a command has taken what it knows. Words left over become a mistake here instead
    // of being ignored, so a misspelt option such as `withn` does not pass unnoticed.
    void end() {
        if (!done()) throw Mistake{"unexpected \"" + peek()->text + "\""};
    }

  private:
    std::vector<Token> m_Tokens;
    size_t m_At = 0;
};

// Targets that can be touched: not the alert.
void requireTouchable(const Target& target) {
    // Just the alert is refused; views, windows, texts, objects and points pass.
    if (target.kind == Target::Kind::Alert) throw Mistake{"the native alert is answered, not touched"};
}

// The order is fixed: `no`, the target, then `within`. `wait-for no window Shop within 5s` sets
// absent and 300 frames.
void parseWaitFor(Reader& in, Command& c) {
    c.absent = in.takeWord("no");
    c.target = in.target();
    c.frames = kDefaultWithinFrames;
    if (in.takeWord("within")) c.frames = in.duration("the time-out");
}

// frame-times start, or frame-times NAME [median MS] [p99 MS].
void parseFrameTimes(Reader& in, Command& c) {
    // The slash, backslash and leading-dot test keeps the name to a single file name that cannot
    // lead into another directory. The names of pictures, ledgers and save files are held to the
    // same rule.
    c.text = in.word("start, or the name of the figures");
    if (c.text.find_first_of("/\\") != std::string::npos || c.text.starts_with('.'))
        throw Mistake{"the figures' name is a plain file name"};
    // `start` has no limits. Further words after it stay unread and are refused by the closing
    // end() in parseLine.
    if (c.text == "start") return;
    for (;;) {
        // Finds the field that the next word sets, or null when it is neither keyword, which ends
        // the loop. The two limits may come in either order, and a repeated one overwrites the
        // earlier value.
        double* limit = in.takeWord("median") ? &c.medianMs : in.takeWord("p99") ? &c.p99Ms : nullptr;
        if (!limit) break;
        if (!parseNumber(in.word("a time in milliseconds"), *limit) || *limit <= 0)
            throw Mistake{"a limit is a number of milliseconds above 0"};
    }
}

// Either `to` fills c.to with a second target, or `by` fills dx and dy and leaves c.to unset. One
// of the two must be there.
void parseDrag(Reader& in, Command& c) {
    c.target = in.target();
    requireTouchable(c.target);
    if (in.takeWord("to")) {
        c.to = in.target();
        requireTouchable(*c.to);
    } else if (in.takeWord("by")) {
        if (!parsePair(in.word("the offset"), c.dx, c.dy)) throw Mistake{"an offset is written DX,DY"};
    } else {
        throw Mistake{"drag needs \"to TARGET\" or \"by DX,DY\""};
    }
    c.frames = kDefaultDragFrames;
    // `frames 0` is raised to 1, so a drag lasts at least one frame.
    if (in.takeWord("frames")) c.frames = std::max(1, in.whole("the number of frames"));
}

void parseScroll(Reader& in, Command& c) {
    c.target = in.target();
    requireTouchable(c.target);
    std::string way = in.word("the direction (up, down, left or right)");
    float pixels = kDefaultScrollPixels;
    // The distance may be left out even when `frames` follows, so that word must not be read as a
    // number. `scroll list down 120` gives dy = -120; `scroll list down frames 10` keeps the
    // default of 300 pixels.
    if (in.peek() && !in.peekWord("frames")) pixels = static_cast<float>(in.whole("the distance in pixels"));
    // Showing what lies further down means pushing the content up: the finger moves against the
    // direction scrolled.
    if (way == "down")
        c.dy = -pixels;
    else if (way == "up")
        c.dy = pixels;
    else if (way == "right")
        c.dx = -pixels;
    else if (way == "left")
        c.dx = pixels;
    else
        throw Mistake{"scroll goes up, down, left or right"};
    c.frames = kDefaultDragFrames;
    if (in.takeWord("frames")) c.frames = std::max(1, in.whole("the number of frames"));
}

void parseServer(Reader& in, Command& c) {
    // These faults apply to a named action and share the options read at the end of this function.
    // The other words, handled first, each have their own form and return early.
    static const char* const kFaults[] = {"fail",   "drop-before", "drop-after", "stall",
                                          "garble", "cut",         "refuse"};
    c.fault = in.word(
        "what the server does (fail, drop-before, drop-after, stall, garble, cut, refuse, down, up, clock, "
        "gem-cap)");
    if (c.fault == "down" || c.fault == "up") return;
    if (c.fault == "gem-cap") {
        int cap = 0;
        if (!parseWhole(in.word("the most gems an account may hold"), cap) || cap < 0)
            throw Mistake{"the gem cap is a number of gems, 0 or more"};
        c.gemCap = cap;
        return;
    }
    if (c.fault == "clock") {
        // "+1d", "+6h", "+30m", "+90s": the server's calendar moves on by that much; "23:50" sets its
        // time of day.
        std::string step = in.word(
            "how far the clock moves (+Nd, +Nh, +Nm or +Ns), the time of day (HH:MM), the day "
            "(YYYY-MM-DD), hold or run, or the next day of a weekday (monday .. sunday)");
        // The clock's forms are told apart by a chain of tests: hold or run, a weekday, a dash for
        // a date, no leading plus for a time of day, and what remains is an amount. A new form has
        // to go before the test that would claim it.
        if (step == "hold" || step == "run") {
            c.holdClock = step == "hold";
            return;
        }
        static const char* const kWeekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                                "thursday", "friday", "saturday"};
        // The index is the value stored, counting from Sunday as 0, so `wednesday` gives 3. The
        // order of the table is therefore part of its meaning.
        for (int d = 0; d < 7; ++d)
            if (step == kWeekdays[d]) {
                c.weekday = d;
                return;
            }
        if (step.find('-') != std::string::npos) {
            c.date = parseCalendarDay(step);
            if (!c.date) throw Mistake{"the day is YYYY-MM-DD, a day of the calendar from 1970 on"};
            return;
        }
        // An unquoted word has at least one character, so front() has something to read.
        if (step.front() != '+') {
            c.timeOfDay = parseTimeOfDay(step);
            if (!c.timeOfDay) throw Mistake{"the time of day is HH:MM or HH:MM:SS, from 00:00 to 23:59:59"};
            return;
        }
        int amount = 0;
        static const std::map<char, int64_t> units = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
        // Three characters are the least that can work: the plus, one digit and the unit. The
        // middle part must be a whole number from 1.
        if (step.size() < 3 || step.front() != '+' || !units.contains(step.back()) ||
            !parseWhole(step.substr(1, step.size() - 2), amount) || amount < 1)
            throw Mistake{"the clock moves on by +Nd, +Nh, +Nm or +Ns"};
        // The table's values are 64-bit, so the product is worked out in 64 bits even though
        // amount is an int. "+6h" gives 6 * 3600 = 21600.
        c.clockSeconds = amount * units.at(step.back());
        return;
    }
    if (std::find(std::begin(kFaults), std::end(kFaults), c.fault) == std::end(kFaults))
        throw Mistake{"unknown server fault \"" + c.fault + "\""};
    c.text = in.word("the action");
    // The options come in any order, and a repeated one overwrites the earlier value. The first
    // unknown word ends the loop and is left for end() to refuse; that includes `code` after a
    // fault other than `fail`.
    while (!in.done()) {
        if (in.takeWord("times")) {
            c.times = in.whole("the number of times");
            if (c.times < 1) throw Mistake{"times must be 1 or more"};
        } else if (in.takeWord("after")) {
            c.after = in.whole("the number of requests let through");
        } else if (c.fault == "fail" && in.takeWord("code")) {
            // Read with parseWhole and not with in.whole(), so that a negative error code is
            // accepted.
            int code = 0;
            if (!parseWhole(in.word("the error code"), code))
                throw Mistake{"the error code must be a number"};
            c.code = code;
        } else {
            break;
        }
    }
}

const std::map<std::string_view, Command::Kind>& commandNames() {
    using K = Command::Kind;
    // Built on the first call and kept. The kinds for `expect seen`, `input`, `fits`, `rims` and
    // `screen` have no entry, because parseLine sets them from the word after `expect`. A new
    // command needs both an entry here and a case in parseLine.
    static const std::map<std::string_view, K> names = {
        {"wait", K::Wait},
        {"wait-for", K::WaitFor},
        {"expect", K::Expect},
        {"expect-error", K::ExpectError},
        {"tap", K::Tap},
        {"long-press", K::LongPress},
        {"drag", K::Drag},
        {"scroll", K::Scroll},
        {"type", K::Type},
        {"press", K::Press},
        {"away", K::Away},
        {"answer", K::Answer},
        {"png", K::Png},
        {"tree", K::Tree},
        {"restart", K::Restart},
        {"open", K::Open},
        {"server", K::Server},
        {"battle", K::Battle},
        {"sortie", K::Sortie},
        {"clear-way-to", K::ClearWayTo},
        {"party", K::Party},
        {"developer", K::Developer},
        {"pilot", K::Pilot},
        {"same-score", K::SameScore},
        {"expect-coins", K::ExpectCoins},
        {"pickup", K::Pickup},
        {"expect-still", K::ExpectStill},
        {"hud-agrees", K::HudAgrees},
        {"check", K::Check},
        {"script-shown", K::ScriptShown},
        {"unit-tap", K::UnitTap},
        {"expect-unit", K::ExpectUnit},
        {"wound", K::Wound},
        {"monkey", K::Monkey},
        {"seed", K::Seed},
        {"ledger", K::Ledger},
        {"expect-ledger", K::ExpectLedger},
        {"when", K::When},
        {"settle", K::Settle},
        {"setting", K::Setting},
        {"save-file", K::SaveFile},
        {"ready", K::Ready},
        {"frame-times", K::FrameTimes},
    };
    return names;
}

// Declared ahead because parseAction below calls it, and it calls parseAction.
Command parseLine(Reader& in, bool nested = false);

// developer coin N | developer item CATEGORY:ID:COUNT [...] | developer unit UNIT [over-limit N] [level N]
void parseDeveloper(Reader& in, DeveloperGrant& grant) {
    if (in.takeWord("coin")) {
        grant.coins = in.whole("the coins");
        if (grant.coins < 1) throw Mistake{"the coins given are one or more"};
    } else if (in.takeWord("item")) {
        while (!in.done()) {
            std::string entry = in.word("an item as CATEGORY:ID:COUNT");
            DeveloperGrant::Item item;
            int category = 0, id = 0, count = 0;
            // Splitting at the first and the last colon checks their number too. "1:20:3" gives 1,
            // 20 and 3. With a single colon both positions are the same, and with a third one the
            // middle part holds a colon and is not a number.
            auto first = entry.find(':'), second = entry.rfind(':');
            if (first == std::string::npos || second == first ||
                !parseWhole(std::string_view(entry).substr(0, first), category) ||
                !parseWhole(std::string_view(entry).substr(first + 1, second - first - 1), id) ||
                !parseWhole(std::string_view(entry).substr(second + 1), count) || category < 0 || id < 0 ||
                count < 1)
                throw Mistake{"an item is CATEGORY:ID:COUNT, a count from 1: \"" + entry + "\""};
            item.category = category;
            item.id = id;
            item.count = count;
            grant.items.push_back(item);
        }
        if (grant.items.empty()) throw Mistake{"developer item gives one item or more"};
    } else if (in.takeWord("unit")) {
        grant.unit = in.whole("the unit id");
        if (grant.unit < 1) throw Mistake{"a unit id is a number from 1"};
        // Both settings are optional and come in either order; `developer unit 5` alone is
        // accepted.
        while (!in.done()) {
            if (in.takeWord("over-limit"))
                grant.overLimit = in.whole("the over-limit count");
            else if (in.takeWord("level"))
                grant.level = in.whole("the level");
            else
                throw Mistake{"developer unit sets its over-limit or its level"};
        }
    } else {
        throw Mistake{"developer gives a coin, an item or sets a unit"};
    }
}

// The rest of the line, up to a `;` or the end, as a command that `when` or `wait-for ... retrying`
// runs: one that acts on the screen.
void parseAction(Reader& in, Command& c) {
    using K = Command::Kind;
    // Read as nested, so that a `;` after the command is left for the caller's loop, which takes
    // it and reads the next action.
    Command then = parseLine(in, true);
    // The test is made on the kind that parseLine settled on, not on the word written, so `expect
    // seen` passes while a plain `expect` does not. `when` and `wait-for` are not in the list,
    // which keeps nesting to one level.
    static const K kActions[] = {K::Tap,  K::LongPress, K::Press,      K::Answer,     K::Drag,
                                 K::Type, K::Png,       K::ExpectSeen, K::ExpectInput};
    bool serverUpOrDown = then.kind == K::Server && (then.fault == "up" || then.fault == "down");
    if (std::find(std::begin(kActions), std::end(kActions), then.kind) == std::end(kActions) &&
        !serverUpOrDown)
        throw Mistake{
            "that runs a tap, long-press, press, answer, drag, type, png, expect seen, expect input or "
            "server up|down"};
    c.then.push_back(std::move(then));
}

// Reads one command. The switch takes what belongs to it, and the check after the switch refuses
// leftover words. Only a nested command may stop short of the end, and then only at a `;`. The
// cases that hold a list of actions call end() themselves and return early.
Command parseLine(Reader& in, bool nested) {
    using K = Command::Kind;
    std::string name = in.word("a command");
    auto found = commandNames().find(name);
    if (found == commandNames().end()) throw Mistake{"unknown command \"" + name + "\""};
    Command c;
    c.kind = found->second;
    switch (c.kind) {
        case K::Wait:
            c.frames = in.duration("the time to wait");
            break;
        case K::WaitFor:
            parseWaitFor(in, c);
            // At least one action must follow `retrying`; more are joined by `;`.
            if (in.takeWord("retrying")) {
                parseAction(in, c);
                while (in.takeWord(";")) parseAction(in, c);
                in.end();
                return c;
            }
            break;
        case K::Expect:
            // These words are tried before a target is read, so a bare object name equal to one of
            // them is not taken as a target after `expect`; it has to be given by path.
            if (in.takeWord("fits")) {
                c.kind = K::ExpectFits;
                if (!in.done()) c.target = in.target();
                break;
            }
            if (in.takeWord("rims")) {
                c.kind = K::ExpectRims;
                if (!in.done()) c.target = in.target();
                break;
            }
            if (in.takeWord("input")) {
                c.kind = K::ExpectInput;
                if (in.takeWord("within")) c.frames = in.duration("the time the screen has to take input");
                break;
            }
            if (in.takeWord("seen")) {
                c.kind = K::ExpectSeen;
                c.target = in.target();
                // A point names no object or text, and the alert is a native one, so neither can
                // be looked for this way.
                if (c.target.kind == Target::Kind::Point || c.target.kind == Target::Kind::Alert)
                    throw Mistake{"expect seen looks for an object or a text on the screen"};
                break;
            }
            if (in.takeWord("screen")) {
                c.kind = K::ExpectScreen;
                std::string size = in.word("the screen size");
                // "1280x720" splits into 1280 and 720. A second `x` makes the height unreadable.
                auto x = size.find('x');
                if (x == std::string::npos || !parseWhole(size.substr(0, x), c.width) ||
                    !parseWhole(size.substr(x + 1), c.height))
                    throw Mistake{"a screen size is written WxH"};
                break;
            }
            // `no` may stand before `seen` or before a plain target. It is not tried before the
            // other forms, so `expect no fits` is read as the absence of an object named `fits`.
            c.absent = in.takeWord("no");
            if (c.absent && in.takeWord("seen")) {
                c.kind = K::ExpectSeen;
                c.target = in.target();
                if (c.target.kind == Target::Kind::Point || c.target.kind == Target::Kind::Alert)
                    throw Mistake{"expect no seen looks for an object or a text on the screen"};
                break;
            }
            c.target = in.target();
            break;
        case K::ExpectError:
            c.text = in.quoted("the error text");
            if (c.text.empty()) throw Mistake{"the error text is empty"};
            // absent is used here for the trailing `maybe`, not for a leading `no`. `setting ...
            // default` and `wound ... all` borrow the same field, so its meaning depends on the
            // kind.
            c.absent = in.takeWord("maybe");
            break;
        case K::Tap:
            c.target = in.target();
            requireTouchable(c.target);
            break;
        case K::LongPress:
            c.target = in.target();
            requireTouchable(c.target);
            // Within a `when` or `retrying` list the next token may be the `;` that ends this
            // command, and it must not be read as a time to hold.
            c.frames = in.done() || in.peekWord(";") ? kDefaultLongPressFrames
                                                     : std::max(1, in.duration("the time to hold"));
            break;
        case K::Drag:
            parseDrag(in, c);
            break;
        case K::Scroll:
            parseScroll(in, c);
            break;
        case K::Type:
            c.text = in.quoted("the text to type");
            break;
        case K::Press:
            c.text = in.word("the key");
            break;
        case K::Away:
            c.frames = in.duration("how long the game is away");
            break;
        case K::Answer:
            c.text = in.quoted("the button");
            c.frames = kDefaultWithinFrames;
            if (in.takeWord("within")) c.frames = in.duration("the time-out");
            break;
        case K::Png:
            c.text = in.word("the picture's name");
            if (c.text.find_first_of("/\\") != std::string::npos || c.text.starts_with('.'))
                throw Mistake{"a picture's name is a plain file name"};
            break;
        case K::Tree:
            if (!in.done()) c.target = in.target();
            break;
        case K::Restart:
            // Both words are optional; a plain `restart` leaves the name unset.
            if (in.takeWord("server"))
                c.name = "server";
            else if (in.takeWord("new-save"))
                c.name = "new-save";
            break;
        case K::Open:
            if (in.takeWord("window"))
                c.window = true;
            else if (!in.takeWord("view"))
                throw Mistake{"open takes \"view NAME\" or \"window NAME\""};
            c.name = in.word(c.window ? "the window's name" : "the view's name");
            // Only a quoted token counts as the option. A bare word after a view's name, or
            // anything after a window's, is refused by end().
            if (!c.window && in.peek() && in.peek()->quoted) c.text = in.quoted("the view's option");
            break;
        case K::Seed: {
            // Read as an int and stored unsigned, so a seed runs from 0 to the largest int.
            int seed = 0;
            if (!parseWhole(in.word("the seed"), seed) || seed < 0)
                throw Mistake{"a seed is a number from 0"};
            c.seed = static_cast<uint32_t>(seed);
            break;
        }
        case K::Setting:
            c.name = in.word("the setting's name");
            c.absent = in.takeWord("default");
            if (!c.absent) c.text = in.quoted("the setting's value");
            break;
        case K::SaveFile:
            c.name = in.word("the file's name");
            if (c.name.find_first_of("/\\") != std::string::npos || c.name.starts_with('.'))
                throw Mistake{"a save file's name is a plain file name"};
            c.text = in.quoted("the file's bytes");
            break;
        case K::Ledger:
            c.text = in.word("the ledger's name");
            if (c.text.find_first_of("/\\") != std::string::npos || c.text.starts_with('.'))
                throw Mistake{"a ledger's name is a plain file name"};
            break;
        case K::ExpectLedger:
            c.text = in.word("the file of the ledger expected");
            break;
        case K::When:
            // The action follows the target directly, with no word between: `when no view Home tap
            // "OK"`.
            c.absent = in.takeWord("no");
            c.target = in.target();
            parseAction(in, c);
            while (in.takeWord(";")) parseAction(in, c);
            in.end();
            return c;
        case K::Settle:
            // 5400 frames, or 90 seconds.
            c.frames = kDefaultWithinFrames * 3;
            if (in.takeWord("within")) c.frames = in.duration("the time-out");
            break;
        case K::Ready:
            c.target = in.target();
            if (c.target.kind != Target::Kind::View) throw Mistake{"ready is written: ready view NAME"};
            // 0.35 seconds comes to 21 frames.
            c.frames = framesFor(kReadySeconds);
            if (in.takeWord("within")) c.frames = in.duration("the longest time after the last transfer");
            break;
        case K::FrameTimes:
            parseFrameTimes(in, c);
            break;
        // The first five are set inside the `expect` case and are not found by name, so they do
        // not arrive here. The last three take no words, and end() sees to that.
        case K::ExpectInput:
        case K::ExpectSeen:
        case K::ExpectFits:
        case K::ExpectRims:
        case K::ExpectScreen:
        case K::SameScore:
        case K::HudAgrees:
        case K::ScriptShown:
            break;
        case K::UnitTap:
        case K::ExpectUnit:
            // party holds the unit's slot here; for the battle commands and `party` it holds the
            // party's number.
            if (!parseWhole(in.word("the unit's slot"), c.party) || c.party < 1 || c.party > 4)
                throw Mistake{"a unit's slot is 1 to 4"};
            if (c.kind == K::ExpectUnit && in.takeWord("within")) c.frames = in.duration("how long to wait");
            break;
        case K::Wound: {
            int life = 0;
            if (!parseWhole(in.word("the life left"), life) || life < 1)
                throw Mistake{"the life left is a number from 1"};
            c.life = life;
            c.absent = in.takeWord("all");  // every unit of the party, not only the one on the field
            break;
        }
        case K::ExpectCoins:
            // times carries the number of coins expected, not a repetition.
            if (!parseWhole(in.word("how many coins"), c.times) || c.times < 0)
                throw Mistake{"the coins are a number from 0"};
            break;
        case K::Monkey: {
            if (!parseWhole(in.word("how many acts"), c.times) || c.times < 1)
                throw Mistake{"the monkey's acts are a number from 1"};
            // Without a seed the monkey gets 0, so seed is set either way.
            int seed = 0;
            if (in.takeWord("seed")) {
                if (!parseWhole(in.word("the seed"), seed) || seed < 0)
                    throw Mistake{"a seed is a number from 0"};
            }
            c.seed = static_cast<uint32_t>(seed);
            break;
        }
        case K::Server:
            parseServer(in, c);
            break;
        case K::Battle:
        case K::Sortie:
        case K::ClearWayTo: {
            std::string stage = in.word("the stage id");
            // stoll is used because the id may need 64 bits. It throws on a text without a number
            // or one too large, and used catches trailing letters as in "12a". The empty Mistake
            // thrown inside is caught by the same handler, so each failure gives one message.
            try {
                size_t used = 0;
                c.stage = std::stoll(stage, &used);
                if (used != stage.size() || c.stage <= 0) throw Mistake{""};
            } catch (...) {
                throw Mistake{"a stage id is a positive number"};
            }
            if (!parseWhole(in.word("the party's number"), c.party) || c.party < 1)
                throw Mistake{"a party's number counts from 1"};
            // For `sortie` and `clear-way-to` the word `seed` stays unread and is refused as
            // unexpected.
            if (c.kind == K::Battle && in.takeWord("seed")) {
                int seed = 0;
                if (!parseWhole(in.word("the seed"), seed) || seed < 0)
                    throw Mistake{"a seed is a number from 0"};
                c.seed = static_cast<uint32_t>(seed);
            }
            break;
        }
        case K::Party:
            if (!parseWhole(in.word("the party's number"), c.party) || c.party < 1)
                throw Mistake{"a party's number counts from 1"};
            while (!in.done()) {
                int unit = 0;
                if (!parseWhole(in.word("a unit id"), unit) || unit < 1)
                    throw Mistake{"a unit id is a number from 1"};
                c.units.push_back(unit);
            }
            if (c.units.empty() || c.units.size() > 4) throw Mistake{"a party has one to four units"};
            break;
        case K::Developer:
            parseDeveloper(in, c.grant);
            break;
        case K::Pickup:
            if (!parseWhole(in.word("the item kind"), c.item) || c.item < 0)
                throw Mistake{"an item kind is a number from 0"};
            break;
        case K::ExpectStill:
            // A plain `pause` is required but sets nothing; timeStop alone tells the two apart.
            if (in.takeWord("time-stop"))
                c.timeStop = true;
            else if (!in.takeWord("pause"))
                throw Mistake{"expect-still checks the pause or the time-stop"};
            c.frames = in.duration("how long to watch");
            break;
        case K::Check:
            c.text = in.word("the check's name");
            while (!in.done()) c.words.push_back(in.word("a word"));
            break;
        case K::Pilot:
            c.frames = in.duration("how long to play");
            // The clauses have a fixed order: `until`, `collecting`, `continuing` and its number.
            // Written in another order, the earlier clause stays unread and the line is refused.
            if (in.takeWord("until")) {
                if (in.takeWord("boss"))
                    c.untilBoss = true;
                else if (in.takeWord("win"))
                    c.untilWin = true;
                else if (in.takeWord("warning"))
                    c.untilWarning = true;
                else if (in.takeWord("lose"))
                    c.untilLose = true;
                else if (in.takeWord("form"))
                    c.untilForm = true;
                else
                    throw Mistake{"the pilot plays until win, boss, warning, form or lose"};
            }
            c.collecting = in.takeWord("collecting");
            c.continuing = in.takeWord("continuing");
            // Whatever follows `continuing` must be the number. Without one, maxContinues is left
            // unset.
            if (c.continuing && !in.done()) {
                int most = 0;
                if (!parseWhole(in.word("the most continues"), most) || most < 0)
                    throw Mistake{"the most continues is a number from 0"};
                c.maxContinues = most;
            }
            break;
    }
    // A command inside another ends at a `;`, which the outer one reads.
    if (!nested || !in.peekWord(";")) in.end();
    return c;
}

}  // namespace

int framesFor(double seconds) {
    // Rounds up, so that a short time is not lost: 0.01 seconds is 0.6 of a frame and becomes 1.
    // The small amount taken off first stops a rounding error in the division from adding a frame
    // to a time that comes out whole.
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9));
}

std::optional<int> parseTimeOfDay(std::string_view text) {
    // Two or three fields of two digits: hours, minutes and perhaps seconds.
    if (text.size() != 5 && text.size() != 8) return std::nullopt;
    // Starting from zeros lets HH:MM share the code for HH:MM:SS, with 0 seconds.
    int fields[3] = {0, 0, 0};
    // Each field starts three characters after the last, with a colon just before it. Five
    // characters give two rounds, eight give three.
    for (size_t i = 0; i * 3 < text.size(); ++i) {
        if (i > 0 && text[i * 3 - 1] != ':') return std::nullopt;
        // "-5" is two characters and reads as a number, hence the test for a negative field.
        if (!parseWhole(text.substr(i * 3, 2), fields[i]) || fields[i] < 0) return std::nullopt;
    }
    auto [hours, minutes, seconds] = fields;
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    // Seconds since midnight: "23:50" gives 23 * 3600 + 50 * 60 = 85800.
    return hours * 3600 + minutes * 60 + seconds;
}

std::optional<CalendarDay> parseCalendarDay(std::string_view text) {
    // The fixed length and dash positions mean that months and days need their leading zero:
    // "2024-2-9" is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDay day;
    if (!parseWhole(text.substr(0, 4), day.year) || !parseWhole(text.substr(5, 2), day.month) ||
        !parseWhole(text.substr(8, 2), day.day))
        return std::nullopt;
    if (day.year < 1970 || day.month < 1 || day.month > 12 || day.day < 1) return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year because it divides by 400; 2100 is not. So 29 February passes for 2024
    // and is refused for 2023.
    const bool leap = (day.year % 4 == 0 && day.year % 100 != 0) || day.year % 400 == 0;
    const int last = kDays[day.month - 1] + (day.month == 2 && leap ? 1 : 0);
    if (day.day > last) return std::nullopt;
    return day;
}

std::string Target::describe() const {
    switch (kind) {
        case Kind::Text:
            return "text \"" + value + "\"";
        case Kind::Path:
            return "object " + value;
        case Kind::Name:
            return "object named " + value;
        case Kind::View:
            return "view " + value;
        case Kind::Window:
            return "window " + value;
        case Kind::Point:
            // The casts drop the fraction, so a point given as @10.7,20 is described as @10,20.
            return "point @" + std::to_string(static_cast<int>(x)) + "," +
                   std::to_string(static_cast<int>(y));
        case Kind::Alert:
            return "the native alert";
    }
    return value;
}

// Calls parse for each line, numbered from 1, and stops at the first ScriptMistake. Other
// exceptions pass through to the caller. error is written only on failure. The views handed to
// parse point into text and are without the newline, though a carriage return before it is still
// there.
bool parseLines(std::string_view text, const std::string& name, std::string& error,
                const std::function<void(std::string_view line, int number)>& parse) {
    int number = 0;
    size_t start = 0;
    // With `<=` an empty text still gives one empty line, and a text that ends in a newline gives
    // one more at the end, so parse has to cope with blank lines. After the last line start is
    // size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        try {
            parse(line, number);
        } catch (const ScriptMistake& mistake) {
            error = name + ":" + std::to_string(number) + ": " + mistake.what;
            return false;
        }
    }
    return true;
}

std::optional<Script> parseScript(std::string_view text, std::string name, std::string& error) {
    Script script;
    script.name = std::move(name);
    const bool read = parseLines(text, script.name, error, [&script](std::string_view line, int number) {
        // `#` starts a comment only as the first character that is not a blank. Later in a line it
        // is an ordinary character.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') return;
        Reader reader(tokenize(line));
        Command command = parseLine(reader);
        command.line = number;
        command.source = std::string(line.substr(first));
        while (!command.source.empty() && (command.source.back() == '\r' || command.source.back() == ' '))
            command.source.pop_back();
        // The actions inside a command get the line number and full text of the line that holds
        // them, since parseLine sets neither.
        for (Command& then : command.then) {
            then.line = number;
            then.source = command.source;
        }
        script.commands.push_back(std::move(command));
    });
    // The commands read before the mistake are dropped with the script; the caller gets the whole
    // script or none of it.
    if (!read) return std::nullopt;
    return script;
}

}  // namespace Braxo::Drive
