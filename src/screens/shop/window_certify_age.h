// The age bracket asked before a real-money purchase, and the verdict: accepted without limit,
// allowed within the bracket's remaining limit, over that limit, or cancelled. One component serves
// the three windows "CertifyAge" (choose a bracket), "CertifyYouth" (confirm within a young
// player's limit) and "CertifyOver" (the limit is used up); the shop model works out the limit.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/window_base.h"
#include "screens/shop/shop_manager.h"

namespace Braxo::View {

class mbWindow_CertifyAge final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_CertifyAge, mbWindow_Base)
  public:
    enum class eResult { None = 0, Cancel = 1, Accept = 2, Youth = 3, Over = 4 };
    enum class eMode { Age = 0, Youth = 1, Over = 2 };

    eMode Mode = eMode::Age;  // authored: the template's role
    std::function<void(eResult)> cbResult;
    eResult m_result = eResult::Cancel;
    // The price the bracket's remaining limit must cover; the caller sets it before opening.
    static inline int32_t TargetCost = 0;

    void Open(std::function<void(eResult)> callback);
    void OnClickClass(int _age);
    void SetResult(cShopManager::eAgeCheck res);
    void Result();
    void OnClickClose();
    void OnClickOkYouth();
    void OnClickCancelYouth();

    void onStart() override;
    // A window shown again (windows are kept and reused by name) can be closed again.
    void onEnable() override { m_Closing = false; }
    static void describe(Type<mbWindow_CertifyAge>& type);

  private:
    void close();
    // Bumped by every open and close, so that a report meant for an earlier opening is known.
    uint32_t m_Opening = 0;
    bool m_Closing = false;
};

BRAXO_ENUM(mbWindow_CertifyAge::eMode, Age, Youth, Over)

}  // namespace Braxo::View
