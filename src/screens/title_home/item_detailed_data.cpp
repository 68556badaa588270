/*
 * Fills the detail panel of one item and the icon of one owned unit. Load and then DataSet bring
 * in the item table that the slate lookups need; ItemDetaileSet draws an item from its server
 * record, and ItemNotSet switches the same widgets off for an empty category. For accessories, the
 * unit list reply goes into the shared cGlobalValue, GetUnitEquipData groups the worn accessories
 * by unit from it, and CheckAccEquip answers from those groups, so the calls must come in that
 * order. A unit icon is either filled by SetUnitData or blanked by SetNoneUnit, and can be
 * switched between the two.
 */
#include "screens/title_home/item_detailed_data.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "content/master/master_data.h"
#include "content/resources.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/screen_kit.h"
#include "screens/units/unit_face.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"
#include "server/server_time.h"

namespace Braxo::UI {

using GM::cLocalize;
using GM::eItemCategory;

namespace {

using ScreenKit::setText;
using ScreenKit::show;

// Switches only the picture component; its object stays active, so child objects are still shown.
void enablePicture(const Ref<Picture>& picture, bool on) {
    if (auto* p = picture.get()) p->setEnabled(on);
}

// Changes the width alone and keeps the height from the layout; a null rect is ignored.
void setWidth(RectTransform* rect, float width) {
    if (!rect) return;
    Vector2 size = rect->sizeDelta();
    rect->setSizeDelta({width, size.y});
}

}  // namespace

void mbUI_ItemDetailedData::describe(Type<mbUI_ItemDetailedData>& type) {
    type.link("m_NameText", &mbUI_ItemDetailedData::m_NameText);
    type.link("m_StarParent", &mbUI_ItemDetailedData::m_StarParent);
    type.link("m_StartObject", &mbUI_ItemDetailedData::m_StartObject);
    type.link("m_CommentText", &mbUI_ItemDetailedData::m_CommentText);
    type.field("m_TextSize", &mbUI_ItemDetailedData::m_TextSize);
    type.link("m_PossessionBg", &mbUI_ItemDetailedData::m_PossessionBg);
    type.field("m_BaseWidth", &mbUI_ItemDetailedData::m_BaseWidth);
    type.field("m_SlateWidth", &mbUI_ItemDetailedData::m_SlateWidth);
    type.link("m_PossessionText", &mbUI_ItemDetailedData::m_PossessionText);
    type.link("m_IconGraph", &mbUI_ItemDetailedData::m_IconGraph);
    type.link("m_PieceIconGraph", &mbUI_ItemDetailedData::m_PieceIconGraph);
    type.link("m_IconBg", &mbUI_ItemDetailedData::m_IconBg);
    type.link("m_SlateNeedObj", &mbUI_ItemDetailedData::m_SlateNeedObj);
    type.link("m_SlateNeedTitleText", &mbUI_ItemDetailedData::m_SlateNeedTitleText);
    type.link("m_SlateNeedCountText", &mbUI_ItemDetailedData::m_SlateNeedCountText);
    type.link("m_SpriteLimitDateObj", &mbUI_ItemDetailedData::m_SpriteLimitDateObj);
    type.link("m_SpriteLimitDateText", &mbUI_ItemDetailedData::m_SpriteLimitDateText);
}

// ---- master data

Routine mbUI_ItemDetailedData::Load(Ref<mbUI_ItemDetailedData> self, bool) {
    if (auto* panel = self.get()) {
        // The table is requested only while the panel holds none, so opening the panel again does
        // not ask for it twice.
        if (!panel->m_ItemData) GM::cItemData::Startup();
        panel->m_UnitLoadFlag = false;
        panel->m_DataLoadFlag = true;
    }
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    // The panel may have gone during the wait, so it is fetched through the Ref again instead of
    // keeping the earlier pointer.
    if (auto* panel = self.get()) panel->m_DataLoadFlag = false;
}

Routine mbUI_ItemDetailedData::DataSet(Ref<mbUI_ItemDetailedData> self) {
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    while (self && self->LoadFlag()) co_await nextFrame();
    // The table is taken only after both waits, when the resources are idle and the panel's own
    // load flags are down.
    if (auto* panel = self.get()) panel->m_ItemData = GM::cItemData::asset();
}

// Afterwards SerchAcc, SerchSlate and SerchSlate2 return null and CheckAccEquip returns false
// until the data is set again.
void mbUI_ItemDetailedData::End() {
    m_UnitDictionary.clear();
    m_ItemData.reset();
    m_AccessoryStatus.clear();
    m_AccessoryData.reset();
}

// The list is stored globally and not in the panel; GetUnitEquipData reads it from there.
void mbUI_ItemDetailedData::onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList> unitList) {
    Sys::cGlobalValue::instance().unitList = unitList;
    m_UnitLoadFlag = false;
}

