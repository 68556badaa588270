// The rune compose list of the growth screens, as far as the unit menu reaches it: it keeps the
// recipes and the owned items, a chosen recipe and a count. Its element tabs and count menu come
// with unit growth; until then a recipe is chosen with the list's arrows and one rune is made.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cItemInfoList;
struct cRuneComposeInfo;
struct cRuneComposeList;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_SpriteList final : public Component {
    BRAXO_OBJECT(mbUI_SpriteList, Component)
  public:
    Ref<Text> m_RecipeText;     // the chosen recipe
    Ref<Text> m_OwnedText;      // owned source and result runes
    Ref<Picture> m_SourceIcon;  // the chosen recipe's runes
    Ref<Picture> m_ResultIcon;

    void SetRuneCompose(std::shared_ptr<Network::cRuneComposeList> list,
                        std::shared_ptr<Network::cItemInfoList> items, bool isInit);
    std::shared_ptr<Network::cRuneComposeInfo> GetRuneComposeInfo() const;
    int GetRuneCount() const { return 1; }
    void ClearRuneCompose();
    void OnClick_Select(int step);
    int selected() const { return m_Selected; }

    static void describe(Type<mbUI_SpriteList>& type);

  private:
    void show();
    std::shared_ptr<Network::cRuneComposeList> m_List;
    std::shared_ptr<Network::cItemInfoList> m_Items;
    int m_Selected = -1;
};

}  // namespace Braxo::UI
