// Collects what the engine logs while it lives, and keeps it off the terminal.
#pragma once

#include <string>

#include "engine/base/log.h"

namespace Braxo::Testing {

class LogCapture {
  public:
    LogCapture() {
        setLogToTerminal(false);
        // The lambda captures this, so the hook must be gone before the object is: the destructor
        // removes it, and copying is deleted below. Each message becomes one "level: message"
        // line, so contains() can match a level name as well as message text.
        m_Hook = addLogHook([this](LogLevel level, std::string_view message) {
            m_Text += logLevelName(level);
            m_Text += ": ";
            m_Text += message;
            m_Text += '\n';
        });
    }
    ~LogCapture() {
        removeLogHook(m_Hook);
        setLogToTerminal(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& text() const { return m_Text; }
    bool contains(std::string_view part) const { return m_Text.find(part) != std::string::npos; }

  private:
    int m_Hook = 0;
    std::string m_Text;
};

}  // namespace Braxo::Testing
