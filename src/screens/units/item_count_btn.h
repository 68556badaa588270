// A plus and minus chooser of how many of one owned item to use.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "server/records/item_records.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ItemCountBtn final : public Component {
    BRAXO_OBJECT(mbUI_ItemCountBtn, Component)
  public:
    Ref<Picture> m_Icon;
    Ref<Text> m_UseNum;      // the count chosen
    Ref<Text> m_PossessNum;  // the count owned
    Ref<Button> m_PlusBtn;
    Ref<Button> m_MinusBtn;
    int m_UseCount = 0;
    std::optional<Network::cItemInfo> m_ItemInfo;

    void SetDisplay(const Network::cItemInfo& item);
    void Init() { m_UseCount = 0; }
    void Add();
    void Sub();
    int GetUseCount() const { return m_UseCount; }
    int64_t GetUseItemId() const { return m_ItemInfo ? m_ItemInfo->item_id : 0; }
    const std::optional<Network::cItemInfo>& GetUseItemInfo() const { return m_ItemInfo; }
    // Shows the minus button only while there is something to take back; answers whether it shows.
    bool SwitchSubMarkOnOff();

    static void describe(Type<mbUI_ItemCountBtn>& type);

  private:
    int owned() const { return m_ItemInfo ? m_ItemInfo->item_count : 0; }
    void showUseCount();
};

}  // namespace Braxo::UI
