// An item or accessory row of the accessory and over-limit material lists: icon, name, rarity
// stars, level, counts, and owned against needed. Each field is a list so that one row may show a
// value in several places; an empty list shows nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "server/records/accessory_records.h"
#include "server/records/item_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ItemInfo final : public Component {
    BRAXO_OBJECT(mbUI_ItemInfo, Component)
  public:
    // How counts are written: 0 by the text of "ItemInfo_Count", 1 "{0}", any other leaves them.
    static constexpr int COUNT_WITH_UNIT = 0;
    static constexpr int COUNT_PLAIN = 1;

    std::vector<Ref<Picture>> m_IconImg;
    std::vector<Ref<Picture>> m_RarityImg;
    std::vector<Ref<Text>> m_NameTxt;
    std::vector<Ref<Text>> m_LevelTxt;
    std::vector<Ref<Text>> m_LevelMaxTxt;
    std::vector<Ref<Text>> m_CountTxt;
    Ref<Text> m_Text;
    std::optional<Network::cItemInfo> m_ItemData;
    std::optional<Network::cAccessoryStatus> m_AccData;

    void SetItemData(const Network::cItemInfo& item, const Network::cAccessoryStatus* acc, int countType);
    void SetAccData(int64_t id, GM::eRarity rarty, uint32_t count, int countType);
    void SetNeedCount(int count, int needCount);
    void SetText(const std::string& str);
    const std::optional<Network::cItemInfo>& GetItemData() const { return m_ItemData; }
    void Init(GM::eAccessoryCategory category);

    static void describe(Type<mbUI_ItemInfo>& type);

    void onUpdate() override;

  private:
    // A material's icon comes in a bundle of its own: true while that bundle is on its way.
    bool m_WaitingOwnIcon = false;
    bool putOwnIcon();
    void SetAccInfo(int countType);
    void SetItemInfo(int countType);
    void showStars(int rarity);
    void writeCounts(int64_t count, int countType);
};

}  // namespace Braxo::UI
