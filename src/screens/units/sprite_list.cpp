/*
 * Runs the list from which growth materials are picked, in four modes: experience, skill, slot and
 * rune. The active m_DisplayType object tells the mode, and the four fill methods each store their
 * own record and clear the other three, since later steps test those pointers. A chosen row sets
 * m_SelectItemId, Add then opens the count view or sets the OK button, and the dropdown handlers
 * write counts and, for sprites, start the gauge preview. The choice is read back through lookups
 * by that id. Rows are matched to record entries by index, so both must keep the same order.
 */
#include "screens/units/sprite_list.h"

#include <algorithm>
#include <cstdlib>

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/item_simple_info.h"
#include "screens/screen_kit.h"
#include "screens/units/compose_item_info.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "server/global_value.h"
#include "server/records/growth_records.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::UI {

using GM::cLocalize;
using GM::eElement;
using Network::cExpSpriteInfo;

namespace {

// Places in m_DisplayType, also used as the composeType argument of the methods that read the
// choice back.
constexpr int kExp = 0, kSkill = 1, kSlot = 2, kRune = 3;

float levelFraction(int64_t exp, int64_t current, int64_t next) {
    // A level without a span above it counts as full, which also avoids dividing by zero.
    // Otherwise experience 150 between 100 and 300 gives 0.25, held within 0 and 1.
    if (next <= current) return 1;
    return std::clamp(static_cast<float>(exp - current) / static_cast<float>(next - current), 0.0f, 1.0f);
}

using ScreenKit::setText;
using ScreenKit::show;

bool hasBit(int64_t flag, int64_t bit) {
    // The bounds keep the shift defined and away from the sign bit; a number outside 0 to 62
    // counts as not set.
    return bit >= 0 && bit < 63 && ((flag >> bit) & 1) != 0;
}

std::string spriteName(int64_t id) {
    return cLocalize::Get(format("SpriteName_{0:D4}", id));
}

std::string itemName(int64_t id) {
    return cLocalize::Get(format("ConsumeItemName_{0:D4}", id));
}

// The count text of a rune image: the text below it whose object name reads "Count" from its
// sixth character on.
Text* countTextOf(Picture* image) {
    if (!image) return nullptr;
    for (const Ref<Text>& text : image->gameObject().getComponentsInChildren<Text>(true)) {
        const std::string& name = text->gameObject().name();
        // The length test comes first because substr throws when the start lies past the end of
        // the name.
        if (name.size() > 5 && name.substr(5) == "Count") return text.get();
    }
    return nullptr;
}

void emptyTexts(Picture* image) {
    if (!image) return;
    for (const Ref<Text>& text : image->gameObject().getComponentsInChildren<Text>(true)) text->setText("");
}

}  // namespace

void mbUI_SpriteList::describe(Type<mbUI_SpriteList>& type) {
    type.field("m_GageTime", &mbUI_SpriteList::m_GageTime);
    type.field("m_ShowSpriteCount", &mbUI_SpriteList::m_ShowSpriteCount);
    type.field("m_ShowElementTab", &mbUI_SpriteList::m_ShowElementTab);
    type.link("m_ItemBtnBase", &mbUI_SpriteList::m_ItemBtnBase);
    type.link("m_ItemBtnParent", &mbUI_SpriteList::m_ItemBtnParent);
    type.link("m_TicketListScroll", &mbUI_SpriteList::m_TicketListScroll);
    type.link("m_OkBtn", &mbUI_SpriteList::m_OkBtn);
    type.field("m_DisplayType", &mbUI_SpriteList::m_DisplayType);
    type.link("m_TitleText", &mbUI_SpriteList::m_TitleText);
    type.link("m_SpriteComposeGauges", &mbUI_SpriteList::m_SpriteComposeGauges);
    type.field("m_AddValueText", &mbUI_SpriteList::m_AddValueText);
    type.link("m_BeforeLvText", &mbUI_SpriteList::m_BeforeLvText);
    type.link("m_MaxLvText", &mbUI_SpriteList::m_MaxLvText);
    type.field("m_ElementTabObjs", &mbUI_SpriteList::m_ElementTabObjs);
    type.link("m_ASkillText", &mbUI_SpriteList::m_ASkillText);
    type.link("m_PartySkillText", &mbUI_SpriteList::m_PartySkillText);
    type.field("m_SlotsImg", &mbUI_SpriteList::m_SlotsImg);
    type.link("m_Filter", &mbUI_SpriteList::m_Filter);
    type.link("m_SourceRuneImg", &mbUI_SpriteList::m_SourceRuneImg);
    type.link("m_ResultRuneImg", &mbUI_SpriteList::m_ResultRuneImg);
    type.link("m_ComposeCoinText", &mbUI_SpriteList::m_ComposeCoinText);
    type.link("m_MyCoinText", &mbUI_SpriteList::m_MyCoinText);
    type.link("m_SelectCountObject", &mbUI_SpriteList::m_SelectCountObject);
    type.link("m_DropMenu", &mbUI_SpriteList::m_DropMenu);
    type.link("m_SpriteIconImg", &mbUI_SpriteList::m_SpriteIconImg);
    type.link("m_SpriteBgImg", &mbUI_SpriteList::m_SpriteBgImg);
    type.link("m_SpriteName", &mbUI_SpriteList::m_SpriteName);
    type.link("m_ComposeBeforeCountText", &mbUI_SpriteList::m_ComposeBeforeCountText);
    type.link("m_ComposeAeforeCountText", &mbUI_SpriteList::m_ComposeAeforeCountText);
    type.link("m_DescriptionText", &mbUI_SpriteList::m_DescriptionText);
    type.link("m_ComposeBaseNameText", &mbUI_SpriteList::m_ComposeBaseNameText);
    type.link("m_ComposeBaseCountText", &mbUI_SpriteList::m_ComposeBaseCountText);
    type.link("m_MyRuneListParent", &mbUI_SpriteList::m_MyRuneListParent);
    type.link("m_MyRuneItemBase", &mbUI_SpriteList::m_MyRuneItemBase);
    type.method("OnClick_Element", &mbUI_SpriteList::OnClick_Element);
    type.method("OnClick_Dropdown", &mbUI_SpriteList::OnClick_Dropdown);
    type.method("OnClick_DropdownRuneCompose", &mbUI_SpriteList::OnClick_DropdownRuneCompose);
    type.method("OnClick_CloseSelectCountWindow", &mbUI_SpriteList::OnClick_CloseSelectCountWindow);
    type.method("OnClick_CloseRuneSelectCountWindow", &mbUI_SpriteList::OnClick_CloseRuneSelectCountWindow);
}

void mbUI_SpriteList::onStart() {
    // The template is hidden at the start, which is why newRow activates each copy itself.
    if (auto* base = m_ItemBtnBase.get()) base->setActive(false);
}

