// Animation events of an enemy or boss model: the death sequence, numbered and random sounds, parts
// switched on and off after delays, and the hold that keeps a boss from moving.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo::Play {

// One random-sound set: candidates tried in order, each winning with its rate.
struct cRandomSeOne {
    float m_RandomSeWait = 0;
    std::vector<float> m_LotteryRate{0.1f};
    std::vector<std::string> m_RandomSeNames{"BO0001_flap"};

    static void describe(Type<cRandomSeOne>& type);
};

class mbEnemyEvent final : public Component {
    BRAXO_OBJECT(mbEnemyEvent, Component)
  public:
    Ref<GameObject> m_DeadEffect;
    float m_WaitTime = 0;
    float m_VisibleTime = 0;
    float m_DestroyTime = 1;
    std::string m_DeadSe = "EN_DAMAGE_dead_burst";
    float m_SeWaitTime = 0;
    std::vector<float> m_SeWaits{0};
    std::vector<std::string> m_SeNames{"BO0001_flap"};
    std::vector<cRandomSeOne> m_RandomSE;
    std::vector<float> m_ActiveWaits{0};
    std::vector<Ref<GameObject>> m_ActiveObjs{Ref<GameObject>()};
    std::vector<float> m_InActiveWaits{0};
    int m_DoNotMove = 0;

    void StartSinking();
    void StartSE(int id);
    void RandomSE(int id);
    void StartActive(int id);
    void StartInActive(int id);
    void DoNotMove(int id) { m_DoNotMove = id != 0 ? 1 : 0; }

    static void describe(Type<mbEnemyEvent>& type);

  private:
    Routine DeadAction();
    Routine DeadSeAction();
    Routine VisibleAction();
    Routine SeAction(std::string name, float wait);
    Routine ActiveAction(int id);
    Routine InActiveAction(int id);
};

}  // namespace Braxo::Play
