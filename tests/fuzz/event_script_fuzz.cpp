// The event script language of stories, tutorials and the mascot's talk: a script's values parsed
// into commands, and the fields that the players read from them.
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "story/event_script.h"

using namespace Braxo;
using Commands = Braxo::GM::cEventScriptCommands;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::quietLog();
    std::string source(Fuzz::text(data, size));
    auto commands = Commands::Parse(source);

    // The same text as the values of a numbered script, split where a value ends (a form feed).
    std::vector<std::optional<std::string>> values;
    size_t from = 0;
    for (;;) {
        size_t at = source.find('\f', from);
        values.emplace_back(source.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    auto joined = Commands::Create(values);
    if (values.size() == 1 && joined.size() != commands.size()) std::abort();

    for (const auto& command : joined) {
        if (const std::string* value = GM::paramValue(command.param)) Commands::zuzeNumber(*value);
    }
    return 0;
}
