/*
 * Fills an item panel from an item or an accessory: name, stars, icon and count, and for an
 * accessory its level too. SetItemData and SetAccData store their data first, then SetAccInfo or
 * SetItemInfo reads it back from the member. A material's icon may arrive later than the call, so
 * m_WaitingOwnIcon makes onUpdate try again until it is there. Each part is a list, and the same
 * text or icon goes to each entry that is set.
 */
#include "screens/units/item_info.h"

#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace Braxo::UI {

using GM::cLocalize;
using GM::eItemCategory;

namespace {

constexpr Color kShort{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlainColour{1, 1, 1, 1};

void setAll(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const Ref<Text>& text : texts)
        if (auto* t = text.get()) t->setText(value);
}

void putIcon(const std::vector<Ref<Picture>>& images, eItemCategory category, int64_t id) {
    for (const Ref<Picture>& image : images)
        if (auto* p = image.get()) {
            p->setMaterial(Common::cItemIcon::GetMaterial(category, id));
            p->setSprite(Common::cItemIcon::GetSprite(category, id));
            // Switched on again here, as putOwnIcon may have left the picture disabled while it
            // waited for a material.
            p->setEnabled(true);
        }
}

}  // namespace

void mbUI_ItemInfo::describe(Type<mbUI_ItemInfo>& type) {
    type.field("m_IconImg", &mbUI_ItemInfo::m_IconImg);
    type.field("m_RarityImg", &mbUI_ItemInfo::m_RarityImg);
    type.field("m_NameTxt", &mbUI_ItemInfo::m_NameTxt);
    type.field("m_LevelTxt", &mbUI_ItemInfo::m_LevelTxt);
    type.field("m_LevelMaxTxt", &mbUI_ItemInfo::m_LevelMaxTxt);
    type.field("m_CountTxt", &mbUI_ItemInfo::m_CountTxt);
    type.link("m_Text", &mbUI_ItemInfo::m_Text);
}

// With `acc` given, the panel shows the accessory and `item` is only stored.
void mbUI_ItemInfo::SetItemData(const Network::cItemInfo& item, const Network::cAccessoryStatus* acc,
                                int countType) {
    // Ends any wait for an earlier material; otherwise onUpdate would later put that wait's icon
    // over the accessory's.
    m_WaitingOwnIcon = false;
    m_ItemData = item;
    if (acc) {
        m_AccData = *acc;
        SetAccInfo(countType);
    } else {
        SetItemInfo(countType);
    }
}

void mbUI_ItemInfo::SetAccData(int64_t id, GM::eRarity rarty, uint32_t count, int countType) {
    m_WaitingOwnIcon = false;
    // Only these three values are known here; the level and its maximum, which SetAccInfo also
    // writes, keep the record's defaults.
    Network::cAccessoryStatus acc;
    acc.accessory_id = id;
    acc.rarity = rarty;
    acc.accessory_count = count;
    m_AccData = acc;
    SetAccInfo(countType);
}

// A rarity of 3 shows the stars at 0, 1 and 2 and hides the rest; 0 hides them all.
void mbUI_ItemInfo::showStars(int rarity) {
    for (size_t i = 0; i < m_RarityImg.size(); ++i)
        if (auto* star = m_RarityImg[i].get()) star->gameObject().setActive(static_cast<int>(i) < rarity);
}

// Any other countType leaves the count texts untouched, for a caller that writes them itself.
void mbUI_ItemInfo::writeCounts(int64_t count, int countType) {
    if (countType == COUNT_WITH_UNIT)
        setAll(m_CountTxt, format(GM::cLocalize::Get("ItemInfo_Count"), count));
    else if (countType == COUNT_PLAIN)
        setAll(m_CountTxt, format("{0}", count));
}

void mbUI_ItemInfo::SetAccInfo(int countType) {
    // m_AccData must be set before the call, as it is read without a check; both callers store it
    // first.
    const Network::cAccessoryStatus& acc = *m_AccData;
    setAll(m_NameTxt, cLocalize::Get(format("AccessoryName_{0:D4}", acc.accessory_id)));
    setAll(m_LevelTxt, std::to_string(acc.level));
    setAll(m_LevelMaxTxt, format("/{0}", acc.level_max));
    putIcon(m_IconImg, eItemCategory::Accessory, acc.accessory_id);
    showStars(static_cast<int>(acc.rarity));
    writeCounts(acc.accessory_count, countType);
}

