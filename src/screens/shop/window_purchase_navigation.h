// Small windows of the gem purchase: a passive confirmation panel for spending gems, whose owner
// writes its texts and binds its buttons, and a chain of windows that only move between their
// templates with the interface sounds: coin purchase, gem shortage, gem purchase (with the age
// confirmation and the terms beside it). None of them buys anything or asks the server.
#pragma once

#include <cstdint>
#include <string>

#include "framework/window_base.h"

namespace Braxo {
class Text;
}

namespace Braxo::View {

class mbWindow_ConfirmGem final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ConfirmGem, mbWindow_Base)
  public:
    Ref<Text> m_text;      // authored: the confirmation text
    Ref<Text> m_gemCount;  // authored: the gem figure

    void setText(const std::string& text);
    void setGemCount(int64_t count);
    void GemCountText(const std::string& text);
    // Writes nothing: the owner shows the cost in the confirmation text.
    void SetTextGem(int64_t gemNumber) { static_cast<void>(gemNumber); }

    static void describe(Type<mbWindow_ConfirmGem>& type);
};

class mbWindow_PurchaseCoin final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_PurchaseCoin, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_PURCHASE_COIN = "PurchaseCoin";
    static constexpr const char* WINDOW_CONFIRM = "GemShortage";
    static constexpr const char* WINDOW_PURCHASE_ANNOUNCE = "PurchaseAnnounce";

    void OnClick_Back();
    void OnClick_Close();
    void OnClick_Purchase();

    void onStart() override;
    static void describe(Type<mbWindow_PurchaseCoin>& type);
};

class mbWindow_GemShortage final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GemShortage, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_PURCHASE_GEM = "PurchaseGem";

    Ref<GameObject> m_NextBackWin;

    void SetNextBackWin(const Ref<GameObject>& window) { m_NextBackWin = window; }
    void OnClick_Purchase();
    void OnClick_Cancel();

    void onStart() override;
    static void describe(Type<mbWindow_GemShortage>& type);
};

class mbWindow_PurchaseGem final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_PurchaseGem, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_PURCHASE_GEM = "PurchaseGem";
    static constexpr const char* WINDOW_TERMS = "Terms";
    static constexpr const char* WINDOW_CONFIRM_AGE = "ConfirmAge";

    void OnClick_Cancel();
    void OnClick_InputBirthday();
    void OnClick_PurchaseNum();
    void OnClick_Register();
    void OnClick_Terms();
    void OnClick_Close();

    void onStart() override;
    static void describe(Type<mbWindow_PurchaseGem>& type);
};

}  // namespace Braxo::View