bool mbUI_SpriteList::displayed(int index) const {
    if (index < 0 || index >= static_cast<int>(m_DisplayType.size())) return false;
    const GameObject* object = m_DisplayType[static_cast<size_t>(index)].get();
    // The object's own flag is read, so the mode is still known while a parent is hidden.
    return object && object->activeSelf();
}

// ---------------------------------------------------------------- common

void mbUI_SpriteList::SetComposeItemInfo(mbUI_ComposeItemInfo* row) {
    // A null row means that nothing is chosen: the id becomes -1 and the OK button is switched
    // off.
    m_SelectComposeItemInfo = Ref<mbUI_ComposeItemInfo>(row);
    m_SelectItemId = row ? row->GetItemId() : -1;
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(row != nullptr);
}

void mbUI_SpriteList::commonSettings(int rows, int fits) {
    // Drops the selection, so a fill that wants to return to the last tab must read m_SelectItemId
    // before it calls this.
    m_SelectComposeItemInfo = {};
    m_SelectItemId = -1;
    if (auto* scroll = m_TicketListScroll.get()) {
        // Scrolling is allowed only when the rows do not all fit: with room for 4, 5 rows scroll
        // and 4 do not.
        scroll->setVertical(rows > fits);
        scroll->setVerticalNormalizedPosition(1);
    }
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(false);
}

void mbUI_SpriteList::InitPluralCompose() {
    setText(m_ComposeCoinText, "0");
    // The tabs are shown through the parent of the first one; OpenSelectCount hides that parent,
    // and this brings it back.
    if (displayed(kExp) && !m_ElementTabObjs.empty() && m_ElementTabObjs.front())
        if (Transform* parent = m_ElementTabObjs.front()->transform().parent())
            parent->gameObject().setActive(true);
    if (auto* scroll = m_TicketListScroll.get()) scroll->gameObject().setActive(true);
    show(m_SelectCountObject, false);
}

void mbUI_SpriteList::InitDropdown() {
    m_DropMenuNumber = 0;
    m_SelectItemId = -1;
}

void mbUI_SpriteList::ClearSpriteList() {
    // m_SelectItemId is left as it is, since SetExpCompose and SetRuneCompose read it after this
    // call to find the tab to reopen.
    for (auto& row : m_Rows)
        if (row) destroy(Ref<GameObject>(&row->gameObject()));
    m_Rows.clear();
    m_SelectComposeItemInfo = {};
}

void mbUI_SpriteList::ClearRuneCompose() {
    ClearSpriteList();
    // The strip's slots go only here: SetMyRuneList makes them when there are none and reuses them
    // otherwise, so a different rune table needs this call first to get a strip of the right
    // length.
    for (auto& slot : m_StripSlots)
        if (slot) destroy(Ref<GameObject>(&slot->gameObject()));
    m_StripSlots.clear();
    m_SelectItemId = -1;
    m_DropMenuNumber = 0;
}

void mbUI_SpriteList::ActiveFilter(bool isOn) {
    show(m_Filter, isOn);
}

std::vector<Ref<mbUI_ComposeItemInfo>> mbUI_SpriteList::rows() const {
    return m_Rows;
}

Ref<mbUI_ComposeItemInfo> mbUI_SpriteList::newRow() {
    // An empty result means that the template or the list parent is missing, or that the copy has
    // no row component; callers have to test for it.
    if (!m_ItemBtnBase || !m_ItemBtnParent) return {};
    Ref<GameObject> clone = instantiate(*m_ItemBtnBase, &m_ItemBtnParent->transform());
    clone->setActive(true);
    auto row = clone->getComponent<mbUI_ComposeItemInfo>();
    if (row) {
        row->Init();
        // Rows are appended in the order made, and UpdateSlotInfo, UpdateUseLimitTime and the
        // experience tabs find the row of entry i at index i.
        m_Rows.push_back(row);
    }
    return row;
}

void mbUI_SpriteList::drawTabs(int elem, bool byShowList) {
    const size_t lists = m_ExpSpriteComposeInfo ? m_ExpSpriteComposeInfo->exp_sprite_list.size() : 0;
    for (size_t i = 0; i < m_ElementTabObjs.size(); ++i) {
        // Tab i stands for element i + 1, so list 0 has no tab. In experience mode 4 lists show
        // tabs 0 to 2; in rune mode the flags of m_ShowElementTab decide instead.
        GameObject* tab = m_ElementTabObjs[i].get();
        if (!tab) continue;
        const bool shown =
            byShowList ? i + 1 < m_ShowElementTab.size() && m_ShowElementTab[i + 1] != 0 : i + 1 < lists;
        tab->setActive(shown);
        if (auto button = tab->getComponentInChildren<Button>(true))
            if (auto image = button->gameObject().getComponent<Picture>())
                Common::cIconManager::GetElementTabBg(image.get(), static_cast<int>(i) + 1 == elem
                                                                       ? static_cast<eElement>(i + 1)
                                                                       : eElement::None);
    }
}

void mbUI_SpriteList::startTutorial(GM::eTutorialType type) {
    if (gameObject().activeInHierarchy()) startRoutine(tutorial(type));
}

Routine mbUI_SpriteList::tutorial(GM::eTutorialType type) {
    co_await Story::mbUI_Tutorial::CoCreate(type, 1.0f, "", -1, false);
}

// ---------------------------------------------------------------- experience

