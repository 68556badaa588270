// The driver's steps on the local server: its faults and developer commands, and the ledger of
// what it holds, written out and compared against a file.
#include "driver_run.h"

namespace Braxo::Drive::Running {

// Words that act on the server at once return early; what is left must be a fault from the table,
// which becomes a rule for inject().
void Run::server(const Command& c) {
    if (!m_Server) throw Failure{"no local server"};
    if (c.fault == "down" || c.fault == "up") {
        m_Server->setDown(c.fault == "down");
        return;
    }
    if (c.fault == "gem-cap") {
        std::string error;
        if (!m_Server->setGemCap(c.gemCap, error)) throw Failure{error};
        return;
    }
    if (c.fault == "clock") {
        // The first field that is set wins, so a command carrying several changes only one.
        // Without any, the clock moves on by clockSeconds.
        if (c.holdClock)
            m_Server->holdClock(*c.holdClock);
        else if (c.date)
            m_Server->setDay(c.date->year, c.date->month, c.date->day);
        else if (c.weekday)
            m_Server->setWeekday(*c.weekday);
        else if (c.timeOfDay)
            m_Server->setTimeOfDay(*c.timeOfDay);
        else
            m_Server->advanceClock(c.clockSeconds);
        return;
    }
    static const std::map<std::string_view, Fault> faults = {
        {"fail", Fault::Fail},     {"drop-before", Fault::DropBefore}, {"drop-after", Fault::DropAfter},
        {"stall", Fault::Stall},   {"garble", Fault::Garble},          {"cut", Fault::Cut},
        {"refuse", Fault::Refuse},
    };
    FaultRule rule;
    // at() throws std::out_of_range for a word outside the table, so a new command word needs its
    // own branch above or an entry here.
    rule.kind = faults.at(c.fault);
    rule.action = c.text;
    rule.after = c.after;
    rule.times = c.times;
    rule.code = c.code;
    std::string error;
    if (!m_Server->inject(rule, error)) throw Failure{"the local server refused the fault: " + error};
}

std::string Run::ledgerText() {
    if (!m_Server) throw Failure{"no local server"};
    return m_Server->ledger();
}

void Run::writeLedger(const std::string& name) {
    auto file = m_Out / (name + ".txt");
    std::string error;
    if (!writeFileAtomically(file, ledgerText(), &error))
        throw Failure{"cannot write " + file.string() + ": " + error};
    m_Report << "  wrote " << file.string() << "\n";
}

void Run::expectLedger(const std::string& name) {
    // No extension is added, unlike in writeLedger(), so the name must carry it. An absolute path
    // replaces m_Out.
    std::filesystem::path file = m_Out / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{"cannot read the ledger " + file.string()};
    std::ostringstream expected;
    expected << in.rdbuf();
    std::string now = ledgerText();
    // The whole text decides, byte for byte. The lines gathered below only serve the message, so
    // ledgers that differ just in line order or in repeated lines still fail, with no line listed.
    if (now == expected.str()) return;
    auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        // getline drops the line end, so a last line reads the same with or without one.
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    };
    std::vector<std::string> want = split(expected.str()), have = split(now);
    std::string differences;
    for (const std::string& line : want)
        if (std::find(have.begin(), have.end(), line) == have.end()) differences += "\n  lacks: " + line;
    for (const std::string& line : have)
        if (std::find(want.begin(), want.end(), line) == want.end()) differences += "\n  has:   " + line;
    // What the server holds is written out before the throw, so it can be compared after the run
    // has ended. An earlier ledger.txt is overwritten.
    std::ofstream(m_Out / "ledger.txt", std::ios::trunc) << now;
    throw Failure{"the server holds other than " + file.string() + ":" + differences};
}

}  // namespace Braxo::Drive::Running
