#include "engine/base/debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Braxo {

bool debuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) != 0) continue;
        const size_t digit = line.find_first_not_of(" \t", 10);
        return digit != std::string::npos && line[digit] != '0';
    }
    return false;
}

void debugBreak() {
    // Without a tracer the trap would end the program.
    if (debuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace Braxo
