// The board of the kit's gallery: it switches the gallery between its window, its stage and its
// battle, places the stage's figures, and says on the window's ribbon what each control did, so
// that a script can check the effect of every tap, drag, scroll, pick and keystroke.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Dropdown;
class ScrollRect;
class Text;
}  // namespace Braxo

namespace Braxo::Testing {

class GalleryBoard final : public Component {
    BRAXO_OBJECT(GalleryBoard, Component)
  public:
    // 0 the window over the stage, 1 the stage alone, 2 the battle.
    void ShowView(int view);
    void OnUnitsTab(bool on);
    void OnItemsTab(bool on);
    void OnSound(bool on);
    void OnVolume(float value);
    void OnName(std::string name);
    void OnElement(int index);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<GalleryBoard>& type);

  private:
    void say(const std::string& text);

    Ref<GameObject> m_Window, m_Dim, m_Back, m_Units, m_Items, m_StageCamera, m_BattleCamera, m_Battle,
        m_Spots, m_Count;
    Ref<Text> m_Said;
    Ref<Dropdown> m_Element;
    Ref<ScrollRect> m_List;  // the heroes' list, watched for reaching its end
    bool m_AtEnd = false;
    bool m_SeenTop = false;
    std::vector<Ref<GameObject>> m_Figures;  // templates, placed on the spots in order
    Ref<GameObject> m_BattleSpots;
    std::vector<Ref<GameObject>> m_BattleFigures;
    int m_View = 0;
};

// Makes the gallery's classes known by name.
void registerGalleryTypes();

}  // namespace Braxo::Testing
