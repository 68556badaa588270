// A cloak: the host is transparent, showing faintly for a moment every cycle.
#pragma once

#include <string>

#include "battle/enemies/character_fade.h"
#include "battle/enemies/monster_gimmick_action_base.h"

namespace Braxo::Play {

class mbMonsterGimmickAction008 final : public mbMonsterGimmickActionBase {
    BRAXO_OBJECT(mbMonsterGimmickAction008, mbMonsterGimmickActionBase)
  public:
    static constexpr int OBJ_ID = 7;
    // Despite their constant-style names, both shader names are ordinary strings held by each
    // instance and can be changed at run time.
    std::string SHADER_OPA = CHARA_SHADER_OPAQUE;
    std::string SHADER_TRA = CHARA_SHADER_TRANSPARENT;
    int m_ShieldNum = 1;
    float m_Radius = 1;
    float m_Speed = 1;
    int m_ParentIndex = 0;
    int64_t m_LastHP = 1000;
    // Together with m_Alpha at 0, this makes a new instance start out cloaked.
    bool m_IsTransparency = true;
    float m_Alpha = 0;
    Ref<GameObject> m_ShaderObj;

    void SetParams(const std::vector<float>& vals) override;

    static void describe(Type<mbMonsterGimmickAction008>&) {}

  private:
    Routine StartAction();
    Routine AlphaAction();
    // Const and returned by value, so the caller gets its own object and the gimmick's members
    // stay unchanged.
    CharacterFade Fade() const;
};

}  // namespace Braxo::Play