void mbUI_SpriteList::SetExpCompose(std::shared_ptr<Network::cUnitData> unit,
                                    std::shared_ptr<Network::cExpSpriteComposeInfo> info, bool isGauge) {
    if (!info || !unit) return;
    ClearSpriteList();
    m_Unit = std::move(unit);
    m_ExpSpriteComposeInfo = std::move(info);
    // Only one record stays set, as OnClick_Dropdown and OnClick_CloseSelectCountWindow tell
    // experience from skill by these pointers.
    m_SkillComposeInfo = nullptr;
    m_SlotComposeInfo = nullptr;
    m_RuneComposeInfo = nullptr;
    // A copy of the level table, which the preview and SetEndGaugeInfo work from after this call.
    m_UnitExpInfo = std::make_shared<std::vector<Network::cUnitExpInfo>>(m_ExpSpriteComposeInfo->exp_info);
    const Network::cUnitData& u = *m_Unit;
    if (auto* gauge = m_SpriteComposeGauges.get()) {
        gauge->SetMaxLevel(u.max_level);
        gauge->setGauge("", u.level, levelFraction(u.exp, u.current_level_exp, u.next_level_exp), true);
        gauge->setRestExp(u.next_level_exp - u.exp);
    }
    // The level is written on every fill: after a compose the refresh brings the level reached, and
    // the bar above already shows that level's fraction.
    setText(m_BeforeLvText, format("{0}", u.level));
    if (isGauge) {
        setText(m_MaxLvText, format("/{0}", u.max_level));
        for (const auto& text : m_AddValueText) setText(text, "");
    }
    m_Gauge = m_SpriteComposeGauges;
    const auto& lists = m_ExpSpriteComposeInfo->exp_sprite_list;
    if (lists.empty()) return;
    auto owns = [&](int e) {
        if (e < 0 || e >= static_cast<int>(lists.size())) return false;
        for (const auto& sprite : lists[static_cast<size_t>(e)].element_sprite_list)
            if (sprite.has_count > 0) return true;
        return false;
    };
    int elem = 0;
    // With nothing chosen before, the unit's own element opens if a sprite of it is held, else the
    // first held one of 1, 2 and 3, else 1. For a unit of element 4 with nothing held for 4 or 1
    // but something for 2, tab 2 opens.
    if (m_SelectItemId < 1) {
        elem = 1;
        if (owns(static_cast<int>(u.element)))
            elem = static_cast<int>(u.element);
        else
            for (int e : {1, 2, 3})
                if (owns(e)) {
                    elem = e;
                    break;
                }
    } else {
        // With an earlier choice, the tab of that sprite opens again; the outer test ends the
        // search at the first list that has it.
        for (size_t e = 1; e < lists.size() && elem == 0; ++e)
            for (const auto& sprite : lists[e].element_sprite_list)
                if (sprite.sprite_id == m_SelectItemId) elem = static_cast<int>(e);
    }
    m_SelectItemId = -1;
    drawTabs(elem, false);
    for (int j = 0; j < m_ShowSpriteCount; ++j) {
        // The same number of rows is made whatever the tab holds, and spare ones are hidden, so
        // OnClick_Element can refill them without making new ones.
        auto row = newRow();
        if (!row) break;
        if (elem >= 0 && elem < static_cast<int>(lists.size()) &&
            j < static_cast<int>(lists[static_cast<size_t>(elem)].element_sprite_list.size())) {
            const cExpSpriteInfo& sprite =
                lists[static_cast<size_t>(elem)].element_sprite_list[static_cast<size_t>(j)];
            row->SetDisplay(sprite.sprite_id, sprite.has_count, GM::eItemCategory::Sprite);
        } else {
            row->gameObject().setActive(false);
        }
        row->SetButtonBg(static_cast<eElement>(elem));
    }
    setText(m_MyCoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    InitPluralCompose();
    commonSettings(m_ShowSpriteCount, 4);
    startTutorial(GM::eTutorialType::ExpComposeFirst);
}

// ---------------------------------------------------------------- skill and slot

void mbUI_SpriteList::fillSkillRows(const std::vector<cExpSpriteInfo>& list) {
    const int rarity = m_Unit ? m_Unit->getRarity() : 0;
    for (const cExpSpriteInfo& sprite : list) {
        auto row = newRow();
        if (!row) break;
        row->SetDisplay(sprite.sprite_id, sprite.has_count, GM::eItemCategory::Sprite);
        // The plus button needs both a held sprite and the unit's rarity among the bits of the
        // flag: rarity 4 needs bit 4, value 16.
        row->IsPlusBtn(hasBit(sprite.target_rarity_flag, rarity) && sprite.has_count > 0);
        row->SetLimit(GetSpriteLimit(sprite.target_rarity_flag), sprite.target_unit, sprite.limitDate());
    }
}

void mbUI_SpriteList::SetSkillCompose(std::shared_ptr<Network::cUnitData> unit,
                                      std::shared_ptr<Network::cSkillExpSpriteComposeInfo> info,
                                      bool isGauge) {
    if (!info || !unit) return;
    m_Unit = std::move(unit);
    m_SkillComposeInfo = std::move(info);
    m_ExpSpriteComposeInfo = nullptr;
    m_SlotComposeInfo = nullptr;
    m_RuneComposeInfo = nullptr;
    m_UnitExpInfo = std::make_shared<std::vector<Network::cUnitExpInfo>>(m_SkillComposeInfo->exp_info);
    const Network::cUnitData& u = *m_Unit;
    if (auto* gauge = m_SpriteComposeGauges.get()) {
        // The skill gauge counts to 5, the same cap that is written in the text below.
        gauge->SetMaxLevel(5);
        gauge->setGauge("", static_cast<int>(u.skill_level),
                        levelFraction(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp), true);
        gauge->setRestExp(u.next_skill_level_exp - u.skill_exp);
    }
    m_Gauge = m_SpriteComposeGauges;
    setText(m_BeforeLvText, format("{0}", u.skill_level));
    if (isGauge) {
        setText(m_MaxLvText, format("/{0}", 5));
        for (const auto& text : m_AddValueText) setText(text, "");
    }
    setText(m_ASkillText,
            cLocalize::Get(format("ActionSkillName_{0:D4}", static_cast<int64_t>(u.action_skill.skill_id))));
    // A special spec takes the place of the party skill's name. Without one the second skill entry
    // gives the id and the first passive its priority, or 1 if there is none: id 62 without
    // passives reads PassiveSkillName_0062_01.
    if (u.spec != GM::eSpecialSpec::None) {
        setText(m_PartySkillText,
                cLocalize::Get(format("SpecialSpecName_{0:D4}", static_cast<int64_t>(u.spec))));
    } else {
        const int64_t party = u.skill.size() > 1 ? u.skill[1].skill : 0;
        const int64_t priority =
            u.passive_skills.empty() ? 1 : static_cast<int64_t>(u.passive_skills.front().effect_priority);
        setText(m_PartySkillText, cLocalize::Get(format("PassiveSkillName_{0:D4}_{1:D2}", party, priority)));
    }
    ClearSpriteList();
    fillSkillRows(m_SkillComposeInfo->sprite_list);
    setText(m_ComposeCoinText, "0");
    setText(m_MyCoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    commonSettings(static_cast<int>(m_SkillComposeInfo->sprite_list.size()), 3);
    InitPluralCompose();
    startTutorial(GM::eTutorialType::SkillComposeFirst);
}

void mbUI_SpriteList::SetSlotCompose(std::shared_ptr<Network::cUnitData> unit,
                                     std::shared_ptr<Network::cSlotSpriteComposeInfo> info) {
    if (!info || !unit) return;
    m_Unit = std::move(unit);
    m_SlotComposeInfo = std::move(info);
    m_ExpSpriteComposeInfo = nullptr;
    m_SkillComposeInfo = nullptr;
    m_RuneComposeInfo = nullptr;
    ClearSpriteList();
    const auto& slots = m_SlotComposeInfo->slot_info;
    for (size_t i = 0; i < m_SlotsImg.size(); ++i) {
        Picture* image = m_SlotsImg[i].get();
        if (!image) continue;
        // Images below slot_max are shown, and those that also have a slot_info entry can get an
        // accessory's icon. With a maximum of 3 and 2 entries, images 0 to 2 show and only 0 and 1
        // go on to the icon.
        image->gameObject().setActive(static_cast<int64_t>(i) < m_SlotComposeInfo->slot_max);
        if (static_cast<int64_t>(i) < m_SlotComposeInfo->slot_max && i < slots.size()) {
            if (image->transform().childCount() > 0)
                image->transform().child(0).gameObject().setActive(false);
            if (slots[i].accessory_id > 0) {
                image->setMaterial(
                    Common::cAccessoryIcon::GetMaterial(static_cast<int>(slots[i].accessory_id)));
                image->setSprite(Common::cAccessoryIcon::GetSprite(static_cast<int>(slots[i].accessory_id)));
            }
        }
    }
    setText(m_ComposeCoinText, "0");
    setText(m_MyCoinText, format("{0}", Sys::cGlobalValue::instance().coin()));
    fillSkillRows(m_SlotComposeInfo->sprite_list);
    commonSettings(static_cast<int>(m_SlotComposeInfo->sprite_list.size()), 4);
    show(m_Filter, false);
    startTutorial(GM::eTutorialType::SlotExpandFirst);
}

void mbUI_SpriteList::UpdateSlotInfo(std::shared_ptr<Network::cUnitData> unit,
                                     std::shared_ptr<Network::cSlotSpriteComposeInfo> info) {
    if (!info || !unit) return;
    m_Unit = std::move(unit);
    m_SlotComposeInfo = std::move(info);
    const int rarity = m_Unit->getRarity();
    const auto& list = m_SlotComposeInfo->sprite_list;
    // Fills the rows in place rather than making them anew; the shorter of rows and entries sets
    // the end, so entries beyond the rows are not drawn.
    for (size_t i = 0; i < m_Rows.size() && i < list.size(); ++i) {
        mbUI_ComposeItemInfo* row = m_Rows[i].get();
        if (!row) continue;
        row->Init();
        row->SetDisplay(list[i].sprite_id, list[i].has_count, GM::eItemCategory::Sprite);
        row->IsPlusBtn(hasBit(list[i].target_rarity_flag, rarity) && list[i].has_count > 0);
        row->SetLimit(GetSpriteLimit(list[i].target_rarity_flag), list[i].target_unit, list[i].limitDate());
        row->SelectOut(false);
    }
    commonSettings(static_cast<int>(list.size()), 4);
}

// ---------------------------------------------------------------- runes

int64_t mbUI_SpriteList::owned(int64_t itemId) const {
    if (!m_ItemList) return 0;
    // An item the list does not hold counts as 0, as does a missing list, so callers can compare
    // without a test.
    const Network::cItemInfo* item = m_ItemList->getItemInfo(GM::eItemCategory::ConsumerGoods, itemId);
    return item ? item->item_count : 0;
}

void mbUI_SpriteList::emptyRuneImages() {
    for (const Ref<Picture>& image : {m_SourceRuneImg, m_ResultRuneImg}) {
        Common::cIconManager::GetNotAcc(image.get(), false);
        emptyTexts(image.get());
    }
}

void mbUI_SpriteList::fillRuneRow(mbUI_ComposeItemInfo& row, const Network::cRuneComposeInfo& entry) {
    row.gameObject().setActive(true);
    row.Init();
    // The row carries the result's id, not the source's, so m_SelectItemId in rune mode is a
    // result id, which is what GetRuneComposeInfo looks for.
    row.SetDisplay(entry.result_item, owned(entry.result_item), GM::eItemCategory::ConsumerGoods);
    row.SetButtonBg(entry.element);
    // One compose must be possible: enough sources for a single result, and room for it below the
    // limit. With 3 needed and 2 held the button is off.
    row.IsPlusBtn(owned(entry.source_item) >= entry.source_count &&
                  owned(entry.result_item) < ITEM_LIMIT_COUNT);
}

void mbUI_SpriteList::SetRuneCompose(std::shared_ptr<Network::cRuneComposeList> info,
                                     std::shared_ptr<Network::cItemInfoList> itemList, bool isInit) {
    if (!info) return;
    m_RuneComposeInfo = std::move(info);
    m_ItemList = std::move(itemList);
    m_ExpSpriteComposeInfo = nullptr;
    m_SkillComposeInfo = nullptr;
    m_SlotComposeInfo = nullptr;
    ClearSpriteList();
    setText(m_TitleText, cLocalize::Get("Unit_RuneComposeTitle"));
    emptyRuneImages();
    const auto& list = m_RuneComposeInfo->compose_list;
    int elem = 1;
    // A first opening, or one without an earlier choice, starts at element 1. A refresh goes to
    // the element of the rune last chosen, or to 0, which lights no tab, if that rune is not in
    // the list.
    if (list.empty()) {
        elem = 0;
    } else if (!isInit && m_SelectItemId > 0) {
        elem = 0;
        for (const auto& entry : list)
            if (entry.result_item == m_SelectItemId) {
                elem = static_cast<int>(entry.element);
                break;
            }
    }
    m_SelectItemId = -1;
    m_RuneElement = elem;
    drawTabs(elem, true);
    SetMyRuneList(elem);
    // Index 0 stays unused so that an element is its own index; values outside 1 to 6 are skipped
    // to stay inside the array.
    int counts[7] = {};
    for (const auto& entry : list) {
        const int e = static_cast<int>(entry.element);
        if (e >= 1 && e <= 6) ++counts[e];
    }
    // The largest group sets the number of rows, so a change of tab needs no new ones. Groups of
    // 4, 4 and 3 give 4 rows.
    const int rowCount = *std::max_element(counts + 1, counts + 7);
    for (const auto& entry : list) {
        if (static_cast<int>(entry.element) != elem) continue;
        if (auto row = newRow()) fillRuneRow(*row, entry);
    }
    while (static_cast<int>(m_Rows.size()) < rowCount) {
        auto row = newRow();
        // Without this the loop would not end, as m_Rows does not grow when no row can be made.
        if (!row) break;
        row->gameObject().setActive(false);
    }
    commonSettings(rowCount, 4);
    // Rune mode shows and hides the panel around the scroll, where experience and skill switch the
    // scroll object itself.
    if (auto* scroll = m_TicketListScroll.get())
        if (Transform* panel = scroll->transform().parent()) panel->gameObject().setActive(true);
    show(m_SelectCountObject, false);
    if (gameObject().activeInHierarchy()) startTutorial(GM::eTutorialType::RuneComposeFirst);
}

void mbUI_SpriteList::SetMyRuneList(int elem) {
    if (!m_RuneComposeInfo || !m_MyRuneListParent) return;
    const auto& list = m_RuneComposeInfo->compose_list;
    // Slots are made once. The longest run of neighbours with the same element gives the number of
    // sources, and one more slot is for the last result: a longest run of 3 makes 4 slots.
    if (m_StripSlots.empty() && m_MyRuneItemBase) {
        size_t longest = 0, run = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            run = i > 0 && list[i].element == list[i - 1].element ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        for (size_t i = 0; i < longest + 1; ++i) {
            Ref<GameObject> clone = instantiate(*m_MyRuneItemBase, &m_MyRuneListParent->transform());
            if (auto slot = clone->getComponent<mbUI_ItemSimpleInfo>()) m_StripSlots.push_back(slot);
        }
    }
    // Entries of one element must stand together in the list: the search takes the first run it
    // meets and stops, so an entry further on would be left out.
    size_t first = list.size(), length = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(list[i].element) == elem) {
            first = i;
            while (i < list.size() && static_cast<int>(list[i].element) == elem) ++i, ++length;
            break;
        }
    for (size_t j = 0; j < m_StripSlots.size(); ++j) {
        mbUI_ItemSimpleInfo* slot = m_StripSlots[j].get();
        if (!slot) continue;
        // j may equal length because of the extra slot for the result. For a run of 3, slots 0 to
        // 2 show the sources and slot 3 the result of the last entry.
        const bool shown = length > 0 && j <= length;
        slot->gameObject().setActive(shown);
        if (!shown) continue;
        const int64_t id = j < length ? list[first + j].source_item : list[first + length - 1].result_item;
        const Network::cItemInfo* item =
            m_ItemList ? m_ItemList->getItemInfo(GM::eItemCategory::ConsumerGoods, id) : nullptr;
        // A rune the account does not hold still gets its slot, with a count of 0.
        if (item)
            slot->setItemParameter(*item);
        else
            slot->setItemParameter(id, 0, GM::eItemCategory::ConsumerGoods, GM::eRarity::None);
        slot->setIcon();
    }
}

// ---------------------------------------------------------------- tabs and selection

void mbUI_SpriteList::OnClick_Element(int elem) {
    if (displayed(kExp) && m_ExpSpriteComposeInfo) {
        drawTabs(elem, false);
        const auto& lists = m_ExpSpriteComposeInfo->exp_sprite_list;
        for (size_t j = 0; j < m_Rows.size() && static_cast<int>(j) < m_ShowSpriteCount; ++j) {
            mbUI_ComposeItemInfo* row = m_Rows[j].get();
            if (!row) continue;
            row->Init();
            const bool inList = elem >= 0 && elem < static_cast<int>(lists.size()) &&
                                j < lists[static_cast<size_t>(elem)].element_sprite_list.size();
            row->gameObject().setActive(inList);
            if (inList) {
                const auto& sprite = lists[static_cast<size_t>(elem)].element_sprite_list[j];
                row->SetDisplay(sprite.sprite_id, sprite.has_count, GM::eItemCategory::Sprite);
            }
            row->SetButtonBg(static_cast<eElement>(elem));
            row->SelectOut(true);
        }
    } else if (displayed(kRune) && m_RuneComposeInfo) {
        m_RuneElement = elem;
        drawTabs(elem, true);
        // next runs over the rows while the loop runs over the whole list, so the element's
        // entries fill the rows without gaps and the loop after it hides the rest.
        size_t next = 0;
        for (const auto& entry : m_RuneComposeInfo->compose_list) {
            if (static_cast<int>(entry.element) != elem || next >= m_Rows.size()) continue;
            if (auto* row = m_Rows[next++].get()) {
                fillRuneRow(*row, entry);
                row->SelectOut(true);
            }
        }
        for (; next < m_Rows.size(); ++next)
            if (m_Rows[next]) m_Rows[next]->gameObject().setActive(false);
        SetMyRuneList(elem);
    }
}

// Works for the row already chosen: the lookups here and in the count view go by m_SelectItemId,
// so SetComposeItemInfo has to come first.
void mbUI_SpriteList::Add() {
    if (displayed(kExp)) {
        OpenSelectCount(true);
    } else if (displayed(kSkill)) {
        OpenSelectCount(false);
    } else if (displayed(kSlot)) {
        // Slot mode has no count view, so the price of one sprite and the button are set here. The
        // button needs a free place: 2 slot entries against a maximum of 3 allow it, 3 against 3
        // do not.
        const cExpSpriteInfo* sprite = GetSelectSlotComposeItemInfo();
        setText(m_ComposeCoinText, format("{0}", sprite ? sprite->coin : 0));
        if (auto* ok = m_OkBtn.get())
            ok->setInteractable(m_SlotComposeInfo &&
                                static_cast<int64_t>(m_SlotComposeInfo->slot_info.size()) <
                                    m_SlotComposeInfo->slot_max);
    } else if (m_DisplayType.size() >= 4 && displayed(kRune)) {
        OpenSelectRuneCount();
    }
}

void mbUI_SpriteList::Sub() {
    if (displayed(kSlot)) {
        setText(m_ComposeCoinText, "0");
    } else if (displayed(kRune)) {
        emptyRuneImages();
    }
    // Experience and skill have nothing to take back here; their count view is left through
    // OnClick_CloseSelectCountWindow.
    if (displayed(kSlot) || displayed(kRune))
        if (auto* ok = m_OkBtn.get()) ok->setInteractable(false);
}

// ---------------------------------------------------------------- the count view

int mbUI_SpriteList::OfferedCount(int64_t hasCount, int64_t expEach, int64_t exp, int64_t maxExp) {
    // Offers a count only while the sprites before it leave the maximum unreached, so the last one
    // may overshoot but none is wasted whole. With 5 held, 100 each, 0 so far and a maximum of
    // 250, sums of 100 and 200 pass and 300 stops, which gives 3 if MAX_DROPDOWN_COUNT allows it.
    // The answer is at least 1, even with none held.
    int offered = 1;
    for (int i = 1; i <= MAX_DROPDOWN_COUNT - 1 && i < hasCount; ++i) {
        if (static_cast<int64_t>(i) * expEach + exp >= maxExp) break;
        offered = i + 1;
    }
    return offered;
}

// Counts up while the results fit under the limit and the sources suffice. With 10 sources at 3 a
// result, 2 needs 6 and 3 needs 9, but 4 needs 12, so 3 is offered if neither limit comes first.
// The answer starts at 1 without a check, which leaves the first compose to the row's plus button.
int mbUI_SpriteList::OfferedRuneCount(int64_t sources, int64_t results, int64_t sourceCount) {
    int offered = 1;
    for (int n = 2; n <= MAX_DROPDOWN_COUNT; ++n) {
        if (results + n > ITEM_LIMIT_COUNT || sources < sourceCount * n) break;
        offered = n;
    }
    return offered;
}

// Reads the count from the text of the chosen option, not from its index. No menu, an index
// outside the options, or a text that is not a positive number gives 1.
int mbUI_SpriteList::dropdownNumber() const {
    const Dropdown* menu = m_DropMenu.get();
    if (!menu) return 1;
    const auto& options = menu->options();
    const int value = menu->value();
    if (value < 0 || value >= static_cast<int>(options.size())) return 1;
    return std::max(1, std::atoi(options[static_cast<size_t>(value)].text.c_str()));
}

int mbUI_SpriteList::GetDropMenuCount(int offered) const {
    // The last count chosen is taken again, cut to what is possible now: 5 last time with 3
    // offered gives 3. The initial 0 counts as 1.
    return std::min(offered, std::max(1, m_DropMenuNumber));
}

void mbUI_SpriteList::chooseCount(int offered, bool rune) {
    const int count = GetDropMenuCount(offered);
    Dropdown* menu = m_DropMenu.get();
    // Option k stands for count k + 1. If the menu already shows the wanted count, setting it
    // would change nothing, so the handler is called directly; otherwise the change of value is
    // left to bring the handler about.
    if (!menu || count == menu->value() + 1) {
        if (rune)
            OnClick_DropdownRuneCompose();
        else
            OnClick_Dropdown();
    } else {
        menu->setValue(count - 1);
    }
}

void mbUI_SpriteList::OpenSelectCount(bool isExpSprite) {
    if (isExpSprite && !m_ElementTabObjs.empty() && m_ElementTabObjs.front())
        if (Transform* parent = m_ElementTabObjs.front()->transform().parent())
            parent->gameObject().setActive(false);
    if (auto* scroll = m_TicketListScroll.get()) scroll->gameObject().setActive(false);
    show(m_SelectCountObject, true);
    const cExpSpriteInfo* sprite =
        isExpSprite ? GetSelectExpComposeItemInfo() : GetSelectSkillComposeItemInfo();
    if (!sprite || !m_Unit) return;
    // The worth of a sprite depends on the unit's element, so it is asked for this unit before the
    // counts are worked out.
    const int64_t each = sprite->getExp(m_Unit->element);
    const int offered =
        isExpSprite ? OfferedCount(sprite->has_count, each, m_Unit->exp, m_Unit->max_level_exp)
                    : OfferedCount(sprite->has_count, each, m_Unit->skill_exp, m_Unit->max_skill_level_exp);
    if (Dropdown* menu = m_DropMenu.get()) {
        auto& options = menu->options();
        // The first option, which stands for 1, is kept; those of the last sprite go, and 2 up to
        // the offered count are added. An offer of 3 leaves three options.
        if (options.size() > 1) options.resize(1);
        std::vector<std::string> more;
        for (int i = 2; i <= offered; ++i) more.push_back(format("{0}", i));
        menu->addOptions(more);
        menu->refreshShownValue();
    }
    chooseCount(offered, false);
}

void mbUI_SpriteList::OnClick_Dropdown() {
    const bool exp = m_ExpSpriteComposeInfo != nullptr;
    const cExpSpriteInfo* sprite = exp ? GetSelectExpComposeItemInfo() : GetSelectSkillComposeItemInfo();
    if (!sprite || !m_Unit) return;
    const int count = dropdownNumber();
    m_DropMenuNumber = count;
    if (auto* icon = m_SpriteIconImg.get()) {
        icon->setMaterial(Common::cSpriteIcon::GetMaterial(static_cast<int>(sprite->sprite_id)));
        icon->setSprite(Common::cSpriteIcon::GetSprite(static_cast<int>(sprite->sprite_id)));
    }
    setText(m_SpriteName, spriteName(sprite->sprite_id));
    const int64_t cost = sprite->coin * count;
    setText(
        m_ComposeCoinText,
        format(Sys::cGlobalValue::instance().coin() < cost ? "<color=#ff4646ff>{0}</color>" : "{0}", cost));
    setText(m_ComposeBeforeCountText, format("{0}", sprite->has_count));
    setText(m_ComposeAeforeCountText, format("{0}", sprite->has_count - count));
    const int64_t total = sprite->getExp(m_Unit->element) * count;
    if (exp) {
        // The background follows the lowest element bit set in the flag, so a sprite for several
        // elements shows the first.
        for (int e = 0; e <= 6; ++e)
            if (hasBit(sprite->effect_element_flag, e)) {
                Common::cIconManager::GetElementButtonBg(m_SpriteBgImg.get(), static_cast<eElement>(e));
                break;
            }
        startRoutine(AddExpItem(total));
    } else {
        std::string usage;
        // A limit to one unit goes before a rarity limit; a rarity limit of 0 gives the text for
        // all units.
        if (sprite->target_unit >= 1)
            usage = format(cLocalize::Get("SpriteLimitUnitNameText"),
                           cLocalize::GetUnitName(static_cast<int>(sprite->target_unit)));
        else if (GetSpriteLimit(sprite->target_rarity_flag) < 1)
            usage = cLocalize::Get("SpriteLimitAllUnitText");
        else
            usage = format(cLocalize::Get("SpriteLimitText"), GetSpriteLimit(sprite->target_rarity_flag));
        // Adds a second line to the name set above; as the name is written anew on each call, the
        // lines do not pile up.
        if (auto* name = m_SpriteName.get())
            name->setText(name->text() + format("\n<color=#FFFF66FF>{0}</color>", usage));
        startRoutine(AddSkillItem(total));
    }
}

Routine mbUI_SpriteList::AddExpItem(int64_t totalExp) {
    return preview(totalExp, false);
}

Routine mbUI_SpriteList::AddSkillItem(int64_t totalExp) {
    return preview(totalExp, true);
}

// Shows what the chosen experience would do: the gauge runs from the present level and fraction to
// where the total lands. A total of 0 leads back to the present state, which is how closing the
// count view undoes a preview.
Routine mbUI_SpriteList::preview(int64_t totalExp, bool skill) {
    for (const auto& text : m_AddValueText) setText(text, "");
    m_Gauge = m_SpriteComposeGauges;
    if (!m_Unit) co_return;
    const Network::cUnitData& u = *m_Unit;
    const int level = skill ? static_cast<int>(u.skill_level) : u.level;
    const int64_t exp = skill ? u.skill_exp : u.exp;
    const float startRate =
        skill ? levelFraction(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp)
              : levelFraction(u.exp, u.current_level_exp, u.next_level_exp);
    setText(m_BeforeLvText, format("{0}", level));
    // SetEndGaugeInfo works out its end from this sum, so it lands on the total previewed last.
    m_NowExp = exp + totalExp;
    // The count stops at the table's last entry; experience past it shows that level full.
    const cLevelTable table(m_UnitExpInfo.get());
    const cLevelTable::Landing landing = table.Land(level, m_NowExp);
    m_LevelUpCount = landing.gained;
    float endRate = landing.fraction;
    // Reaching the top skill level ends the run at fraction 0, whatever the table gives.
    if (skill && landing.level == u.max_skill_level) endRate = 0;
    mbUI_UnitDetailGauge* gauge = m_Gauge.get();
    if (!gauge) co_return;
    if (gauge->IsRun()) gauge->Break();
    gauge->SetTotalExp(totalExp);
    if (m_UnitExpInfo) gauge->SetExpInfo(*m_UnitExpInfo);
    co_await nextFrame();
    // The gauge may be gone after the wait, so it is tested again; the level and fractions used
    // below are local values taken before it.
    if (!m_Gauge) co_return;
    m_Gauge->setGauge("", level, startRate, true);
    m_Gauge->runGauge("", level, startRate, landing.level, endRate, m_GageTime, true);
}

void mbUI_SpriteList::OnClick_CloseSelectCountWindow() {
    if (displayed(kExp) && !m_ElementTabObjs.empty() && m_ElementTabObjs.front())
        if (Transform* parent = m_ElementTabObjs.front()->transform().parent())
            parent->gameObject().setActive(true);
    if (auto* scroll = m_TicketListScroll.get()) scroll->gameObject().setActive(true);
    show(m_SelectCountObject, false);
    // A preview of 0 puts texts and gauge back. The skill record tells which of the unit's two
    // experience totals to use.
    startRoutine(preview(0, m_SkillComposeInfo != nullptr));
    // The id is set aside while the row is deselected and restored after, so GetSpriteCount can
    // close the view and the choice can still be looked up.
    const int64_t kept = m_SelectItemId;
    for (auto& row : m_Rows)
        if (row && row->GetItemId() == kept && row->m_IsSelect) row->SelectOut(false);
    m_SelectItemId = kept;
}

void mbUI_SpriteList::OpenSelectRuneCount() {
    if (auto* scroll = m_TicketListScroll.get())
        if (Transform* panel = scroll->transform().parent()) panel->gameObject().setActive(false);
    show(m_SelectCountObject, true);
    auto info = GetRuneComposeInfo();
    if (!info) return;
    const int offered =
        OfferedRuneCount(owned(info->source_item), owned(info->result_item), info->source_count);
    if (Dropdown* menu = m_DropMenu.get()) {
        auto& options = menu->options();
        if (options.size() > 1) options.resize(1);
        std::vector<std::string> more;
        for (int n = 2; n <= offered; ++n) more.push_back(format("{0}", n));
        menu->addOptions(more);
        menu->refreshShownValue();
    }
    auto icon = [](const Ref<Picture>& image, int64_t id) {
        if (auto* p = image.get()) {
            p->setMaterial(Common::cConsumeItemIcon::GetMaterial(Common::cIconAtlas::INVALID_ID));
            p->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(id)));
        }
    };
    icon(m_SourceRuneImg, info->source_item);
    icon(m_ResultRuneImg, info->result_item);
    chooseCount(offered, true);
}

