// A tappable item icon of the owned-item list and the accessory lists: the item's picture (a slate
// composed of its three pictures), the count, and a frame the owning screen may put under it.
#pragma once

#include <cstdint>
#include <functional>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Button;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::UI {

class mbUI_ItemIcon final : public Component {
    BRAXO_OBJECT(mbUI_ItemIcon, Component)
  public:
    using dSetItemIconTap = std::function<void(mbUI_ItemIcon*)>;

    Ref<Picture> m_Graph;
    Ref<Picture> m_BGGraph;     // the slate's background
    Ref<Picture> m_SlateGraph;  // the slate's frame
    Ref<Text> m_CountText;
    Ref<Button> m_Button;
    GM::eItemCategory m_Category = GM::eItemCategory::None;
    int64_t m_ID = 0;

    void SetGraph(GM::eItemCategory category, int64_t id, int count, GM::eRarity rarity);
    // Shows the object and puts it under the picture.
    void SetOutLine(const Ref<GameObject>& obj);
    void SetButtonAction(dSetItemIconTap setItemIcon);
    void Hide();

    static void describe(Type<mbUI_ItemIcon>& type);
};

}  // namespace Braxo::UI