void mbUI_ItemInfo::SetItemInfo(int countType) {
    // As with the accessory, m_ItemData must already be stored.
    const Network::cItemInfo& item = *m_ItemData;
    // Stays null for a category without a name key here, and the name texts then keep what they
    // had.
    const char* key = nullptr;
    switch (item.item_category) {
        case eItemCategory::Sprite:
            key = "SpriteName_{0:D4}";
            break;
        case eItemCategory::ConsumerGoods:
            key = "ConsumeItemName_{0:D4}";
            break;
        case eItemCategory::Material:
            key = "MaterialItemName_{0:D4}";
            break;
        default:
            break;
    }
    // The id is padded to four digits: material 12 looks up "MaterialItemName_0012".
    if (key) setAll(m_NameTxt, cLocalize::Get(format(key, item.item_id)));
    showStars(static_cast<int>(item.rarity));
    if (item.item_category == eItemCategory::Sprite || item.item_category == eItemCategory::ConsumerGoods)
        putIcon(m_IconImg, item.item_category, item.item_id);
    m_WaitingOwnIcon = false;
    if (item.item_category == eItemCategory::Material) {
        Common::cIconManager::LoadItemIcon(item.item_category, item.item_id);
        // Tried at once, so that an icon already loaded shows without waiting for the next update.
        m_WaitingOwnIcon = !putOwnIcon();
    }
    writeCounts(item.item_count, countType);
}

// The material's own icon, once its bundle is in; until then the pictures draw nothing rather than
// a blank square.
bool mbUI_ItemInfo::putOwnIcon() {
    const Network::cItemInfo* item = m_ItemData ? &*m_ItemData : nullptr;
    Ref<Material> material =
        item ? Common::cIconManager::GetItemIcon(item->item_category, item->item_id) : Ref<Material>();
    Ref<Sprite> sprite =
        item ? Common::cIconManager::GetMaterialSprite(static_cast<int>(item->item_id)) : Ref<Sprite>();
    for (const Ref<Picture>& image : m_IconImg)
        if (auto* p = image.get()) {
            p->setMaterial(material);
            p->setSprite(sprite);
            p->setEnabled(static_cast<bool>(material));
        }
    // Only the material decides whether the icon has come; a missing sprite does not prolong the
    // wait.
    return static_cast<bool>(material);
}

void mbUI_ItemInfo::onUpdate() {
    // Costs one test per update when nothing is awaited, and stops retrying at the first success.
    if (m_WaitingOwnIcon) m_WaitingOwnIcon = !putOwnIcon();
}

// Call it after SetItemData, whose count text it replaces. Holding 3 of 5 takes the "not enough"
// text and greys the icon; 5 of 5 counts as enough.
void mbUI_ItemInfo::SetNeedCount(int count, int needCount) {
    const bool shortOf = count < needCount;
    const std::string key = shortOf ? "UnitDetail_OverLimitNotEnoughText" : "UnitDetail_OverLimitEnoughText";
    setAll(m_CountTxt, format(cLocalize::Get(key), count, needCount));
    // The plain colour is set as well, so that a panel used again loses the grey of an earlier
    // shortage.
    for (const Ref<Picture>& image : m_IconImg)
        if (auto* p = image.get()) p->setColor(shortOf ? kShort : kPlainColour);
}

void mbUI_ItemInfo::SetText(const std::string& str) {
    if (auto* text = m_Text.get()) text->setText(str);
}

// Turns the panel into an empty accessory slot: no name, no stars, and a background for the slot's
// category, or the picture for no accessory when the category is None. Level and count texts are
// not touched.
void mbUI_ItemInfo::Init(GM::eAccessoryCategory category) {
    setAll(m_NameTxt, "");
    showStars(0);
    for (const Ref<Picture>& image : m_IconImg) {
        if (category != GM::eAccessoryCategory::None)
            Common::cIconManager::GetAccTypeBg(image.get(), category);
        else
            Common::cIconManager::GetNotAcc(image.get(), false);
    }
}

}  // namespace Braxo::UI
