// Sizes and offsets of an enemy, boss or gimmick template: where its shields and reflect barrier
// sit, how far its alter egos stand, its entry scale and its bounding box.
#pragma once

#include "engine/scene/component.h"

namespace Braxo::Play {

class mbGimmickInfo final : public Component {
    BRAXO_OBJECT(mbGimmickInfo, Component)
  public:
    float m_ShieldScale = 1;
    Vector3 m_ShieldOffset;
    Ref<GameObject> m_AttachObject;
    float m_ReflectBarrierScale = 1;
    Vector3 m_ReflectBarrierOffset;
    float m_AlterEgoDistance = 4;
    // A length: the look-ahead of floor navigation, the radius of floor queries, the visibility
    // margin and the scale of the entry effect.
    float m_EntryScale = 1;
    // The template's bounding box as authored: centre and full size.
    struct Box {
        Vector3 center;
        Vector3 size{1, 1, 1};
        Bounds bounds() const { return Bounds(center, size); }
        static void describe(Type<Box>& type);
    };
    Box m_Bounds;

    static void describe(Type<mbGimmickInfo>& type);
};

}  // namespace Braxo::Play
