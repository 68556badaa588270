// The alter ego: a copy of a host enemy that slides out from it, mirrors it and falls with it.
#pragma once

#include <string>

#include "battle/effects/markers.h"
#include "battle/enemies/character_fade.h"
#include "battle/enemies/enemy_action_base.h"

namespace Braxo::Play {

class mbEnemyAction006 final : public mbEnemyActionBase {
    BRAXO_OBJECT(mbEnemyAction006, mbEnemyActionBase)
  public:
    Ref<GameObject> m_ParentObj;
    std::string SHADER_OPA = CHARA_SHADER_OPAQUE;
    std::string SHADER_TRA = CHARA_SHADER_TRANSPARENT;
    float m_Alpha2 = 0;
    float m_Alpha1 = 0;
    float m_FadeSpeed = 1;
    float m_FadeRate = 0;
    Vector3 m_Direction;
    Vector3 m_Offset;        // current offset from the host, read by the host's bullet patterns
    Ref<mbShader> m_Shader;  // the opaque and the transparent character shader

    void SetParams(const std::vector<float>& vals) override;
    void Setup(const Ref<mbShader>& s1);
    void onStart() override;
    void onUpdate() override;

    // The spawn manager hands over the host by this field's name.
    static void describe(Type<mbEnemyAction006>& type) {
        type.link("m_ParentObj", &mbEnemyAction006::m_ParentObj);
    }

  private:
    Routine AlphaAction();
    CharacterFade Fade() const;
};

}  // namespace Braxo::Play
