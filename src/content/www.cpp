/*
 * Runs one file transfer from request to callback, with a retry or a give-up after a failure.
 * Create builds the object and start() launches downloadSeq, which gets its request from genWWW,
 * polls it frame by frame, opens the bundle if one is expected and then calls the success
 * callback. A failed run ends in reportFailure, with its text taken from error(). The counter
 * m_run ties a routine to its start, so that a routine left over from before a retry leaves
 * without touching the new request.
 */
#include "content/www.h"

#include <stdexcept>

#include "content/download_host.h"
#include "content/version.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/md5.h"
#include "core/platform.h"
#include "engine/assets/asset_store.h"
#include "engine/base/format.h"
#include "engine/net/bundle_cache.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace Braxo::Sys {

namespace {

constexpr std::string_view kTimeOutText = "TimeOut!";

constexpr std::string_view kStreamingAssets = "StreamingAssets";

}  // namespace

// start() calls shared_from_this, which needs a shared_ptr that already owns the object, so the
// work cannot be done in the constructor. The give-up callback is set before the start, because
// the routine may report a failure once it runs.
std::shared_ptr<cWWW> cWWW::Create(std::string name, bool useCache, dCallback success, bool isBundle,
                                   dCallback onGiveUp) {
    std::shared_ptr<cWWW> www(new cWWW(std::move(name), useCache, std::move(success), isBundle));
    www->m_onGiveUp = std::move(onGiveUp);
    www->start();
    return www;
}

cWWW::cWWW(std::string name, bool useCache, dCallback success, bool isBundle)
    : m_onSuccess(std::move(success)),
      m_name(std::move(name)),
      m_url(DefaultUrl()),
      m_useCache(useCache),
      m_isBundle(isBundle),
      m_ver(cGameConfig::ASSETBUNDLE_CACHE_VERSION) {}

cWWW::~cWWW() {
    Dispose();
}

std::string cWWW::DefaultUrl() {
    return cGameConfig::GetDataServerUrl();
}

// A download address for version 7 ends in "?0000000007", so a new version gives the same name a
// new address.
std::string cWWW::GetUrl(std::string_view name, std::string_view url, uint32_t ver) {
    if (cDebugSetting::assetBundleFrom() == eAssetBundleFrom::DOWNLOAD)
        return format("{0}{1}?{2:0000000000}", url, cMd5::get(name), ver);
    // Content packaged with the application, read by its path as the Android client reads it.
    return std::string(kStreamingAssets) + "/" + getPlatformPath() + std::string(name);
}

std::string cWWW::getPlatformPath() {
    return "Android/";
}

bool cWWW::IsVersionCached(std::string_view name) {
    if (!Platform::installed() || !Platform::bundleCache()) return false;
    auto version = static_cast<uint32_t>(cVersion::GetVersion(name));
    return Platform::bundleCache()->isCached(GetUrl(name, DefaultUrl(), version), version);
}

std::string cWWW::Encode(std::string_view name) {
    return cMd5::get(name);
}

int cWWW::getVersion(std::string_view name) {
    return cVersion::GetVersion(name);
}

void cWWW::start() {
    ++m_run;
    m_routine = downloadHost().startRoutine(downloadSeq(shared_from_this(), m_run));
}

void cWWW::retry() {
    // Given up, it is out of its owner's hands: a retry offered meanwhile must not bring it back.
    if (m_isGivenUp) return;
    if (m_bundle) m_bundle->unload(true);
    Dispose();
    m_isDone = false;
    start();
}

void cWWW::giveUp() {
    if (m_isGivenUp || !m_onGiveUp) return;
    m_isGivenUp = true;
    if (m_bundle) m_bundle->unload(true);
    Dispose();
    m_isDone = false;
    cDebug::Log("[cWWW] given up (" + m_name + ")");
    auto owner = std::move(m_onGiveUp);
    m_onGiveUp = nullptr;
    owner(*this);
}

// Stops the routine before dropping the request it reads. The bundle handle is only let go here,
// which is why retry and giveUp unload the bundle first. m_isDone and m_isTimeOut keep their
// values.
void cWWW::Dispose() {
    m_routine.stop();
    if (m_www) m_www->cancel();
    m_www.reset();
    m_failure.clear();
    m_bundle = {};
}

std::string cWWW::url() const {
    return m_www ? m_www->url() : std::string();
}

float cWWW::progress() const {
    return m_www ? m_www->progress() : 0.0f;
}