// ---- one item

void mbUI_ItemDetailedData::putStars(int count) {
    auto* parent = m_StarParent.get();
    if (!parent) return;
    // ItemNotSet hides the star parent, so it is shown again here even when the count is 0.
    parent->setActive(true);
    // Old stars are removed from the last to the first, because destroyImmediate shortens the
    // child list at once and a forward loop would skip every second star.
    for (size_t i = parent->transform().childCount(); i-- > 0;)
        destroyImmediate(Ref<Object>(Ref<GameObject>(&parent->transform().child(i).gameObject())));
    auto* star = m_StartObject.get();
    if (!star) return;
    for (int i = 0; i < count; ++i)
        if (auto copy = instantiate(*star, &parent->transform())) copy->setActive(true);
}

// The frame the icon sits in and the bar of the owned count: an empty category shows neither, so
// that its panel reads as empty rather than as an item that failed to load.
void mbUI_ItemDetailedData::showItemFrames(bool on) {
    // The frame is the icon's parent object. When the icon sits directly under the panel, that
    // parent is the panel itself and must not be hidden.
    if (auto* icon = m_IconGraph.get())
        if (Transform* frame = icon->transform().parent(); frame && &frame->gameObject() != &gameObject())
            frame->gameObject().setActive(on);
    if (auto* held = m_PossessionBg.get()) held->gameObject().setActive(on);
}

// The panel is reused from item to item, so the frames, icon background, icon and name that
// ItemNotSet switched off are turned on before anything is filled in. The stars are cleared at the
// start and built from the rarity at the end.
void mbUI_ItemDetailedData::ItemDetaileSet(const Network::cItemInfo& item) {
    showItemFrames(true);
    if (auto* bg = m_IconBg.get()) bg->gameObject().setActive(true);
    putStars(0);
    enablePicture(m_IconGraph, true);
    if (auto* name = m_NameText.get()) name->setEnabled(true);

    const bool slate = item.item_category == eItemCategory::Slate;
    const bool sprite = item.item_category == eItemCategory::Sprite;
    enablePicture(m_PieceIconGraph, slate);
    enablePicture(m_IconBg, slate);
    show(m_SpriteLimitDateObj, sprite);
    setText(m_NameText, cLocalize::GetItemName(item.item_category, item.item_id));

    const int id = static_cast<int>(item.item_id);
    // A slate's icon is put together from background, icon and piece pictures; the other
    // categories use one picture with its own material and sprite.
    if (slate) {
        Common::cSlateIcon::SetSlateIcons(item.item_id, item.rarity, m_IconBg.get(), m_IconGraph.get(),
                                          m_PieceIconGraph.get());
        setText(m_CommentText, cLocalize::GetSlateItemDescription(id));
    } else {
        if (auto* icon = m_IconGraph.get()) {
            icon->setMaterial(Common::cItemIcon::GetMaterial(item.item_category, item.item_id));
            icon->setSprite(Common::cItemIcon::GetSprite(item.item_category, item.item_id));
        }
        if (sprite) {
            setText(m_CommentText, cLocalize::GetSpriteItemDescription(id));
            // Only a sprite with a real end date keeps m_spriteLimitDate. Otherwise the date is
            // emptied and the label hidden, which also stops onUpdate from rewriting the term of
            // the item shown before.
            if (item.limit_date != NO_LIMIT_DATE) {
                m_spriteLimitDate = item.limit_date;
                setSpriteTerm();
            } else {
                m_spriteLimitDate.clear();
                show(m_SpriteLimitDateObj, false);
            }
        } else if (item.item_category == eItemCategory::Material) {
            setText(m_CommentText, cLocalize::GetMaterialItemDescription(id));
        } else {
            setText(m_CommentText, cLocalize::GetConsumeItemDescription(id));
        }
    }
    setSlateNeedCountText(item);
    if (auto* comment = m_CommentText.get())
        setWidth(comment->getComponent<RectTransform>().get(), m_TextSize);
    // The bar behind the owned count has its own width for slates. It is set for every item, since
    // the previous one may have been of the other kind.
    setWidth(m_PossessionBg.get(), slate ? m_SlateWidth : m_BaseWidth);
    setText(m_PossessionText, format(cLocalize::Get("Other_ItemList_PossessionNumber"), item.item_count));
    putStars(static_cast<int>(item.rarity));
}

