/*
 * Finds the data folder and replaces files whole: new bytes go to a temporary neighbour, are
 * flushed, and take the real name by a rename, after which the folder is flushed too. Reading
 * gives the whole content or nothing, and a damaged file can be moved to a free numbered name.
 * Write failures come back as false with a text.
 */
#include "engine/device/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Braxo {
namespace {

// Reads errno, so call it straight after the system call that failed, before a close or unlink can
// change the value.
std::string describeErrno(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::generic_category().message(errno);
}

// write may take fewer bytes than asked, so the loop drops what went out and goes on with the
// rest: of 10 bytes with 4 written, 6 remain. After EINTR the same bytes are tried again.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is durable only once the folder that holds the name is flushed too.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path dataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative path here.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "braxo";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the user's password entry gives the home folder; the temporary
    // folder is the last resort.
    if (!home || !*home) {
        if (const passwd* entry = ::getpwuid(::getuid())) home = entry->pw_dir;
    }
    std::filesystem::path base = home && *home ? home : std::filesystem::temp_directory_path().c_str();
    return base / ".local" / "share" / "braxo";
}

std::filesystem::path temporaryFileFor(const std::filesystem::path& path) {
    auto temporary = path;
    // Appended to the full name, so the file stays in the same folder, where a rename can replace
    // the target in one step.
    temporary += ".tmp";
    return temporary;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    std::error_code code;
    auto folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, code);
        if (code) return fail("cannot create " + folder.string() + ": " + code.message());
    }
    auto temporary = temporaryFileFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail(describeErrno("cannot create", temporary));
    // The flush must succeed before the rename, or the new name could point at data that never
    // reached the disk.
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string problem = written ? "" : describeErrno("cannot write", temporary);
    // close can report a write error late. An earlier problem keeps its own text, as it names the
    // first cause.
    if (::close(fd) != 0 && written) {
        written = false;
        problem = describeErrno("cannot write", temporary);
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        problem = describeErrno("cannot replace", path);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(problem);
    }
    syncFolder(folder);
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::filesystem::path setAsideDamaged(const std::filesystem::path& path) {
    std::error_code code;
    // Numbers 1 to 999 are tried; when all are taken the result is empty and the file stays where
    // it is.
    for (int n = 1; n < 1000; ++n) {
        auto copy = path;
        copy += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(copy, code)) continue;
        std::filesystem::rename(path, copy, code);
        return code ? std::filesystem::path() : copy;
    }
    return {};
}

}  // namespace Braxo