void mbUI_SpriteList::OnClick_DropdownRuneCompose() {
    auto info = GetRuneComposeInfo();
    if (!info) return;
    const int n = dropdownNumber();
    m_DropMenuNumber = n;
    const int64_t s = owned(info->source_item), r = owned(info->result_item);
    if (auto* icon = m_SpriteIconImg.get()) {
        icon->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(info->result_item)));
        icon->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(info->result_item)));
    }
    setText(m_SpriteName, itemName(info->result_item));
    setText(m_ComposeBeforeCountText, format("{0}", s));
    // The count after is that of the source rune: 10 held, 3 a result and 2 results leave 10 - 6 =
    // 4.
    setText(m_ComposeAeforeCountText, format("{0}", s - info->source_count * n));
    Common::cIconManager::GetElementButtonBg(m_SpriteBgImg.get(), info->element);
    setText(m_DescriptionText,
            format(cLocalize::Get("Unit_RuneComposeConfirmText2"), itemName(info->source_item),
                   info->source_count * n, itemName(info->result_item), n));
    setText(m_ComposeBaseNameText, itemName(info->source_item));
    setText(m_ComposeBaseCountText, format("{0}", r));
    if (Text* count = countTextOf(m_SourceRuneImg.get()))
        count->setText(format(cLocalize::Get("Unit_RuneCountText"), info->source_count * n, s));
    if (Text* count = countTextOf(m_ResultRuneImg.get())) count->setText(format("{0}", n));
}

