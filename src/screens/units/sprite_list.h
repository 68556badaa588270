// The content of the windows in which the player picks one growth item and a count: the experience
// and skill sprite lists of the growth window, the slot sprites of the custom-skill slot window and
// the rune compose list of the unit menu. It lists the owned items as rows, opens a count view when
// a row is chosen, previews the level reached on a gauge, shows the coins against the player's, and
// tells its window what was chosen; the window sends the request. The window's template decides the
// mode by which display object it has active: 0 experience, 1 skill, 2 slot, 3 runes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "screens/units/compose_item_info.h"

namespace Braxo {
class Button;
class Dropdown;
class Picture;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
struct cExpSpriteComposeInfo;
struct cExpSpriteInfo;
struct cItemInfoList;
struct cRuneComposeInfo;
struct cRuneComposeList;
struct cSkillExpSpriteComposeInfo;
struct cSlotSpriteComposeInfo;
struct cUnitExpInfo;
struct cItemInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ComposeItemInfo;
class mbUI_ItemSimpleInfo;
class mbUI_UnitDetailGauge;

class mbUI_SpriteList final : public Component {
    BRAXO_OBJECT(mbUI_SpriteList, Component)
  public:
    static constexpr int MAX_DROPDOWN_COUNT = 10;
    static constexpr int ITEM_LIMIT_COUNT = 999;

    std::shared_ptr<Network::cExpSpriteComposeInfo> m_ExpSpriteComposeInfo;
    std::shared_ptr<Network::cSkillExpSpriteComposeInfo> m_SkillComposeInfo;
    std::shared_ptr<Network::cSlotSpriteComposeInfo> m_SlotComposeInfo;
    std::shared_ptr<Network::cRuneComposeList> m_RuneComposeInfo;
    std::shared_ptr<Network::cUnitData> m_Unit;
    std::shared_ptr<std::vector<Network::cUnitExpInfo>> m_UnitExpInfo;
    std::shared_ptr<Network::cItemInfoList> m_ItemList;
    std::vector<Network::cItemInfo> m_RuneList;  // filled by nothing; read by AddRuneItem
    int64_t m_SelectItemId = -1;
    int m_DropMenuNumber = 0;
    int m_LevelUpCount = 0;
    int64_t m_NowExp = 0;
    float m_GageTime = 0.5f;
    int m_ShowSpriteCount = 3;
    std::vector<uint8_t> m_ShowElementTab;

    // Authored.
    Ref<GameObject> m_ItemBtnBase;
    Ref<GameObject> m_ItemBtnParent;
    Ref<ScrollRect> m_TicketListScroll;
    Ref<Button> m_OkBtn;
    std::vector<Ref<GameObject>> m_DisplayType;
    Ref<Text> m_TitleText;
    Ref<mbUI_UnitDetailGauge> m_SpriteComposeGauges;
    std::vector<Ref<Text>> m_AddValueText;
    Ref<Text> m_BeforeLvText, m_MaxLvText;
    std::vector<Ref<GameObject>> m_ElementTabObjs;
    Ref<Text> m_ASkillText, m_PartySkillText;
    std::vector<Ref<Picture>> m_SlotsImg;
    Ref<GameObject> m_Filter;
    Ref<Picture> m_SourceRuneImg, m_ResultRuneImg;
    Ref<Text> m_ComposeCoinText, m_MyCoinText;
    Ref<GameObject> m_SelectCountObject;
    Ref<Dropdown> m_DropMenu;
    Ref<Picture> m_SpriteIconImg, m_SpriteBgImg;
    Ref<Text> m_SpriteName, m_ComposeBeforeCountText, m_ComposeAeforeCountText, m_DescriptionText,
        m_ComposeBaseNameText, m_ComposeBaseCountText;
    Ref<GameObject> m_MyRuneListParent;
    Ref<GameObject> m_MyRuneItemBase;

