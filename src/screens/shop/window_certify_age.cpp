/*
 * Runs the age windows' buttons and hands one verdict to the callback given to Open. A bracket tap
 * asks the shop model and waits for its report, while the other buttons set a verdict themselves;
 * all of them end in close, which calls Result through Return. m_result therefore has to be set
 * before close.
 */
#include "screens/shop/window_certify_age.h"

namespace Braxo::View {

void mbWindow_CertifyAge::describe(Type<mbWindow_CertifyAge>& type) {
    type.field("Mode", &mbWindow_CertifyAge::Mode);
    type.method("OnClickClass", &mbWindow_CertifyAge::OnClickClass);
    type.method("OnClickClose", &mbWindow_CertifyAge::OnClickClose);
    type.method("OnClickOkYouth", &mbWindow_CertifyAge::OnClickOkYouth);
    type.method("OnClickCancelYouth", &mbWindow_CertifyAge::OnClickCancelYouth);
}

void mbWindow_CertifyAge::onStart() {
    Init();
}

void mbWindow_CertifyAge::Open(std::function<void(eResult)> callback) {
    cbResult = std::move(callback);
    m_result = eResult::Cancel;
    m_Closing = false;
    ++m_Opening;
    gameObject().setActive(true);
}

void mbWindow_CertifyAge::OnClickClass(int _age) {
    // Without a callback nobody would receive the verdict, and a window already closing has its
    // verdict settled, so both taps are dropped.
    if (!cbResult || m_Closing) return;
    Ref<mbWindow_CertifyAge> self(this);
    uint32_t opening = m_Opening;
    // A report that comes after the player closed the window belongs to no verdict any more.
    auto report = [self, opening](cShopManager::eAgeCheck res) {
        auto* window = self.get();
        if (!window || window->m_Opening != opening || window->m_Closing) return;
        window->SetResult(res);
    };
    startRoutine(cShopManager::checkAge(static_cast<eOldType>(_age), report, TargetCost));
}

void mbWindow_CertifyAge::SetResult(cShopManager::eAgeCheck res) {
    switch (res) {
        case cShopManager::eAgeCheck::Youth:
            m_result = eResult::Youth;
            break;
        case cShopManager::eAgeCheck::Over:
            m_result = eResult::Over;
            break;
        case cShopManager::eAgeCheck::Accept:
            m_result = eResult::Accept;
            break;
        // Other answers leave m_result as it was, which is Cancel after Open.
        default:
            break;
    }
    close();
}

void mbWindow_CertifyAge::close() {
    // A second tap during closing must not report twice. Raising m_Opening also outdates a check
    // still running, even after onEnable has cleared m_Closing.
    if (m_Closing) return;
    m_Closing = true;
    ++m_Opening;
    Ref<mbWindow_CertifyAge> self(this);
    Return([self] {
        if (auto* window = self.get()) window->Result();
    });
}

void mbWindow_CertifyAge::Result() {
    if (cbResult) cbResult(m_result);
}

void mbWindow_CertifyAge::OnClickClose() {
    m_result = eResult::Cancel;
    close();
}

void mbWindow_CertifyAge::OnClickOkYouth() {
    m_result = eResult::Accept;
    close();
}

void mbWindow_CertifyAge::OnClickCancelYouth() {
    m_result = eResult::Cancel;
    close();
}

}  // namespace Braxo::View