void mbUI_SpriteList::OnClick_CloseRuneSelectCountWindow() {
    if (auto* scroll = m_TicketListScroll.get())
        if (Transform* panel = scroll->transform().parent()) panel->gameObject().setActive(true);
    show(m_SelectCountObject, false);
    for (auto& row : m_Rows)
        if (row && row->GetItemId() == m_SelectItemId && row->m_IsSelect) {
            row->SelectOut(false);
            break;
        }
}

// ---------------------------------------------------------------- results

const cExpSpriteInfo* mbUI_SpriteList::GetSelectExpComposeItemInfo() const {
    if (!m_ExpSpriteComposeInfo) return nullptr;
    const auto& lists = m_ExpSpriteComposeInfo->exp_sprite_list;
    // The search covers the lists of all tabs, not just the open one, and starts at 1 because list
    // 0 has no tab. The pointer leads into m_ExpSpriteComposeInfo and lasts only as long as that
    // record.
    for (size_t e = 1; e < lists.size(); ++e)
        for (const auto& sprite : lists[e].element_sprite_list)
            if (sprite.sprite_id == m_SelectItemId) return &sprite;
    return nullptr;
}

const cExpSpriteInfo* mbUI_SpriteList::GetSelectSkillComposeItemInfo() const {
    if (!m_SkillComposeInfo) return nullptr;
    for (const auto& sprite : m_SkillComposeInfo->sprite_list)
        if (sprite.sprite_id == m_SelectItemId) return &sprite;
    return nullptr;
}

