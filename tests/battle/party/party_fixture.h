// A party manager on its own, with fresh tuning tables and a roster of plain records, for the
// hand-worked tables of the party's formulas. Tables and battle-math statics are shared across
// battles, so every test starts from new ones.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/party/bard_eigenvalue.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {

// Fresh tuning tables at their built-in values, and the accessory factors at 1.
inline void giveFreshTables(mbPlayerMan& man) {
    man.KNIGHT = std::make_shared<cKnightEigenvalue>();
    man.HUNTER = std::make_shared<cHunterEigenvalue>();
    man.WIZARD = std::make_shared<cWizardEigenvalue>();
    man.HEALER = std::make_shared<cHealerEigenvalue>();
    man.SAMURAI = std::make_shared<cSamuraiEigenvalue>();
    man.NIGHTWALKER = std::make_shared<cNightwalkerEigenvalue>();
    man.BARD = std::make_shared<cBardEigenvalue>();
    man.NINJA = std::make_shared<cNinjaEigenvalue>();
    man.GIMMICK = std::make_shared<cGimmickEigenvalue>();
    man.ETC = std::make_shared<cEtcEigenvalue>();
    man.PowerDumbbell = 1;
    man.SafeguardsAmulet = 1;
    man.ComboChain = 1;
}

// A unit of 1000 attack and life, at full life, with no skills; slot 0 goes on the field.
inline cPlayerInformation& addPlainUnit(mbPlayerMan& man, GM::eUnitClass cls = GM::eUnitClass::Knight,
                                        GM::eElement element = GM::eElement::Flame) {
    auto r = std::make_shared<cPlayerInformation>();
    r->playerClass = cls;
    r->element = element;
    r->attack = 1000;
    r->life = r->boostLife = r->hP = 1000;
    r->criticalRate = 0;
    r->powerOfCritical = 2;
    r->customSkills.clear();
    r->accessoryEffects.clear();
    r->passiveSkills.clear();
    man.m_PlayerInfo.push_back(r);
    if (man.m_PlayerInfo.size() == 1) {
        man.m_Param = r;
        man.m_HP = r->boostLife;
    }
    return *r;
}

class PartyFixture : public ::testing::Test {
  public:
    Engine engine;
    Ref<GameObject> host = GameObject::create("PlayerMan");
    mbPlayerMan* man = nullptr;

    void SetUp() override {
        cCalc::ResetStatics();
        Random::shared().reseed(12345);
        man = host->addComponent<mbPlayerMan>().get();
        giveFreshTables(*man);
    }
    void TearDown() override { cCalc::ResetStatics(); }

    cPlayerInformation& addUnit(GM::eUnitClass cls = GM::eUnitClass::Knight,
                                GM::eElement element = GM::eElement::Flame) {
        return addPlainUnit(*man, cls, element);
    }

    // Rates of every slot start at 0; a rate set here reads through GetPassiveSkillRate.
    void setRate(GM::ePassiveSkill skill, float rate, int slot = 0) {
        if (!man->m_PassiveSkillInfo) man->m_PassiveSkillInfo.emplace();
        auto& infos = *man->m_PassiveSkillInfo;
        while (infos.size() < man->m_PlayerInfo.size()) {
            infos.emplace_back();
            infos.back().rates = std::vector<float>(mbPlayerMan::PASSIVE_SKILL_NUM, 0.0f);
        }
        (*infos[static_cast<size_t>(slot)].rates)[static_cast<size_t>(skill)] = rate;
    }

    static void addCustom(cPlayerInformation& r, GM::eCustomSkillType type, float param) {
        r.customSkills.emplace_back(type, param);
    }
    static void addAccessory(cPlayerInformation& r, GM::eAccessoryEffect effect, float param) {
        r.accessoryEffects.emplace_back(effect, param);
    }
};

}  // namespace Braxo::Play