std::string cWWW::error() const {
    // The time-out comes first: downloadSeq cancels the request as it sets the flag, and the text
    // must not depend on what a cancelled request reports.
    if (m_isTimeOut) return std::string(kTimeOutText);
    if (!m_failure.empty()) return m_failure;
    return m_www ? m_www->error() : std::string();
}

std::span<const uint8_t> cWWW::bytes() const {
    if (!m_www) return {};
    const std::string& body = m_www->body();
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

std::shared_ptr<Texture> cWWW::texture() const {
    std::string reason;
    auto data = bytes();
    return data.empty() ? nullptr : Texture::fromPng(data, reason);
}

bool cWWW::genWWW() {
    std::string address = GetUrl(m_name, m_url, m_ver);
    cDebug::LogFormat("genWWW : {0} ({1}, ver {2})", address, m_name, m_ver);
    try {
        HttpClient& http = Platform::http();
        const std::shared_ptr<BundleCache>& cache = Platform::bundleCache();
        if (m_useCache && !m_bypassCache && address.starts_with("http://") && cache)
            m_www = http.fetchCached(address, m_ver, cache);
        else
            m_www = http.send(HttpRequest::get(address));
    } catch (const std::exception& e) {
        m_failure = e.what();
        return false;
    }
    return m_www != nullptr;
}

bool cWWW::openBundle(std::string& reason) {
    if (!AssetStore::exists()) {
        reason = "no asset store";
        return false;
    }
    // The bundle keeps its bytes while it is open, so the transfer lets go of its own copy.
    std::vector<uint8_t> bytes;
    {
        const std::string body = m_www->takeBody();
        bytes.assign(body.begin(), body.end());
    }
    m_bundle = AssetStore::current().open(std::move(bytes), reason);
    return static_cast<bool>(m_bundle);
}

void cWWW::reportFailure() {
    cDebug::LogErrorFormat("[cWWW-err]{0}/tm:{1}({2})", error(), m_isTimeOut, m_name);
    if (m_onError)
        m_onError(*this);
    else
        mbGameManager::OpenWWWError(shared_from_this());
}

void cWWW::Fail(std::string_view reason) {
    // An empty reason is given a text, because error() and the last check in downloadSeq both read
    // an empty m_failure as no failure.
    m_failure = reason.empty() ? std::string("unusable content") : std::string(reason);
    m_isDone = false;
    if (m_bundle) m_bundle->unload(true);
    m_bundle = {};
    reportFailure();
}

// A request that cannot even be made fails like a broken transfer, so that its user is not left
// waiting on a download that will never end.
Routine cWWW::downloadSeq(std::shared_ptr<cWWW> self, int run) {
    self->m_isTimeOut = false;
    self->m_failure.clear();
    if (!self->genWWW()) {
        self->reportFailure();
        co_return;
    }
    float timer = TIME_MAX;
    float progress = 0;
    while (!self->m_www->done()) {
        cDebug::LogFormat("remain : {0}[s]", timer);
        timer -= gameTime().unscaledDeltaTime();
        float p = self->m_www->progress();
        // The mark moves only with a reset, so slow gains add up: from a mark of 0.10, reaching
        // 0.105 changes nothing, while 0.112 restarts the 60 seconds and becomes the new mark.
        if (p > progress + PROGRESS_DELTA) {
            progress = p;
            timer = TIME_MAX;
        }
        if (timer <= 0) {
            self->m_isTimeOut = true;
            self->m_www->cancel();
            break;
        }
        co_await nextFrame();
        // During the wait a retry may have raised m_run, or Dispose may have dropped the request.
        // Going on would act for the newer run or read a null m_www.
        if (self->m_run != run || !self->m_www) co_return;
    }
    cDebug::Log("cWWW Finish");
    if (!self->m_isTimeOut && self->m_www->error().empty() && self->m_isBundle) {
        std::string reason;
        if (!self->openBundle(reason)) {
            self->m_failure = "not a bundle: " + reason;
            self->m_bypassCache = true;
        }
    }
    if (!self->error().empty()) {
        self->reportFailure();
        co_return;
    }
    if (self->m_onSuccess) self->m_onSuccess(*self);
    // The callback may have called Fail or led to a retry; the transfer counts as done only if
    // neither happened.
    if (self->m_run == run && self->m_failure.empty()) self->m_isDone = true;
}

}  // namespace Braxo::Sys
