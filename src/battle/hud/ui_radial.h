// Circular gauges drawn by an image's fill: a bare fill, and the chest timer's ring that follows a
// battle object, colours itself by its fill and fades in and out.
#pragma once

#include <vector>

#include "battle/hud/color_value.h"
#include "engine/scene/component.h"

namespace Braxo::Play {

class mbUIRadial final : public Component {
    BRAXO_OBJECT(mbUIRadial, Component)
  public:
    Ref<GameObject> m_Bar;
    float m_Rate = 0;
    float m_LastRate = -1;

    void onUpdate() override;

    static void describe(Type<mbUIRadial>& type);
};

class mbUIRadialBar final : public Component {
    BRAXO_OBJECT(mbUIRadialBar, Component)
  public:
    Ref<GameObject> m_Bar;
    Ref<GameObject> m_BackGround;
    Ref<GameObject> m_Attention;
    Ref<GameObject> m_TargetObj;
    Vector3 m_OffsetPos;
    float m_Rate = 0;
    float m_LastRate = -1;
    float m_BaseAlpha = 1;
    float m_Alpha = 0;
    float m_LastAlpha = -1;
    float m_MimicAlpha = 0;
    float m_LastMimicAlpha = -1;
    std::vector<cColorValue> m_Colors{{1, 0.92f, 0.016f, 1, 0}, {1, 0.75f, 0, 1, 0.5f}, {1, 0, 0, 1, 1}};

    Color GetColor(float rate, float alpha) const;
    void onUpdate() override;

    static void describe(Type<mbUIRadialBar>& type);
};

}  // namespace Braxo::Play
