// A mistake in the asset sources: where it is and what is wrong. The bake stops on the first.
#pragma once

#include <stdexcept>
#include <string>

namespace Braxo::Bake {

class SourceError : public std::runtime_error {
  public:
    // `file` is relative to the assets folder; a line of 0 means the file as a whole.
    SourceError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message),
          m_file(std::move(file)),
          m_line(line) {}

    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

  private:
    std::string m_file;
    int m_line;
};

}  // namespace Braxo::Bake
