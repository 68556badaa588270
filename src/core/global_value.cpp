/*
 * Keeps one shared object of run-time values, built by the first instance() call and dropped by
 * Release. The next instance() call builds another with new random numbers and a new user record,
 * so references taken before Release must not be used after it.
 */
#include "core/global_value.h"

#include "core/local_value.h"
#include "engine/base/random.h"
#include "server/user_records.h"

namespace Braxo::Sys {

std::unique_ptr<cGlobalValue> cGlobalValue::s_inst;
std::unique_ptr<cGlobalValue> cGlobalValue::w_inst;

cGlobalValue::cGlobalValue() : m_userInfo(std::make_shared<Network::cUserInfo>()) {
    htmlNum = static_cast<int>(Random::shared().nextBits());
    versionNum = static_cast<int>(Random::shared().nextBits());
}

cGlobalValue::~cGlobalValue() = default;

cGlobalValue& cGlobalValue::instance() {
    if (!s_inst) s_inst = std::make_unique<cGlobalValue>();
    return *s_inst;
}

void cGlobalValue::Release() {
    s_inst.reset();
    w_inst.reset();
}

bool cGlobalValue::exists() {
    return s_inst != nullptr;
}

// A negative code is ignored and the earlier one stays.
void cGlobalValue::setLaunchError(int v) {
    if (v >= 0) m_launchError = v;
}

void cGlobalValue::setUserInfo(std::shared_ptr<Network::cUserInfo> info) {
    m_userInfo = std::move(info);
    m_gemoffset = 0;
}

int64_t cGlobalValue::userId() const {
    return m_userInfo ? m_userInfo->user_id : 0;
}

// Without a record that has a nonzero user id, neither the record nor the device store changes.
void cGlobalValue::setTutorialState(int64_t v) {
    if (!m_userInfo || m_userInfo->user_id == 0) return;
    m_userInfo->tutorial_state.flag = v;
    cLocalValue::setTutorialState(v);
}

void cGlobalValue::setPlayChapter(int v) {
    m_playChapter = v;
}

void cGlobalValue::setPlayOrder(int v) {
    m_playOrder = v;
}

}  // namespace Braxo::Sys
