// The widgets that reward and event screens share: a titled block of item entries (the rewards of
// one kind, or a drop list), a ranking-reward row (a rank text and up to three pages of five items
// with arrows), and the balloon that names a tapped item.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class ScrollRect;
class Text;
class Transform;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfo;
struct cStageDropInfo;
struct cStageRewardItemInfo;
struct cWeeklyRankingRewardInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ItemSimpleInfo;
class mbUI_SwipeScroller;

// Places a clone under a parent as a list entry: parent's layout, no offset, no turn, scale one.
void placeEntry(Transform& child, Transform& parent);

class mbItemInfoWindowController final : public Component {
    BRAXO_OBJECT(mbItemInfoWindowController, Component)
  public:
    static constexpr float kBalloonRise = 100;
    static constexpr float kBalloonReach = 150;
    static constexpr float kScrollCloseSpeed = 0.1f;

    // Authored.
    Ref<ScrollRect> m_scrollRect;
    Ref<GameObject> m_itemWindow;

    Ref<mbUI_ItemSimpleInfo> m_itemInfo;

    // Opens the balloon for the entry, or closes it when it is open for that entry.
    void OnClick_ItemIcon(Ref<mbUI_ItemSimpleInfo> item);
    void disableItemWindow();
    // Fills a balloon's two texts with the item's name and kind and puts it over the entry.
    static void showBalloon(GameObject& balloon, mbUI_ItemSimpleInfo& item);

    void onUpdate() override;
    void onDisable() override;
    static void describe(Type<mbItemInfoWindowController>& type);
};

class mbUI_RewardItem final : public Component {
    BRAXO_OBJECT(mbUI_RewardItem, Component)
  public:
    static constexpr int ITEM_MAX = 5;
    static constexpr int kPageMax = 3;

    // Authored.
    Ref<Text> m_RankingTxt;
    Ref<GameObject> m_ItemBase;
    Ref<GameObject> m_ItemParent;
    Ref<GameObject> m_PageParent;
    Ref<GameObject> m_RightArrow;
    Ref<GameObject> m_LeftArrow;
    Ref<mbUI_SwipeScroller> m_Scroller;
    Ref<GameObject> m_SecretTextObj;
    std::vector<Ref<GameObject>> m_RewardParent;

    Ref<GameObject> m_ItemInfoWin;  // the row's own balloon, or none
    int m_PageCount = 0;            // the last page, counted from 0
    Ref<mbItemInfoWindowController> m_itemWindowController;

    void SetDisplay(const std::string& rankText, const Network::cWeeklyRankingRewardInfo* reward,
                    Ref<GameObject> itemInfoWin);
    void SetDisplay2(const std::string& rankText, const Network::cWeeklyRankingRewardInfo* reward,
                     Ref<mbItemInfoWindowController> controller);
    void SetSecretReward(const std::string& rankText);
    void Clear();
    void OnClick_Arrow(bool isRight);
    void OnClick_ItemIcon(Ref<mbUI_ItemSimpleInfo> item);

    // The last page of a row of that many items, pages of five counted from 0.
    static int lastPage(size_t count);

    static void describe(Type<mbUI_RewardItem>& type);

  private:
    int currentPage() const;
    void showPage(int page);
};

class mbUI_DropRewardItemList final : public Component {
    BRAXO_OBJECT(mbUI_DropRewardItemList, Component)
  public:
    // Authored.
    Ref<GameObject> m_itemPrefab;
    Ref<Text> m_titleText;
    Ref<GameObject> m_itemListParent;

    // The rewards of one kind; false when the list has none of it.
    bool SetRewardParameter(const std::vector<Network::cStageRewardItemInfo>& rewards, GM::eRewardType type);
    void SetDropParameter(const std::vector<Network::cStageDropInfo>& drops, const std::string& title);
    // The items a play dropped, as the result reports them.
    void SetDropItems(const std::vector<Network::cItemInfo>& items, const std::string& title);

    static void describe(Type<mbUI_DropRewardItemList>& type);

  private:
    Ref<mbUI_ItemSimpleInfo> addEntry();
};

}  // namespace Braxo::UI
