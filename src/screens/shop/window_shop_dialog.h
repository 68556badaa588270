// A small notice of the shops: one of two fixed texts with their titles, closed by its button. The
// opener waits for it to close.
#pragma once

#include "framework/window_base.h"

namespace Braxo {
class Text;
}

namespace Braxo::View {

class mbWindow_ShopDialog final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_ShopDialog, mbWindow_Base)
  public:
    enum class eMode { None = 0, Notification01 = 1, Notification02 = 2 };
    static constexpr const char* WINDOW_DLG = "ShopDialog2";

    // Authored.
    Ref<Text> TitleText;
    Ref<Text> DialgText;

    eMode m_Mode = eMode::None;
    static inline bool m_IsOver = false;

    // Opens the notice over `parent` and runs it until it is closed; with `forcefront` it is drawn
    // above everything else of the view.
    static Routine ExecuteDialog(Ref<mbWindow_Base> parent, eMode mode, bool forcefront);
    Routine Execute(eMode mode);
    void OnClickClose() { m_IsOver = true; }
    void InitUI();

    void onStart() override;
    static void describe(Type<mbWindow_ShopDialog>& type);
};

}  // namespace Braxo::View
