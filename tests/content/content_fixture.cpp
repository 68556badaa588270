/*
 * Runs an HTTP content server and an engine frame loop in one process, so that tests download
 * bundles over a real connection. serve() packs entries into a bundle and records its dependencies
 * and size, and publish() rebuilds the manifest and the version list from those records. Requests
 * are answered off the test's thread, so the server's tables are shared under one mutex. The
 * client side moves when a test calls frame() or frameUntil().
 */
#include "content_fixture.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <set>
#include <thread>

#include "bake/version_list_writer.h"
#include "content/content_types.h"
#include "content/localization.h"
#include "content/resources.h"
#include "content/version.h"
#include "core/local_value.h"
#include "core/platform.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/version_list.h"
#include "engine/base/md5.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/net/bundle_cache.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"

namespace Braxo::Testing {

using namespace std::chrono_literals;

// Serves /ZarvokAssetBundle-live/Android/<md5 of the name> from its own thread.
class ContentServer {
  public:
    // The route is set before the thread starts, and the system picks a free port, so runs side by
    // side don't collide. The loop at the end holds the constructor until the server is running,
    // so base() can be used at once.
    ContentServer() {
        m_Server.Get(R"(/ZarvokAssetBundle-live/Android/([0-9a-f]{32}))",
                     [this](const httplib::Request& request, httplib::Response& response) {
                         std::string hash = request.matches[1];
                         {
                             // The count goes up before the wait, so a stalled request already
                             // shows in requests(). Waiting releases the mutex, which lets put(),
                             // stall() and other requests go on meanwhile.
                             std::unique_lock lock(m_Mutex);
                             ++m_Requests[hash];
                             // A stalled file answers nothing until the test lets it go.
                             m_Released.wait(lock, [&] { return !m_Stalled.contains(hash) || m_Stopping; });
                         }
                         std::lock_guard lock(m_Mutex);
                         // The file is looked up after the wait, so what was put or removed during
                         // a stall decides the answer.
                         auto it = m_Files.find(hash);
                         if (it == m_Files.end()) {
                             response.status = 404;
                             return;
                         }
                         response.set_content(it->second, "application/octet-stream");
                     });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(1ms);
    }
    // A handler may still be waiting on a stalled file. Setting the flag and waking it comes
    // before stop() and join(), which would otherwise wait for a request that can't end.
    ~ContentServer() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Released.notify_all();
        m_Server.stop();
        m_Thread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
    void put(const std::string& name, std::string bytes) {
        std::lock_guard lock(m_Mutex);
        m_Files[md5Hex(name)] = std::move(bytes);
    }
    void remove(const std::string& name) {
        std::lock_guard lock(m_Mutex);
        m_Files.erase(md5Hex(name));
    }
    void stall(const std::string& name, bool on) {
        {
            std::lock_guard lock(m_Mutex);
            if (on)
                m_Stalled.insert(md5Hex(name));
            else
                m_Stalled.erase(md5Hex(name));
        }
        // Waking the waiters is harmless when a stall is set, since each checks its own hash again
        // and goes back to waiting.
        m_Released.notify_all();
    }
    int requests(const std::string& name) const {
        std::lock_guard lock(m_Mutex);
        auto it = m_Requests.find(md5Hex(name));
        return it == m_Requests.end() ? 0 : it->second;
    }

