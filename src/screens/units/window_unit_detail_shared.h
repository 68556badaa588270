// What the unit detail window's files share: the names they use unqualified and the small
// helpers that more than one of them calls. Private to the window: window_unit_detail.cpp and its
// _pages, _growth and _steps files.
#pragma once

#include "screens/units/window_unit_detail.h"

#include <algorithm>

#include "battle/party/player_information.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/window_stage_story.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/window_shop_sell.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/equip_list.h"
#include "screens/units/grade_up_info.h"
#include "screens/units/item_icon.h"
#include "screens/units/over_limit_info.h"
#include "screens/units/party_skill_icon.h"
#include "screens/units/rarity_up_panels.h"
#include "screens/units/skill_util.h"
#include "screens/units/sprite_list.h"
#include "screens/units/switch_unit_detail.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/unit_param_bar.h"
#include "screens/units/unit_skill_texts.h"
#include "screens/units/window_slot_compose.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"
#include "server/records/stage_play_records.h"
#include "server/records/unit_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cNetworkListenerManager;
using Network::cUnitData;
using Sys::cVoice;
using Sys::eVoiceKind;

namespace UnitDetailShared {

// The null check covers an unset reference, not a bad index: callers that pick a label from a
// list, as SetDisplaySkillAndShotDetail does with m_ConfirmTxt, compare the index with the list's
// size before they call.
inline void put(const Ref<Text>& text, const std::string& value) {
    // An empty value is written like any other, so passing one replaces the old text instead of
    // keeping it.
    if (auto* t = text.get()) t->setText(value);
}

// Hands out a reference, not a copy, so a reply stored through it, such as the user info, reaches
// whoever reads the instance next. Its unitList can be null and is tested before use.
inline Sys::cGlobalValue& session() {
    return Sys::cGlobalValue::instance();
}

// Logging is all it does: each failure handler still has to close the loading cover, give back the
// back key and show a dialog where one is due.
inline void logError(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

// ClassChangeFadeOut hides the page's parts with it and showPageAgain brings the same three back.
// An unset part is skipped, so the others still switch. The fade-out's last loop reads the main
// part's active flag to notice that the page has returned.
inline void show(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

}  // namespace UnitDetailShared

}  // namespace Braxo::View
