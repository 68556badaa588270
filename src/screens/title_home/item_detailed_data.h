// The detail panel of the menu's owned-item list: the chosen item's icon, name, stars,
// description and count, with the slates a slate item needs or the time a sprite has left. It
// also answers what an accessory may be worn by, for the accessory lists that show one; and the
// small owned-unit icon those lists show beside an accessory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/master/master_records.h"
#include "engine/scene/component.h"
#include "server/actions/unit_listeners.h"
#include "server/records/accessory_records.h"
#include "server/records/item_records.h"

namespace Braxo {
class Animator;
class Button;
class Picture;
class RectTransform;
class Routine;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ItemDetailedData final : public Component, public Network::iGetUserUnitListListener {
    BRAXO_OBJECT(mbUI_ItemDetailedData, Component)
  public:
    static constexpr const char* NO_LIMIT_DATE = "9999-12-31 23:59:59";

    Ref<Text> m_NameText;
    Ref<GameObject> m_StarParent;
    Ref<GameObject> m_StartObject;  // one star, instantiated once a rarity step
    Ref<Text> m_CommentText;
    float m_TextSize = 0;
    Ref<RectTransform> m_PossessionBg;
    float m_BaseWidth = 0;
    float m_SlateWidth = 0;
    Ref<Text> m_PossessionText;
    Ref<Picture> m_IconGraph;
    Ref<Picture> m_PieceIconGraph;
    Ref<Picture> m_IconBg;
    Ref<GameObject> m_SlateNeedObj;
    Ref<Text> m_SlateNeedTitleText;
    Ref<Text> m_SlateNeedCountText;
    Ref<GameObject> m_SpriteLimitDateObj;
    Ref<Text> m_SpriteLimitDateText;
    std::string m_spriteLimitDate;
    std::shared_ptr<const GM::soAccessoryData> m_AccessoryData;
    std::shared_ptr<const GM::soItemData> m_ItemData;
    std::vector<Network::cAccessoryStatus> m_AccessoryStatus;
    std::map<int64_t, std::vector<Network::cAccessoryStatus>> m_UnitDictionary;
    bool m_UnitLoadFlag = false;
    bool m_DataLoadFlag = false;
    bool m_AccLoadFlag = false;

    static Routine Load(Ref<mbUI_ItemDetailedData> self, bool getUnitData);
    static Routine DataSet(Ref<mbUI_ItemDetailedData> self);
    void ItemDetaileSet(const Network::cItemInfo& item);
    void ItemNotSet();
    void End();
    void showItemFrames(bool on);
    bool LoadFlag() const { return m_UnitLoadFlag || m_DataLoadFlag || m_AccLoadFlag; }

    // ---- accessories
    std::string getAccessoryEquipLimitText(const Network::cAbleEquipAccessory& acc) const;
    static int getLimit(int64_t flag, int64_t allMask, int highestBit);
    static std::string CheckEffect(int effect);
    void AccessoryPossessionSet(int count);
    void GetUnitEquipData();
    bool CheckAccEquip(int64_t accessoryId, const Network::cUnitData& unit) const;
    const GM::cAccessoryBaseData* SerchAcc(int64_t accessoryId) const;
    const GM::cSlateItemData* SerchSlate2(int64_t itemId) const;
    const GM::cSlateItemData* SerchSlate(int64_t itemId) const;

    void onSuccessGetUserUnitList(Network::cReply<Network::cUserUnitList> unitList) override;
    void onFailedGetUserUnitList(int) override {}

    void onUpdate() override;
    static void describe(Type<mbUI_ItemDetailedData>& type);

  private:
    void setSlateNeedCountText(const Network::cItemInfo& item);
    void setSpriteTerm();
    void putStars(int count);
};

// The icon of an owned unit beside an accessory: picture, class, element, stars (a number from
// seven on), and the new, party and caution marks.
class mbUI_ItemDetailedUnitIcon final : public Component {
    BRAXO_OBJECT(mbUI_ItemDetailedUnitIcon, Component)
  public:
    static constexpr int m_RarityBig = 7;
    static constexpr float CAUTION_SCALE = 0.6f;

    Ref<Picture> m_UnitIcon;
    Ref<Picture> m_UnitClass;
    Ref<Picture> m_UnitElement;
    Ref<GameObject> m_UnitRarityParent;
    std::vector<Ref<Picture>> m_UnitRarity;
    Ref<GameObject> m_UnitOverRarity;
    Ref<Text> m_UnitOverRarityText;
    Ref<Button> m_Button;
    Ref<GameObject> m_NewIcon;
    Ref<GameObject> m_PartyIcon;
    Ref<GameObject> m_CautionIcon;
    Ref<Animator> m_CautionAnim;
    int64_t m_UnitId = -1;
    int64_t m_Id = -1;

    void SetUnitData(const Network::cUnitData& unitData, bool equip);
    void SetEquipData(bool equip);
    void SetNoneUnit();
    void SetButtonAction(std::function<void(mbUI_ItemDetailedUnitIcon*)> callback);
    int64_t GetUnitId() const { return m_UnitId; }
    int64_t GetId() const { return m_Id; }

    void onLateUpdate() override;
    void onDestroy() override;
    static void describe(Type<mbUI_ItemDetailedUnitIcon>& type);

  private:
    void showCaution(bool on);
};

}  // namespace Braxo::UI
