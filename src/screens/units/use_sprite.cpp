/*
 * Fills the confirmation panel for using one sprite on a unit, in one of three layouts.
 * SetExpCompose, SetSkillCompose and SetSlotCompose each write their own texts and then call
 * SetCommonDisplay, which keeps a copy of the sprite's data, fills the shared item panel and turns
 * on the layout's object. The experience and skill paths first work out the levels gained and the
 * fractions before and after, then hand these to bars. GetSpriteId and GetCoin read the kept copy,
 * so they return 0 until one of the three has run.
 */
#include "screens/units/use_sprite.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/units/item_info.h"
#include "screens/units/unit_detail_common.h"
#include "server/global_value.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"

namespace Braxo::UI {

using GM::cLocalize;

namespace {

std::string spriteNameOf(int64_t id) {
    return cLocalize::Get(format("SpriteName_{0:D4}", id));
}

// Share of the current level already earned: with exp 150 between 100 and 200 it is 0.5. When next
// is not above current, as may be at a last level, it returns 1 and avoids the division by zero.
// The result is not clamped, so exp is expected to lie between the two bounds.
float fractionOf(int64_t exp, int64_t current, int64_t next) {
    return next > current ? static_cast<float>(exp - current) / static_cast<float>(next - current) : 1.0f;
}

}  // namespace

void mbUI_UseSprite::describe(Type<mbUI_UseSprite>& type) {
    type.link("m_TitleText", &mbUI_UseSprite::m_TitleText);
    type.link("m_ConfirmText", &mbUI_UseSprite::m_ConfirmText);
    type.link("m_ComposeCoinText", &mbUI_UseSprite::m_ComposeCoinText);
    type.link("m_SpriteInfo", &mbUI_UseSprite::m_SpriteInfo);
    type.field("m_DisplayType", &mbUI_UseSprite::m_DisplayType);
    type.field("m_MaxUnitLvText", &mbUI_UseSprite::m_MaxUnitLvText);
    type.link("m_BeforeUnitLvText", &mbUI_UseSprite::m_BeforeUnitLvText);
    type.link("m_AfterUnitLvText", &mbUI_UseSprite::m_AfterUnitLvText);
    type.link("m_AddUnitLvText", &mbUI_UseSprite::m_AddUnitLvText);
    type.link("m_AddRateUnitLvText", &mbUI_UseSprite::m_AddRateUnitLvText);
    type.link("m_LvUpText", &mbUI_UseSprite::m_LvUpText);
    type.field("m_GaugesImg", &mbUI_UseSprite::m_GaugesImg);
    type.link("m_CoinText", &mbUI_UseSprite::m_CoinText);
    type.link("m_AfterCountText", &mbUI_UseSprite::m_AfterCountText);
    type.link("m_BeforeSkillLvText", &mbUI_UseSprite::m_BeforeSkillLvText);
    type.link("m_AfterSkillLvText", &mbUI_UseSprite::m_AfterSkillLvText);
    type.field("m_MaxSkillLvText", &mbUI_UseSprite::m_MaxSkillLvText);
    type.link("m_AddSkillLvText", &mbUI_UseSprite::m_AddSkillLvText);
    type.link("m_AddRateSkillLvText", &mbUI_UseSprite::m_AddRateSkillLvText);
    type.link("m_ASkillText", &mbUI_UseSprite::m_ASkillText);
    type.link("m_PartySkillText", &mbUI_UseSprite::m_PartySkillText);
    type.link("m_ASkillIcon", &mbUI_UseSprite::m_ASkillIcon);
    type.link("m_ASkillIconBg", &mbUI_UseSprite::m_ASkillIconBg);
}

void mbUI_UseSprite::SetText(const Ref<Text>& text, const std::string& content) {
    if (auto* t = text.get()) t->setText(content);
}

int64_t mbUI_UseSprite::GetSpriteId() const {
    return m_Info ? m_Info->sprite_id : 0;
}

int64_t mbUI_UseSprite::GetCoin() const {
    return m_Info ? m_Info->coin : 0;
}

void mbUI_UseSprite::SetCommonDisplay(const Network::cExpSpriteInfo& info, int displayType) {
    // A copy is kept because the getters are called later, when the caller's reference may no
    // longer be valid.
    m_Info = std::make_shared<Network::cExpSpriteInfo>(info);
    SetText(m_ComposeCoinText, format("{0}", info.coin));
    if (auto* panel = m_SpriteInfo.get()) {
        Network::cItemInfo item;
        item.item_category = GM::eItemCategory::Sprite;
        item.item_count = static_cast<int32_t>(info.has_count);
        item.item_id = info.sprite_id;
        panel->SetItemData(item, nullptr, 1);
        panel->SetText(cLocalize::Get(format("SpriteDescription_{0:D4}", info.sprite_id)));
    }
    // The value passed as displayType is an index into m_DisplayType: 0 for experience, 1 for
    // skill, 2 for slot. One entry at most is left on, and an index past the end turns them all
    // off.
    for (size_t i = 0; i < m_DisplayType.size(); ++i)
        if (auto* d = m_DisplayType[i].get()) d->setActive(static_cast<int>(i) == displayType);
}

// Pictures 0 and 1 are filled to the fraction before, picture 2 to the fraction after. Picture 1
// is also switched on or off, since after a level gain the old fraction and the new one belong to
// different levels. With full set, picture 2 is filled completely whatever the value of after.
// Missing pictures are skipped.
void mbUI_UseSprite::bars(float before, float after, bool markerShown, bool full) {
    for (size_t i = 0; i < m_GaugesImg.size() && i < 3; ++i) {
        Picture* bar = m_GaugesImg[i].get();
        if (!bar) continue;
        if (i < 2) bar->setFillAmount(before);
        if (i == 1) bar->gameObject().setActive(markerShown);
        if (i == 2) bar->setFillAmount(full ? 1.0f : after);
    }
}

void mbUI_UseSprite::SetExpCompose(const Network::cUnitData& unit, const Network::cExpSpriteInfo& info,
                                   const std::vector<Network::cUnitExpInfo>& unitExpInfo) {
    SetText(m_TitleText, cLocalize::Get("UnitDetail_SpriteExpComposeText"));
    SetText(m_ConfirmText,
            format(cLocalize::Get("UnitDetail_ConfirmExpComposeText"), spriteNameOf(info.sprite_id), 1));
    // One sprite is used per confirmation, which is also the 1 passed to the confirm text.
    SetText(m_AfterCountText, format("{0}", info.has_count - 1));
    for (const auto& text : m_MaxUnitLvText) SetText(text, format("/{0}", unit.max_level));
    SetText(m_BeforeUnitLvText, format("{0}", unit.level));
    const int64_t e = info.getExp(unit.element);
    // The search stops at the table's last level, which experience past the table fills.
    const cLevelTable table(&unitExpInfo);
    const cLevelTable::Landing landing = table.Land(unit.level, unit.exp + e);
    const int n = landing.gained;
    SetText(m_AfterUnitLvText, format("{0}", unit.level + n));
    if (auto* up = m_LvUpText.get()) up->setActive(n >= 1);
    const float c = landing.fraction;
    const float d = fractionOf(unit.exp, unit.current_level_exp, unit.next_level_exp);
    // The gain is counted in whole levels plus the difference of the fractions. Two levels gained,
    // going from 0.5 to 0.25, give 2 + 0.25 - 0.5 = 1.75, shown as +175%. The cast drops the
    // decimals.
    SetText(m_AddRateUnitLvText, format("+{0}%", static_cast<int>((static_cast<float>(n) + c - d) * 100)));
    // The marker stays when no level is gained, and also when the single level gained reaches the
    // maximum, because the after bar is then drawn full.
    bars(d, c, n == 0 || (n == 1 && unit.level + 1 >= unit.max_level), unit.level + n >= unit.max_level);
    SetText(m_CoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    SetCommonDisplay(info, 0);
}

void mbUI_UseSprite::SetSkillCompose(const Network::cUnitData& unit, const Network::cExpSpriteInfo& info,
                                     const std::vector<Network::cUnitExpInfo>& unitExpInfo) {
    SetText(m_TitleText, cLocalize::Get("UnitDetail_SpriteSkillComposeText"));
    SetText(m_ConfirmText,
            format(cLocalize::Get("UnitDetail_ConfirmSkillComposeText"), spriteNameOf(info.sprite_id), 1));
    const int64_t e = info.getExp(unit.element);
    const cLevelTable table(&unitExpInfo);
    const int level = static_cast<int>(unit.skill_level);
    // Counts the levels gained one at a time, reading table.at(level) as the total needed to leave
    // that level. At level 2 with at(2) = 300, at(3) = 600 and a total of 450, the first test
    // passes and the second fails, so n is 1.
    int n = 0;
    while (table.holds(level + n) && unit.skill_exp + e >= table.at(level + n)) ++n;
    const int k = level + n;
    // Width of the level reached, in the same example 600 - 300 = 300, so c becomes (450 - 300) /
    // 300 = 0.5. When the table has no entry for k, the width of the level before stands in for
    // it.
    const int64_t span = table.holds(k) ? table.at(k) - table.at(k - 1) : table.at(k - 1) - table.at(k - 2);
    const float c =
        span > 0 ? static_cast<float>(unit.skill_exp + e - table.at(k - 1)) / static_cast<float>(span) : 1.0f;
    const float d = fractionOf(unit.skill_exp, unit.current_skill_level_exp, unit.next_skill_level_exp);
    SetText(m_BeforeSkillLvText, format("{0}", unit.skill_level));
    SetText(m_AfterSkillLvText, format("{0}", k));
    for (const auto& text : m_MaxSkillLvText) SetText(text, format("/{0}", 5));
    SetText(m_ASkillText, cLocalize::Get(format("ActionSkillName_{0:D4}",
                                                static_cast<int64_t>(unit.action_skill.skill_id))));
    // A special spec takes the place of the passive skill's name. Without one, the name comes from
    // the second entry of the skill list, or from id 0 when the list has fewer than two.
    if (unit.spec != GM::eSpecialSpec::None)
        SetText(m_PartySkillText,
                cLocalize::Get(format("SpecialSpecName_{0:D4}", static_cast<int64_t>(unit.spec))));
    else
        SetText(m_PartySkillText, cLocalize::Get(format("PassiveSkillName_{0:D4}_{1:D2}",
                                                        unit.skill.size() > 1 ? unit.skill[1].skill : 0, 1)));
    SetText(m_AddRateSkillLvText, format("+{0}%", static_cast<int>((static_cast<float>(n) + c - d) * 100)));
    SetText(m_AddSkillLvText, format("+{0}", n));
    bars(d, c, n == 0 || (n == 1 && n + unit.skill_level >= unit.max_skill_level),
         n + unit.skill_level >= unit.max_skill_level);
    SetText(m_CoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    SetText(m_AfterCountText, format("{0}", info.has_count - 1));
    if (auto* icon = m_ASkillIcon.get()) {
        // The icon follows the first entry of the skill list, while the name above uses
        // action_skill.
        const int skill = unit.skill.empty() ? 0 : unit.skill.front().skill;
        icon->setMaterial(Common::cActionSkillIcon::GetMaterial(skill));
        icon->setSprite(Common::cActionSkillIcon::GetSprite(skill));
    }
    if (auto* bg = m_ASkillIconBg.get()) {
        bg->setMaterial(Common::cActionSkillIcon::GetBgMaterial(unit.element));
        bg->setSprite(Common::cActionSkillIcon::GetBgSprite(unit.element));
    }
    if (auto* up = m_LvUpText.get()) up->setActive(n > 0);
    SetCommonDisplay(info, 1);
}

// The unit, the slot list and the maximum are not used: this layout shows the sprite, its cost and
// the counts.
void mbUI_UseSprite::SetSlotCompose(const Network::cUnitData&, const Network::cExpSpriteInfo& info,
                                    const std::vector<Network::cSlotInfo>&, int64_t) {
    SetText(m_TitleText, cLocalize::Get("UnitDetail_SpriteSlotComposeText"));
    SetText(m_ConfirmText,
            format(cLocalize::Get("UnitDetail_ConfirmSlotComposeText"), spriteNameOf(info.sprite_id), 1));
    SetText(m_CoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    SetText(m_AfterCountText, format("{0}", info.has_count - 1));
    SetCommonDisplay(info, 2);
}

}  // namespace Braxo::UI
