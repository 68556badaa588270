// One transfer of a named file from the content server: a bundle, the bundle manifest "Android"
// or the version list "version". Its routine runs on the persistent game manager, fails after 60
// seconds without progress, and hands every failure to the manager's one retry alert.
//
//   auto www = cWWW::Create("mstagedata", true, [](cWWW& done) { use(done.assetBundle()); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "engine/reflect/object.h"
#include "engine/scene/routine.h"

namespace Braxo {
class HttpTransfer;
class LoadedBundle;
class Texture;
}  // namespace Braxo

namespace Braxo::Sys {

class cWWW final : public iRetryDownload, public std::enable_shared_from_this<cWWW> {
  public:
    using dCallback = std::function<void(cWWW&)>;

    static constexpr float PROGRESS_DELTA = 0.01f;
    static constexpr float TIME_MAX = 60.0f;  // seconds without progress before a transfer fails

    // Starts the download at once. `isBundle` says that the file must open as a bundle: one that
    // does not is a failed download, offered for a retry like a broken transfer.
    // `onGiveUp`, when given, lets the player give the transfer up once it has failed (`giveUp`).
    static std::shared_ptr<cWWW> Create(std::string name, bool useCache, dCallback onSuccess = {},
                                        bool isBundle = true, dCallback onGiveUp = {});
    ~cWWW() override;

    static std::string DefaultUrl();
    // The base address, the MD5 of the name and "?" with the cache version in ten digits, when
    // content is downloaded; the packaged copy's path otherwise.
    static std::string GetUrl(std::string_view name, std::string_view url, uint32_t ver);
    // Whether the bundle cache holds the file at the version the version list gives it.
    static bool IsVersionCached(std::string_view name);
    static std::string Encode(std::string_view name);
    static int getVersion(std::string_view name);
    static std::string AddAppVer(std::string name) { return name; }
    static void Init() {}
    // The platform folder of packaged content: "Android/", as the game runs as the Android client.
    static std::string getPlatformPath();

    // Disposes the request and downloads again with a fresh timer.
    void retry() override;
    // A transfer whose owner can take it out of its way may be given up: it is disposed and the
    // owner told, once.
    bool canGiveUp() const override { return static_cast<bool>(m_onGiveUp); }
    void giveUp() override;
    void Dispose();
    // Ends a transfer whose content its user cannot take (a manifest bundle without a manifest):
    // logged and offered for a retry, as a broken transfer is.
    void Fail(std::string_view reason);

    const std::string& name() const { return m_name; }
    bool isDone() const { return m_isDone; }
    bool isTimeOut() const { return m_isTimeOut; }
    uint32_t version() const { return m_ver; }
    std::string url() const;
    float progress() const;
    std::string error() const;
    std::span<const uint8_t> bytes() const;
    // The received file opened as a bundle (none for other files and after Dispose).
    Ref<LoadedBundle> assetBundle() const { return m_bundle; }
    // The received bytes read as a PNG picture; none when they are not one.
    std::shared_ptr<Texture> texture() const;

    const dCallback& onSuccess() const { return m_onSuccess; }
    const dCallback& onError() const { return m_onError; }

  private:
    cWWW(std::string name, bool useCache, dCallback success, bool isBundle);
    void start();
    bool genWWW();
    bool openBundle(std::string& reason);
    void reportFailure();
    static Routine downloadSeq(std::shared_ptr<cWWW> self, int run);

    dCallback m_onSuccess;
    dCallback m_onError;  // nothing in the game sets one: failures go to the retry alert
    dCallback m_onGiveUp;
    std::string m_name;
    std::string m_url;
    bool m_useCache = false;
    bool m_isBundle = true;
    bool m_isDone = false;
    bool m_isTimeOut = false;
    bool m_isGivenUp = false;
    // The received file did not open: a retry fetches it afresh instead of from the bundle cache,
    // which may hold the damaged copy.
    bool m_bypassCache = false;
    uint32_t m_ver = 0;
    int m_run = 0;  // counts starts, so that a routine of an earlier start gives up
    std::string m_failure;
    std::shared_ptr<HttpTransfer> m_www;
    Ref<LoadedBundle> m_bundle;
    RoutineHandle m_routine;
};

}  // namespace Braxo::Sys