const cExpSpriteInfo* mbUI_SpriteList::GetSelectSlotComposeItemInfo() const {
    if (!m_SlotComposeInfo) return nullptr;
    for (const auto& sprite : m_SlotComposeInfo->sprite_list)
        if (sprite.sprite_id == m_SelectItemId) return &sprite;
    return nullptr;
}

cExpSpriteInfo* mbUI_SpriteList::GetTotalSelectComposeItemInfo(int composeType) {
    const cExpSpriteInfo* found = composeType == kExp     ? GetSelectExpComposeItemInfo()
                                  : composeType == kSkill ? GetSelectSkillComposeItemInfo()
                                  : composeType == kSlot  ? GetSelectSlotComposeItemInfo()
                                                          : nullptr;
    auto* sprite = const_cast<cExpSpriteInfo*>(found);
    if (sprite && (composeType == kExp || composeType == kSkill)) sprite->coin *= dropdownNumber();
    return sprite;
}

// The price of the present choice: a sprite at 50 coins with a count of 3 costs 150. Slot mode
// takes the price of one sprite as it is; no choice, or rune mode, gives 0.
int64_t mbUI_SpriteList::GetComposeCoin(int composeType) const {
    if (composeType == kExp || composeType == kSkill) {
        const cExpSpriteInfo* sprite =
            composeType == kExp ? GetSelectExpComposeItemInfo() : GetSelectSkillComposeItemInfo();
        return sprite ? sprite->coin * dropdownNumber() : 0;
    }
    if (composeType == kSlot) {
        const cExpSpriteInfo* sprite = GetSelectSlotComposeItemInfo();
        return sprite ? sprite->coin : 0;
    }
    return 0;
}

