/*
 * Registers the components of the screen framework in one call and then gives the kinds of a view
 * transition their second, Japanese names. registerFrameworkTypes has to run before a component is
 * created by name, because creation and the class schema learn of these types through it.
 */
#include "framework/types.h"

#include "engine/reflect/enum.h"
#include "framework/back_button_manager.h"
#include "framework/bg_scroll.h"
#include "framework/common_dialog.h"
#include "framework/generic_shortcut.h"
#include "framework/grid_scroll_control.h"
#include "framework/item_simple_info.h"
#include "framework/loading.h"
#include "framework/model_layer.h"
#include "framework/retry_server_access.h"
#include "framework/scroll_helpers.h"
#include "framework/small_widgets.h"
#include "framework/swipe_scroller.h"
#include "framework/text_controller.h"
#include "framework/unit_material_controller.h"
#include "framework/view_base.h"
#include "framework/view_controller.h"
#include "framework/view_debug.h"
#include "framework/view_direction.h"
#include "framework/window_base.h"
#include "framework/window_controller.h"

namespace Braxo::View {

// A new framework component needs its own line here to be found by name through this function.
// mbView_Base comes ahead of mbView_Banner and mbView_SelectStageBase, which derive from it.
void registerFrameworkTypes() {
    registerType<mbViewDirection>();
    registerType<mbViewDirectionActivater>();
    registerType<mbViewDirectionEffectInterlock>();
    registerType<mbUI_UnitMaterialController>();
    registerType<mbViewController>();
    registerType<mbView_Debug>();
    registerType<mbView_Base>();
    registerType<mbView_Banner>();
    registerType<mbView_SelectStageBase>();
    registerType<mbWindowController>();
    registerType<mbWindow_Base>();
    registerType<mbWindow_CommonDialog>();
    registerType<mbWindow_Loading>();
    registerType<mbWindow_NowLoading>();
    registerType<mbWindow_Fade>();
    registerType<mbWindow_RetryServerAccess>();
    registerType<Sys::mbBackButtonManager>();
    registerType<mbGenericShortcut>();
    registerType<UI::mbUI_GenericShortcutEntry>();
    registerType<mbUI_ScrollRectHorizontalDirection>();
    registerType<mbGridScrollControl>();
    registerType<mbBgScroll>();
    registerType<mbUI_ModelLayer>();
    registerType<mbBgScroll_cross8>();
    registerType<mbBgScroll_ResultLvUpCutIn>();
    registerType<UI::mbUI_SwipeScroller>();
    registerType<UI::mbUI_ScrollArrow>();
    registerType<UI::mbUI_HorizontalCentering>();
    registerType<UI::mbUI_LongTap>();
    registerType<UI::mbUI_LongAndShortTap>();
    registerType<UI::mbUI_InterlockButtonBase>();
    registerType<UI::mbUI_InterlockButtonColor>();
    registerType<UI::mbUI_InterlockButtonVisible>();
    registerType<UI::mbUI_InterlockButtonVisibleObj>();
    registerType<UI::mbUI_ButtonChildColor>();
    registerType<UI::mbIconAnimationController>();
    registerType<UI::mbUI_WhiteOut>();
    registerType<cUI_InvisibleButtonArea>();
    registerType<mbHorizontalScrollControl>();
    registerType<mbTextController>();
    registerType<UI::mbUI_ItemSimpleInfo>();
    // Content may name the transition kinds as they were first authored.
    const EnumInfo& kinds = enumInfoOf<mbViewDirection::eDirectionType>();
    // The position in this array is the enum value that the name stands for: スケール at index 2
    // becomes another name for the kind with value 2. Inserting a name in the middle would shift
    // the later ones to other kinds.
    const char* japanese[] = {"なし", "スライド",      "スケール",      "透明",
                              "暗転", "スケール_透明", "スライド_透明", "アニメーション"};
    // The bound is the array's length written out, so the two must change together: a ninth name
    // would be left out, and with seven the loop would read past the end.
    for (int i = 0; i < 8; ++i) kinds.addAlias(japanese[i], i);
}

}  // namespace Braxo::View