    // ---- data entry
    void SetExpCompose(std::shared_ptr<Network::cUnitData> unit,
                       std::shared_ptr<Network::cExpSpriteComposeInfo> info, bool isGauge);
    void SetSkillCompose(std::shared_ptr<Network::cUnitData> unit,
                         std::shared_ptr<Network::cSkillExpSpriteComposeInfo> info, bool isGauge);
    void SetSlotCompose(std::shared_ptr<Network::cUnitData> unit,
                        std::shared_ptr<Network::cSlotSpriteComposeInfo> info);
    void UpdateSlotInfo(std::shared_ptr<Network::cUnitData> unit,
                        std::shared_ptr<Network::cSlotSpriteComposeInfo> info);
    void SetRuneCompose(std::shared_ptr<Network::cRuneComposeList> info,
                        std::shared_ptr<Network::cItemInfoList> itemList, bool isInit);
    void InitDropdown();
    void ClearSpriteList();
    void ClearRuneCompose();
    void UpdateUseLimitTime();
    void ActiveFilter(bool isOn);

    // ---- results
    int64_t GetComposeCoin(int composeType) const;
    int64_t GetSpriteId(int composeType) const;
    int GetSpriteCount(bool isClose);
    std::shared_ptr<Network::cRuneComposeInfo> GetRuneComposeInfo() const;
    int GetRuneCount() const;
    const Network::cExpSpriteInfo* GetSelectExpComposeItemInfo() const;
    const Network::cExpSpriteInfo* GetSelectSkillComposeItemInfo() const;
    const Network::cExpSpriteInfo* GetSelectSlotComposeItemInfo() const;
    Network::cExpSpriteInfo* GetTotalSelectComposeItemInfo(int composeType);
    const std::vector<Network::cUnitExpInfo>* GetExpInfo(int displayType) const;
    std::shared_ptr<Network::cSlotSpriteComposeInfo> GetSlotComposeInfo() const { return m_SlotComposeInfo; }
    Picture* GetSlot(int num) const;
    // The highest rarity r whose bits 1 to r are all set; 0 (all units) when bits 1 to 9 are.
    static int GetSpriteLimit(int64_t flag);
    // The counts the count view offers for a sprite: 1 to the least of 10, the owned count and the
    // first count whose experience reaches the cap.
    static int OfferedCount(int64_t hasCount, int64_t expEach, int64_t exp, int64_t maxExp);
    // The counts offered for a rune: while the results stay within 999 and the sources last.
    static int OfferedRuneCount(int64_t sources, int64_t results, int64_t sourceCount);

    // ---- the player
    void OnClick_Element(int elem);
    void OnClick_Dropdown();
    void OnClick_DropdownRuneCompose();
    void OnClick_CloseSelectCountWindow();
    void OnClick_CloseRuneSelectCountWindow();
    void Add();
    void Sub();
    mbUI_ComposeItemInfo* ComposeItemInfo() const { return m_SelectComposeItemInfo.get(); }
    void SetComposeItemInfo(mbUI_ComposeItemInfo* row);
    void AddRuneItem();
    void SetEndGaugeInfo(int lv, float rate, int lvMax);

    void onStart() override;
    static void describe(Type<mbUI_SpriteList>& type);

  private:
    bool displayed(int index) const;
    void commonSettings(int rows, int fits);
    void InitPluralCompose();
    void drawTabs(int elem, bool byShowList);
    std::vector<Ref<mbUI_ComposeItemInfo>> rows() const;
    Ref<mbUI_ComposeItemInfo> newRow();
    void fillSkillRows(const std::vector<Network::cExpSpriteInfo>& list);
    void fillRuneRow(mbUI_ComposeItemInfo& row, const Network::cRuneComposeInfo& entry);
    int64_t owned(int64_t itemId) const;
    void SetMyRuneList(int elem);
    void OpenSelectCount(bool isExpSprite);
    void OpenSelectRuneCount();
    void emptyRuneImages();
    int dropdownNumber() const;
    // The count the count view opens on: the previous choice, cut to the `offered` counts.
    int GetDropMenuCount(int offered) const;
    void chooseCount(int offered, bool rune);
    Routine AddExpItem(int64_t totalExp);
    Routine AddSkillItem(int64_t totalExp);
    Routine preview(int64_t totalExp, bool skill);
    void startTutorial(GM::eTutorialType type);
    Routine tutorial(GM::eTutorialType type);

    Ref<mbUI_ComposeItemInfo> m_SelectComposeItemInfo;
    Ref<mbUI_UnitDetailGauge> m_Gauge;
    // The rows made since the last clearing; rows being destroyed are no longer among them.
    std::vector<Ref<mbUI_ComposeItemInfo>> m_Rows;
    std::vector<Ref<mbUI_ItemSimpleInfo>> m_StripSlots;
    int m_RuneElement = 0;
};

}  // namespace Braxo::UI