// Formats the remaining term from the stored date, so it can be called repeatedly without the item
// record.
void mbUI_ItemDetailedData::setSpriteTerm() {
    setText(m_SpriteLimitDateText, format(cLocalize::Get("Other_ItemList_UseLimitDate"),
                                          Sys::mbServerTimeManager::getRemainTermText(m_spriteLimitDate)));
}

void mbUI_ItemDetailedData::setSlateNeedCountText(const Network::cItemInfo& item) {
    // Accessories leave the slate widgets untouched; for the other categories they are shown or
    // hidden to match.
    if (item.item_category == eItemCategory::Accessory) return;
    const bool slate = item.item_category == eItemCategory::Slate;
    show(m_SlateNeedObj, slate);
    for (const Ref<Text>& text : {m_SlateNeedTitleText, m_SlateNeedCountText})
        if (auto* t = text.get()) t->gameObject().setActive(slate);
    if (!slate) return;
    setText(m_SlateNeedTitleText, cLocalize::Get("Other_ItemList_Need"));
    if (const GM::cSlateItemData* need = SerchSlate2(item.item_id))
        setText(m_SlateNeedCountText, std::to_string(need->count));
}

void mbUI_ItemDetailedData::ItemNotSet() {
    enablePicture(m_IconGraph, false);
    enablePicture(m_PieceIconGraph, false);
    setText(m_CommentText, cLocalize::Get("Other_ItemList_None"));
    if (auto* name = m_NameText.get()) name->setEnabled(false);
    for (const Ref<Text>& text : {m_SlateNeedTitleText, m_SlateNeedCountText})
        if (auto* t = text.get()) t->setEnabled(false);
    setText(m_PossessionText, "");
    // The stars are hidden with their parent and not destroyed; the next putStars shows the parent
    // again and replaces them.
    show(m_StarParent, false);
    if (auto* bg = m_IconBg.get()) bg->gameObject().setActive(false);
    show(m_SlateNeedObj, false);
    show(m_SpriteLimitDateObj, false);
    m_spriteLimitDate.clear();
    showItemFrames(false);
}

void mbUI_ItemDetailedData::onUpdate() {
    // A sprite's remaining term counts down while it is shown.
    if (auto* term = m_SpriteLimitDateObj.get();
        term && term->activeInHierarchy() && !m_spriteLimitDate.empty())
        setSpriteTerm();
}

// ---- accessories

int mbUI_ItemDetailedData::getLimit(int64_t flag, int64_t allMask, int highestBit) {
    // Turns a bit flag into one enum value, with 0 meaning no limit. With the mask 0xE, flag 0xE
    // has every choice set and gives 0, flag 0x4 gives 2, and flag 0xC gives 2 because the lowest
    // set bit wins. An empty flag also gives 0, as does one with bit 0 set.
    if ((flag & allMask) == allMask) return 0;
    for (int bit = 0; bit <= highestBit; ++bit)
        if (flag & (int64_t{1} << bit)) return bit;
    return 0;
}

std::string mbUI_ItemDetailedData::getAccessoryEquipLimitText(const Network::cAbleEquipAccessory& acc) const {
    // A limit to one unit outranks all the flags: its name alone makes the text.
    if (acc.equip_unit != 0)
        return format(cLocalize::Get("Other_EquipLimit_Unit"),
                      cLocalize::GetUnitName(static_cast<int>(acc.equip_unit)));
    std::vector<std::string> parts;
    // Each mask starts at bit 1, because 0 is the no-limit answer: 0x3E covers values 1 to 5, 0xE
    // covers 1 to 3 and 0x7E covers 1 to 6. A part is added only for a limit that really narrows
    // the choice.
    if (int k = getLimit(acc.equip_rarity_flag, 0x3E, 9))
        parts.push_back(cLocalize::Get(static_cast<GM::eRarity>(k)));
    if (int k = getLimit(acc.equip_class_flag, 0xE, 3))
        parts.push_back(cLocalize::Get(static_cast<GM::eUnitClass>(k)));
    if (int k = getLimit(acc.equip_element_flag, 0xE, 3))
        parts.push_back(
            format(cLocalize::Get("Other_EquipLimit_Element"), cLocalize::Get(static_cast<GM::eElement>(k))));
    if (int k = getLimit(acc.equip_family_flag, 0x7E, 7))
        parts.push_back(
            format(cLocalize::Get("Other_EquipLimit_Family"), cLocalize::Get(static_cast<GM::eFamily>(k))));
    if (int k = getLimit(acc.equip_gender_flag, 0xE, 3))
        parts.push_back(cLocalize::Get(static_cast<GM::eUnitGender>(k)));
    // Empty names are skipped so that they leave no double spaces. Class flag 0x4 and gender flag
    // 0x2, with the other flags 0, give two names with one space between them, wrapped in the
    // "only" text.
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += " ";
        joined += part;
    }
    if (joined.empty()) return cLocalize::Get("Other_EquipLimit_None");
    return format(cLocalize::Get("Other_EquipLimit_Only"), joined);
}