int64_t mbUI_SpriteList::GetSpriteId(int composeType) const {
    const cExpSpriteInfo* sprite = composeType == kExp     ? GetSelectExpComposeItemInfo()
                                   : composeType == kSkill ? GetSelectSkillComposeItemInfo()
                                   : composeType == kSlot  ? GetSelectSlotComposeItemInfo()
                                                           : nullptr;
    return sprite ? sprite->sprite_id : 0;
}

int mbUI_SpriteList::GetSpriteCount(bool isClose) {
    // Closing keeps the selection and does not touch the dropdown, so the count can still be read
    // after it.
    if (isClose) OnClick_CloseSelectCountWindow();
    return dropdownNumber();
}

std::shared_ptr<Network::cRuneComposeInfo> mbUI_SpriteList::GetRuneComposeInfo() const {
    if (!m_RuneComposeInfo) return nullptr;
    // The caller gets a copy, which stays valid when the list is replaced.
    for (const auto& entry : m_RuneComposeInfo->compose_list)
        if (entry.result_item == m_SelectItemId) return std::make_shared<Network::cRuneComposeInfo>(entry);
    return nullptr;
}

int mbUI_SpriteList::GetRuneCount() const {
    return dropdownNumber();
}

const std::vector<Network::cUnitExpInfo>* mbUI_SpriteList::GetExpInfo(int) const {
    // Null until an experience or skill fill has made the table. The caller does not own it, and
    // the next such fill replaces it.
    return m_UnitExpInfo.get();
}

