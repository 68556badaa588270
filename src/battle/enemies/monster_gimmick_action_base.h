// The base of the eleven gimmicks that ride on a small enemy or a boss (their host): the host and its
// offset, element, HP with the HUD's bar, and the launch pattern with its timers. It follows the host
// every frame and fires a bullet pattern for the kinds that shoot.
#pragma once

#include <cstdint>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
}
namespace Braxo::GM {
class cGimmickRecord;
}

namespace Braxo::Play {

class mbMapEntry;
class mbWillRender;
class mbUIBar;

class mbMonsterGimmickActionBase : public Component {
    BRAXO_OBJECT(mbMonsterGimmickActionBase, Component)
  public:
    static constexpr float HP_BAR_WAIT = 0.5f;
    static constexpr float OVER_TIME = 1.0f;

    Vector3 m_Velocity;  // drift of the objects left behind (kinds 4, 10, 11)
    Ref<GameObject> m_StageObj;
    Ref<mbMapEntry> m_MapEntry;
    float m_OutTime = 0;
    GM::eElement m_Element = GM::eElement::None;
    int64_t m_Life = 5;
    int64_t m_Health = 500;
    int m_BlockIndex = 0;
    Ref<mbWillRender> m_WillRender;
    int m_TableIndex = 0;
    int m_DirectAttack = 0;
    int m_ActionTypeId = 0;       // the kind, 1 to 11
    Ref<GameObject> m_TargetObj;  // the host; none for objects left behind
    Vector3 m_TargetOffset;
    Ref<mbUIBar> m_HPBar;
    float m_HPBarCount = 0;
    bool m_DirtyHP = false;
    float m_StartScale = 1;
    std::vector<int32_t> m_BulletPatternIndex;
    std::shared_ptr<const GM::cGimmickRecord> m_Param;
    float m_LaunchInterval = 0;  // shortest time between two launch starts; 0 is no limit
    float m_LaunchTimer = 0;
    float m_DamageRate = 1;  // factor on damage that reaches the host while this gimmick stands

    virtual void Damage(int64_t val, int updown, bool critical);
    virtual void SetParams(const std::vector<float>& vals);

    // Fires bullet pattern m_BulletPatternIndex[0], turned by offsetAngle, unless the launch timer runs.
    void Launch(float offsetAngle);
    void SetElementColor();
    void HPBarUpdate();
    static float GetAngle(float deg) { return deg + 270; }
    bool WillRender() const;

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbMonsterGimmickActionBase>& type);

  protected:
    void BaseStart();
    void BaseUpdate();
    void FollowHost();
    static float BattleDeltaTime();
    Routine LaunchAction(float offsetAngle);
    Routine LaunchTimerAction();
};

}  // namespace Braxo::Play