// Picks the unit written after an effect's value: time for the six listed effects, nothing for 1,
// 28 and 45, and percent for the rest of 2 to 44. So 7 gives time, 9 gives percent, and 0 or 46
// gives an empty string.
std::string mbUI_ItemDetailedData::CheckEffect(int effect) {
    switch (effect) {
        case 7:
        case 8:
        case 17:
        case 18:
        case 25:
        case 26:
            return cLocalize::Get("Other_ItemList_ParamTime");
        case 1:
        case 28:
        case 45:
            return "";
        default:
            return effect >= 2 && effect <= 44 ? cLocalize::Get("Other_ItemList_ParamPercent") : "";
    }
}

void mbUI_ItemDetailedData::AccessoryPossessionSet(int count) {
    setWidth(m_PossessionBg.get(), m_BaseWidth);
    setText(m_PossessionText, format(cLocalize::Get("Other_ItemList_PossessionNumber"), count));
}

// Rebuilds the groups from scratch, so it has to run again after the unit list or
// m_AccessoryStatus changes. Without a unit list the dictionary stays empty.
void mbUI_ItemDetailedData::GetUnitEquipData() {
    m_UnitDictionary.clear();
    const auto& units = Sys::cGlobalValue::instance().unitList;
    if (!units) return;
    for (const Network::cUnitData& unit : units->unit_list) {
        // The key is the unit's id, but statuses are matched by unit_id; the two must not be
        // swapped. A unit that wears nothing still gets an empty entry.
        std::vector<Network::cAccessoryStatus>& worn = m_UnitDictionary[unit.id];
        for (const Network::cAccessoryStatus& status : m_AccessoryStatus)
            if (status.unit_id == unit.unit_id) worn.push_back(status);
    }
}

// Looks only at the groups made by GetUnitEquipData; a unit without an entry counts as not wearing
// the accessory.
bool mbUI_ItemDetailedData::CheckAccEquip(int64_t accessoryId, const Network::cUnitData& unit) const {
    auto found = m_UnitDictionary.find(unit.id);
    if (found == m_UnitDictionary.end()) return false;
    for (const Network::cAccessoryStatus& status : found->second)
        if (status.accessory_id == accessoryId) return true;
    return false;
}

// The result points into m_AccessoryData and is null when the table is not loaded or has no such
// id.
const GM::cAccessoryBaseData* mbUI_ItemDetailedData::SerchAcc(int64_t accessoryId) const {
    if (!m_AccessoryData) return nullptr;
    for (const GM::cAccessoryBaseData& data : m_AccessoryData->data)
        if (static_cast<int64_t>(data.accessoryId) == accessoryId) return &data;
    return nullptr;
}

// Finds the row by comparing ids, so it does not depend on the order of the table, unlike
// SerchSlate.
const GM::cSlateItemData* mbUI_ItemDetailedData::SerchSlate2(int64_t itemId) const {
    if (!m_ItemData) return nullptr;
    for (const GM::cSlateItemData& slate : m_ItemData->slateItem)
        if (slate.id == itemId) return &slate;
    return nullptr;
}

const GM::cSlateItemData* mbUI_ItemDetailedData::SerchSlate(int64_t itemId) const {
    if (!m_ItemData) return nullptr;
    // Computes the row from the id, counting two rows for each thousand: 1001 gives 2 + 1 - 3 = 0,
    // 1002 gives 1, 2001 gives 4 + 1 - 3 = 2 and 2002 gives 3. This holds only while the table
    // keeps that order, as the row's own id is not compared.
    int64_t index = 2 * (itemId / 1000) + (itemId % 1000) - 3;
    if (index < 0 || index >= static_cast<int64_t>(m_ItemData->slateItem.size())) return nullptr;
    return &m_ItemData->slateItem[static_cast<size_t>(index)];
}

// ---- the owned-unit icon