Picture* mbUI_SpriteList::GetSlot(int num) const {
    if (num < 0 || num >= static_cast<int>(m_SlotsImg.size())) return nullptr;
    return m_SlotsImg[static_cast<size_t>(num)].get();
}

int mbUI_SpriteList::GetSpriteLimit(int64_t flag) {
    // Counts the bits set in a row from bit 1 up, so a gap ends the count: 14, with bits 1 to 3
    // set, gives 3. All nine bits mean no limit and give 0, the same as none.
    int r = 0;
    while (r + 1 < 10 && hasBit(flag, r + 1)) ++r;
    return r == 9 ? 0 : r;
}

void mbUI_SpriteList::UpdateUseLimitTime() {
    if (!m_SkillComposeInfo) return;
    const auto& list = m_SkillComposeInfo->sprite_list;
    for (size_t i = 0; i < list.size() && i < m_Rows.size(); ++i) {
        const std::string limit = list[i].limitDate();
        if (!limit.empty() && m_Rows[i]) m_Rows[i]->UpdateTimeLimitText(limit);
    }
}

void mbUI_SpriteList::AddRuneItem() {
    Network::cRuneComposeInfo entry;
    size_t index = 0;
    if (m_RuneComposeInfo)
        for (size_t i = 0; i < m_RuneComposeInfo->compose_list.size(); ++i)
            if (m_RuneComposeInfo->compose_list[i].source_item == m_SelectItemId) {
                entry = m_RuneComposeInfo->compose_list[i];
                index = i;
                break;
            }
    const int64_t have = index < m_RuneList.size() ? m_RuneList[index].item_count : 0;
    if (auto* p = m_SourceRuneImg.get()) {
        p->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(m_SelectItemId)));
        p->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(m_SelectItemId)));
    }
    if (auto* p = m_ResultRuneImg.get()) {
        p->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(entry.result_item)));
        p->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(entry.result_item)));
    }
    if (Text* count = countTextOf(m_SourceRuneImg.get()))
        count->setText(
            format(cLocalize::Get(have < entry.source_count ? "Unit_RuneCountRedText" : "Unit_RuneCountText"),
                   have, entry.source_count));
    if (Text* count = countTextOf(m_ResultRuneImg.get())) count->setText("1");
}

void mbUI_SpriteList::SetEndGaugeInfo(int lv, float rate, int lvMax) {
    mbUI_UnitDetailGauge* gauge = m_Gauge.get();
    // Puts a running gauge at its end at once; when it is not running there is nothing to cut
    // short.
    if (!gauge || !gauge->IsRun()) return;
    const cLevelTable table(m_UnitExpInfo.get());
    // A table entry is the total at which its level ends, so g counts the levels passed. Take
    // level 3, entries of 200, 300 and 450 for levels 2 to 4 and a total of 330: 300 is passed and
    // 450 is not, so g is 1 and e is 4.
    int g = 0;
    while (table.holds(lv + g) && m_NowExp >= table.at(lv + g)) ++g;
    const int e = lv + g;
    // Past the last entry the span of the level before is used. In the example the span is 450 -
    // 300 = 150 and the fraction 30 / 150 = 0.2; a span of 0 counts as full.
    const int64_t span = table.holds(e) ? table.at(e) - table.at(e - 1) : table.at(e - 1) - table.at(e - 2);
    const float f =
        span > 0 ? static_cast<float>(m_NowExp - table.at(e - 1)) / static_cast<float>(span) : 1.0f;
    gauge->setGauge("", e, f, false);
    // The gain passed on is in whole bars: from a starting fraction of 0.5 it is 1 + 0.2 - 0.5 =
    // 0.7.
    gauge->SetText(e, f, g, lvMax, static_cast<float>(g) + f - rate);
    gauge->SetEndGauge(rate, g == 0 || (g == 1 && e >= lvMax));
    gauge->m_endValue = e;
    gauge->m_endRate = f;
    gauge->m_startValue = lv;
    gauge->m_startRate = rate;
    gauge->SetEndValue();
}

}  // namespace Braxo::UI