  private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    // Guards the three tables and m_Stopping; mutable so that the const requests() can lock it.
    mutable std::mutex m_Mutex;
    // Keyed by the md5 of the name, like the two tables below, because the hash is what a
    // request's path carries.
    std::map<std::string, std::string> m_Files;
    std::map<std::string, int> m_Requests;
    std::set<std::string> m_Stalled;
    std::condition_variable m_Released;
    bool m_Stopping = false;
};

namespace {

std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

// The order matters: the server must be up before its address goes into the settings, and the
// services must be installed before cLocalValue reads its start values. The services hold plain
// pointers to objects that the fixture owns, apart from the shared cache.
ContentTest::ContentTest() {
    m_Engine = std::make_unique<Engine>();
    registerRenderTypes();
    registerContentTypes();
    m_Store = std::make_unique<AssetStore>();
    m_Prefs = std::make_unique<Prefs>(m_Folder / "prefs.json");
    m_Server = std::make_unique<ContentServer>();
    m_Settings = std::make_unique<Settings>();
    m_Settings->set("content_server", m_Server->base());
    // The game server's settings as a player's file has them: a download alert speaks of the
    // settings when they could not reach the servers.
    m_Settings->set("game_server", m_Server->base());
    m_Settings->set("protocol_key", "0123456789abcdef");
    m_Http = std::make_unique<HttpClient>();
    m_Alerts = std::make_unique<Alerts>();
    m_Alerts->hold(true);
    m_Cache = std::make_shared<BundleCache>(m_Folder / "cache");
    Sys::PlatformServices services;
    services.prefs = m_Prefs.get();
    services.settings = m_Settings.get();
    services.http = m_Http.get();
    services.alerts = m_Alerts.get();
    services.bundleCache = m_Cache;
    services.dataFolder = m_Folder.path();
    Sys::Platform::install(services);
    // A fresh device: the tutorial mask that the game caches at its start comes from this store.
    Sys::cLocalValue::Init();
    m_Engine->addSystem(FrameStage::Input, [this] { m_Alerts->poll(); });
    m_Engine->addSystem(FrameStage::Transfers, [this] { m_Http->poll(); });
    // The game manager steps the registry once a frame; here the frame loop does.
    m_Engine->addSystem(FrameStage::Animation, [] { Sys::cResources::Update(); });
}

// The registry and the version state go first, while the store, transfers and services still
// exist. The engine follows, because its systems call into m_Alerts and m_Http. The installed
// services are cleared before the HTTP client they point to is destroyed.
ContentTest::~ContentTest() {
    Sys::cResources::Remove();
    Sys::cVersion::Reset();
    m_Engine.reset();
    Sys::Platform::install({});
    m_Http.reset();
    m_Store.reset();
}

// Publishes on each call, so a test that changes m_Sizes must do it after its last serve() for
// that name and then call publish() itself.
void ContentTest::serve(const std::string& name, const std::vector<Entry>& entries,
                        const std::vector<std::string>& dependencies) {
    std::vector<Bake::BundleItem> items;
    for (const Entry& e : entries) items.push_back({e.path, e.kind, bytesOf(e.bytes), true});
    std::string file = text(Bake::writeBundle(name, dependencies, std::move(items)));
    m_Dependencies[name] = dependencies;
    // The size has to be read before the next line moves the bytes away.
    m_Sizes[name] = static_cast<int32_t>(file.size());
    m_Server->put(name, std::move(file));
    publish();
}

// Leaves the dependency and size records alone, so broken bytes can stand behind a valid record. A
// later publish() overwrites anything put under "Android" or "version".
void ContentTest::serveRaw(const std::string& name, std::string bytes) {
    m_Server->put(name, std::move(bytes));
}

// The records stay, so the manifest and version list still name the bundle while a request for it
// gets a 404.
void ContentTest::forget(const std::string& name) {
    m_Server->remove(name);
}

// Builds the manifest by hand, without escaping names. A bundle stage that needs mstagedata
// becomes {"name":"stage","hash":"","dependencies":["mstagedata"],"all":["mstagedata"]}. Both
// lists hold what serve() was given; indirect dependencies are not worked out.
void ContentTest::publish() {
    std::string manifest = R"({"bundles":[)";
    bool first = true;
    for (const auto& [name, dependencies] : m_Dependencies) {
        std::string list;
        for (const std::string& d : dependencies) list += (list.empty() ? "\"" : ",\"") + d + "\"";
        manifest += std::string(first ? "" : ",") + R"({"name":")" + name +
                    R"(","hash":"","dependencies":[)" + list + R"(],"all":[)" + list + "]}";
        first = false;
    }
    manifest += "]}";
    std::vector<Bake::BundleItem> items{{"bundlemanifest", AssetKind::Manifest, bytesOf(manifest), true}};
    m_Server->put("Android", text(Bake::writeBundle("Android", {}, std::move(items))));
    std::vector<VersionRecord> records;
    // Sizes come from m_Sizes and not from the stored bytes, which lets a test publish weights of
    // its own.
    for (const auto& [name, size] : m_Sizes) records.push_back({name, 1, size, 0});
    m_Server->put("version", text(Bake::writeVersionList(records)));
}

void ContentTest::stall(const std::string& name, bool on) {
    m_Server->stall(name, on);
}

int ContentTest::requests(const std::string& name) const {
    return m_Server->requests(name);
}

void ContentTest::frame() {
    m_Engine->step();
    // Gives the server's threads time to answer; without it a loop could use up its frames before
    // a reply arrives.
    m_Http->wait(2);
}

// Checks before each frame and once more after the last, so a condition already true costs no
// frame and one met in the final frame still counts.
bool ContentTest::frameUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

std::string ContentTest::picture(int width, int height) {
    Image image(width, height);
    for (auto& byte : image.pixels) byte = 0xff;
    return text(encodePng(image));
}

// Each sprite covers the whole texture: sheet("t", 4, 2, {"a"}) gives one sprite a at 0,0 with w 4
// and h 2.
std::string ContentTest::sheet(const std::string& texture, int width, int height,
                               const std::vector<std::string>& sprites) {
    std::string out = R"({"texture":")" + texture + R"(","width":)" + std::to_string(width) +
                      R"(,"height":)" + std::to_string(height) + R"(,"sprites":[)";
    for (size_t i = 0; i < sprites.size(); ++i)
        out += std::string(i ? "," : "") + R"({"name":")" + sprites[i] + R"(","x":0,"y":0,"w":)" +
               std::to_string(width) + R"(,"h":)" + std::to_string(height) + "}";
    return out + "]}";
}

}  // namespace Braxo::Testing