void mbUI_ItemDetailedUnitIcon::describe(Type<mbUI_ItemDetailedUnitIcon>& type) {
    type.link("m_UnitIcon", &mbUI_ItemDetailedUnitIcon::m_UnitIcon);
    type.link("m_UnitClass", &mbUI_ItemDetailedUnitIcon::m_UnitClass);
    type.link("m_UnitElement", &mbUI_ItemDetailedUnitIcon::m_UnitElement);
    type.link("m_UnitRarityParent", &mbUI_ItemDetailedUnitIcon::m_UnitRarityParent);
    type.field("m_UnitRarity", &mbUI_ItemDetailedUnitIcon::m_UnitRarity);
    type.link("m_UnitOverRarity", &mbUI_ItemDetailedUnitIcon::m_UnitOverRarity);
    type.link("m_UnitOverRarityText", &mbUI_ItemDetailedUnitIcon::m_UnitOverRarityText);
    type.link("m_Button", &mbUI_ItemDetailedUnitIcon::m_Button);
    type.link("m_NewIcon", &mbUI_ItemDetailedUnitIcon::m_NewIcon);
    type.link("m_PartyIcon", &mbUI_ItemDetailedUnitIcon::m_PartyIcon);
    type.link("m_CautionIcon", &mbUI_ItemDetailedUnitIcon::m_CautionIcon);
    type.link("m_CautionAnim", &mbUI_ItemDetailedUnitIcon::m_CautionAnim);
}

void mbUI_ItemDetailedUnitIcon::SetUnitData(const Network::cUnitData& unitData, bool equip) {
    m_Id = unitData.id;
    m_UnitId = unitData.unit_id;
    // SetNoneUnit hides every child, so all are shown first; the calls below then hide the ones
    // this unit does not need. In the reverse order those marks would reappear.
    for (size_t i = 0; i < transform().childCount(); ++i) transform().child(i).gameObject().setActive(true);
    UnitFace::putPicture(m_UnitIcon.get(), unitData.unit_id);
    Common::cIconManager::GetElementIcon(m_UnitElement.get(), unitData.element);
    Common::cIconManager::GetUnitClassIcon(m_UnitClass.get(), unitData.class_);
    const int rarity = unitData.getRarity();
    // From m_RarityBig upward the rarity is written as a number in place of the row of stars, and
    // exactly one of the two is visible.
    const bool big = rarity >= m_RarityBig;
    show(m_UnitRarityParent, !big);
    show(m_UnitOverRarity, big);
    if (big) {
        setText(m_UnitOverRarityText, std::to_string(rarity));
    } else {
        // Star i is lit while i is below the rarity: rarity 3 lights indices 0, 1 and 2 and turns
        // the others off, which matters when the icon is reused.
        for (size_t i = 0; i < m_UnitRarity.size(); ++i)
            if (auto* star = m_UnitRarity[i].get()) star->setEnabled(static_cast<int>(i) < rarity);
    }
    show(m_NewIcon, unitData.is_new);
    show(m_PartyIcon, UnitFace::standsInAParty(unitData.unit_id));
    showCaution(equip);
}

void mbUI_ItemDetailedUnitIcon::showCaution(bool on) {
    show(m_CautionIcon, on);
}

void mbUI_ItemDetailedUnitIcon::SetEquipData(bool equip) {
    showCaution(equip);
}

void mbUI_ItemDetailedUnitIcon::SetNoneUnit() {
    // The value -1 marks a slot without a unit; hiding the children blanks the icon while its own
    // object stays active.
    m_UnitId = -1;
    for (size_t i = 0; i < transform().childCount(); ++i) transform().child(i).gameObject().setActive(false);
}

void mbUI_ItemDetailedUnitIcon::SetButtonAction(std::function<void(mbUI_ItemDetailedUnitIcon*)> callback) {
    if (auto* button = m_Button.get()) {
        // Earlier listeners are dropped, so setting the action again on a reused icon does not
        // make one press call several callbacks.
        button->onClick().removeAllListeners();
        // The listener holds a Ref and checks it on each press, so a press after the icon has gone
        // does nothing; an empty callback is skipped too.
        Ref<mbUI_ItemDetailedUnitIcon> self(this);
        button->onClick().addListener([self, callback] {
            if (auto* icon = self.get(); icon && callback) callback(icon);
        });
    }
    if (auto* anim = m_CautionAnim.get()) anim->setTrigger("On");
}

void mbUI_ItemDetailedUnitIcon::onLateUpdate() {
    // The caution mark is drawn at a fraction of the size its animation gives it.
    auto* caution = m_CautionIcon.get();
    if (!caution || !caution->activeSelf()) return;
    // This multiplies the current scale, so it relies on the animation writing a fresh scale each
    // frame before the late update. Without that write the factor would pile up frame after frame.
    caution->transform().setLocalScale(caution->transform().localScale() * CAUTION_SCALE);
}

void mbUI_ItemDetailedUnitIcon::onDestroy() {
    if (auto* anim = m_CautionAnim.get()) anim->setTrigger("Off");
}

}  // namespace Braxo::UI
