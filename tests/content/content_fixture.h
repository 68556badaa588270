// A content server on a loopback port serving bundles written by the bake's own writer, and a
// game frame loop (engine, asset store, transfers, preference store) to download them through.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "engine/log_capture.h"
#include "engine/scratch_folder.h"

namespace Braxo {
class Alerts;
class AssetStore;
class BundleCache;
class Engine;
class HttpClient;
class Prefs;
class Settings;
}  // namespace Braxo

namespace Braxo::Testing {

class ContentServer;

// A bundle's entries, for tests to write in a line.
struct Entry {
    std::string path;
    AssetKind kind = AssetKind::Raw;
    std::string bytes;
};

class ContentTest : public ::testing::Test {
  protected:
    ContentTest();
    ~ContentTest() override;

    // Serves a bundle, the manifest of everything served so far and the version list.
    void serve(const std::string& name, const std::vector<Entry>& entries,
               const std::vector<std::string>& dependencies = {});
    // Serves raw bytes under a logical name ("Android", "version", a broken bundle).
    void serveRaw(const std::string& name, std::string bytes);
    void forget(const std::string& name);
    // Writes the manifest bundle and the version list of what is served now.
    void publish();
    int requests(const std::string& name) const;
    // A stalled file's request gets no answer until it is let go.
    void stall(const std::string& name, bool on);

    // One game frame, waiting briefly for the network.
    void frame();
    // Frames until the condition holds; false after `limit` frames.
    bool frameUntil(const std::function<bool()>& done, int limit = 600);

    // A small PNG picture of the given size.
    static std::string picture(int width, int height);
    static std::string sheet(const std::string& texture, int width, int height,
                             const std::vector<std::string>& sprites);

    LogCapture m_Log;
    ScratchFolder m_Folder;
    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<AssetStore> m_Store;
    std::unique_ptr<Prefs> m_Prefs;
    std::unique_ptr<Settings> m_Settings;
    std::unique_ptr<HttpClient> m_Http;
    // Held: an alert waits until the test answers it.
    std::unique_ptr<Alerts> m_Alerts;
    std::shared_ptr<BundleCache> m_Cache;
    std::unique_ptr<ContentServer> m_Server;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::map<std::string, int32_t> m_Sizes;
};

}  // namespace Braxo::Testing
