// Small widgets of the unit screens: the colour table by element behind a unit's long name, the
// row of a unit's accessory icons, and the drag that turns a shown unit model.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace Braxo {
class Picture;
}

namespace Braxo::Network {
struct cAccessoryStatus;
}

namespace Braxo::UI {

class mbUI_ElementColor final : public Component {
    BRAXO_OBJECT(mbUI_ElementColor, Component)
  public:
    std::vector<Color> m_LongNameBGTextColor;

    // The colour at index `elem`, white past the table.
    Color GetLongNameBGTextColor(int elem) const;

    static void describe(Type<mbUI_ElementColor>& type);
};

class mbUI_RebirthEffInfo final : public Component {
    BRAXO_OBJECT(mbUI_RebirthEffInfo, Component)
  public:
    std::vector<Ref<Picture>> m_AccImgs;

    void SetAccImg(const std::vector<Network::cAccessoryStatus>& acc);

    static void describe(Type<mbUI_RebirthEffInfo>& type);
};

class mbUI_SwipeUnit final : public Component, public BeginDragHandler, public DragHandler {
    BRAXO_OBJECT(mbUI_SwipeUnit, Component)
  public:
    static constexpr const char* PARENT_NAME = "Angle_offset";

    Ref<GameObject> m_TargetObj;
    Ref<GameObject> m_Unit;
    float m_Distance = 0.1f;
    Vector2 m_OneBeforePos;

    bool SetUnit();
    Vector2 GetLocalPos(Vector2 screenPos) const;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    // The turn of one drag event: -5 degrees when the pointer moved right, else +5; 0 when the
    // pointer stays within `distance` of the press.
    static float TurnOf(Vector2 press, Vector2 previous, Vector2 current, float distance);

    static void describe(Type<mbUI_SwipeUnit>& type);

  private:
    Vector2 m_pressPos;
};

}  // namespace Braxo::UI
