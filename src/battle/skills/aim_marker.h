// The aiming marker of the skills that keep one ahead of the unit while it is on the field (the
// bomb throw, the single meteor, lock-on and web magic, indignation): one routine keeps it, the
// same for all of them, and a use of such a skill keeps the unit busy through BusyFor of the base.
#pragma once

#include <functional>

#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/skills/player_skill_base.h"
#include "battle/skills/skill_kit.h"

namespace Braxo::Play::SkillKit {

// Keeps the marker of `skill` in `*cursor`. It waits for the skill's icon and for the HUD, then
// remembers which unit is on the field. Whenever that unit stands alive on the field outside a
// revive and the marker is gone, `make` makes it again (and `lost`, when given, runs first for a
// marker that went). On the marker's look (the first `Look` below it, any component with
// `_active`) it shows whether the gauge is full, writing only changes. It ends when another unit
// takes the field, or after making a marker that has no look (the marker then stays as it is).
// It runs on the skill (skill->startRoutine), which outlives it.
template <class Look>
Routine KeepMarker(mbPlayerSkillBase* skill, Ref<GameObject>* cursor, std::function<void()> make,
                   std::function<void()> lost = {}) {
    co_await until([skill] { return static_cast<bool>(skill->m_SkillIcon); });
    co_await until([] { return hud() != nullptr; });
    const int owner = playIndex();
    for (;;) {
        co_await until([owner] {
            auto* ui = hud();
            return unitHP() != 0 && !(ui && ui->isReviveAction()) && playIndex() == owner;
        });
        make();
        Ref<Look> look = first<Look>(*cursor);
        if (!look) co_return;
        bool last = look->_active;
        for (;;) {
            // A skill whose icon has gone counts as not ready; it is removed by its lifetime rule.
            const bool ready = skill->m_SkillIcon && skill->m_SkillIcon->m_Rate == 1;
            if (ready != last && look) {
                look->_active = ready;
                last = ready;
            }
            co_await nextFrame();
            if (playIndex() != owner) co_return;
            if (!*cursor) break;
        }
        co_await nextFrame();
        if (lost) lost();
    }
}

}  // namespace Braxo::Play::SkillKit
