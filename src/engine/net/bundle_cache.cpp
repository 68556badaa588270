/*
 * Keeps each bundle in a file named by the SHA-256 digest of its key, a dot and its version.
 * Lookups go straight to that one name, so another version is a miss; store writes the new file
 * first and then removes the key's other versions. No index is kept: the folder is the whole
 * state.
 */
#include "engine/net/bundle_cache.h"

#include <openssl/evp.h>

#include <system_error>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Braxo {
namespace {

// Keys are addresses of any length and alphabet; their digest makes a safe, short file name.
std::string digestOf(std::string_view key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(key.data(), key.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: a byte of 0x3F becomes 3f.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

std::filesystem::path BundleCache::entryFile(std::string_view key, std::uint32_t version) const {
    return m_Folder / (digestOf(key) + "." + std::to_string(version));
}

bool BundleCache::isCached(std::string_view key, std::uint32_t version) const {
    // With the error code, a missing folder or an unreadable entry answers false instead of
    // throwing.
    std::error_code code;
    return std::filesystem::is_regular_file(entryFile(key, version), code);
}

std::optional<std::string> BundleCache::load(std::string_view key, std::uint32_t version) const {
    return readWholeFile(entryFile(key, version));
}

bool BundleCache::store(std::string_view key, std::uint32_t version, std::string_view bytes) {
    auto file = entryFile(key, version);
    std::string error;
    if (!writeFileAtomically(file, bytes, &error)) {
        logWarning("A bundle could not be cached: " + error);
        return false;
    }
    // Older versions of the same key are of no more use.
    std::error_code code;
    std::string prefix = digestOf(key) + ".";
    // Runs after the write has succeeded, so a failed store leaves the older version in place.
    // Files that cannot be removed do not fail the call.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder, code)) {
        auto name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != file) std::filesystem::remove(entry.path(), code);
    }
    return true;
}

bool BundleCache::clear() {
    std::error_code code;
    // Removes the folder itself too; one that does not exist counts as cleared.
    std::filesystem::remove_all(m_Folder, code);
    if (code) {
        logWarning("The bundle cache " + m_Folder.string() + " could not be cleared: " + code.message());
        return false;
    }
    return true;
}

}  // namespace Braxo
