/*
 * Passes the HUD's component types to registerType in one place, so that a single call to
 * registerHudTypes covers them all. A component without a line here is not registered by this
 * call, so a new HUD component needs both its include and its own line in the function.
 */
#include "battle/hud/types.h"

#include "battle/hud/boss_hp.h"
#include "battle/hud/text_animator.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_blink_text.h"
#include "battle/hud/ui_bomb_icon.h"
#include "battle/hud/ui_combo.h"
#include "battle/hud/ui_continue.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_player_select.h"
#include "battle/hud/ui_radial.h"
#include "battle/hud/ui_result.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/hud/ui_sprites.h"
#include "battle/hud/ui_status_icon.h"
#include "battle/hud/ui_text.h"

namespace Braxo::Play {

void registerHudTypes() {
    registerType<mbUIMan>();
    registerType<mbBossHp>();
    registerType<mbTextAnimator>();
    registerType<mbUIBar>();
    registerType<mbUIBlinkText>();
    registerType<mbUIBombIcon>();
    registerType<mbUICombo>();
    registerType<mbUIContinue>();
    registerType<mbUIResult>();
    registerType<mbUISkillIcon>();
    registerType<mbUIPlayerSelect>();
    registerType<mbUIRadial>();
    registerType<mbUIRadialBar>();
    registerType<mbUISprites>();
    registerType<mbUIStatusIcon>();
    registerType<mbUIText>();
}

}  // namespace Braxo::Play
