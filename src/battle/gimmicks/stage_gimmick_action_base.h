// The base of the thirteen stage-wide gimmicks, each on an empty object under the STAGE_GIMMICK
// container: the damage over time of the heat, cold and acid kinds, the screen overlay made from
// the spawn manager's overlay templates, and the easing of the fog depths.
#pragma once

#include <cstdint>
#include <vector>

#include "content/gm_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Renderer;
}

namespace Braxo::Play {

class mbBulletMan;
class mbWillRender;
struct cStageGimmickInfo;

class mbStageGimmickActionBase : public Component {
    BRAXO_OBJECT(mbStageGimmickActionBase, Component)
  public:
    static constexpr int FOG_ID = 3;
    static constexpr int DARKNESS_ID = 4;
    static constexpr float FADE_TIME = 0.11f;  // wait while an earlier overlay is still on the screen mesh

    Vector3 m_Velocity;
    int64_t m_Attack = 0;  // one tick of the damage over time; below 1 means none
    float m_AttackInterval = 2;
    float m_AttackTimer = 0;
    Ref<GameObject> m_StageObj;
    int m_ActionTypeId = 0;
    Ref<mbWillRender> m_WillRender;
    Ref<GameObject> m_Object;  // the screen overlay
    GM::eElement m_Element = GM::eElement::None;
    Ref<mbBulletMan> m_BulletMan;
    std::vector<float> m_StartZ{55, 60};  // fog start depth: plain, with the party's fog spec
    std::vector<float> m_EndZ{77, 90};
    float m_StartDistance = 0;
    float m_EndDistance = 0.1f;
    float m_TargetStartDistance = 55;
    float m_TargetEndDistance = 77;

    virtual void Damage(int64_t val, float elem, bool critical);
    virtual void SetParams(const std::vector<float>& vals);

    void onStart() override;
    void onUpdate() override;

    Routine StartAction(int objId);
    Routine FogActionSub();

    // The spawn manager's record of the conditions in force, or null outside a battle.
    static cStageGimmickInfo* Info();

    static void describe(Type<mbStageGimmickActionBase>& type);

  protected:
    void DamageOverTime();
    void ChooseFogTargets();
    int m_FogPlayIndex = -1;
};

}  // namespace Braxo::Play
