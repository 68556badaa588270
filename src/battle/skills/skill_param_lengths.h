// The least number of values a unit's actionParam must carry for each action skill: the skill
// reads elements below this length. The unit data, the bake's check of it and the skill rows all
// take the lengths from here. Self-contained, so that the bake can read it too.
#pragma once

#include <array>
#include <string_view>

namespace Braxo::Play {

struct sSkillParamLength {
    std::string_view skill;  // eActionSkill name
    int length;
};

// By id from 1 (entry id - 1). 58 reads 1 + 7 values a sword; the least is one sword.
inline constexpr std::array<sSkillParamLength, 129> kSkillParamLengths = {{
    {"Bound", 0},
    {"Throw", 2},
    {"UTurn", 1},
    {"ShiningSpear", 2},
    {"DoubleSpear", 6},
    {"RollingShield", 5},   // its shields read their size and their change of speed from 1 to 4
    {"GuardianShield", 2},  // its shield reads the reach of its flight from element 1
    {"ReflectShield", 1},
    {"Purification", 1},
    {"Yata1", 2},
    {"MirrorDrone", 2},
    {"FollowDrone", 2},
    {"SearchDrone", 2},
    {"FixDrone", 2},
    {"FormationDrone", 4},
    {"HuntingDrone", 2},
    {"ThrowingBomb", 4},
    {"BombThrowing", 2},
    {"ShurikenFire", 0},
    {"LargeShuriken", 3},
    {"MeteorLine", 2},
    {"SingleMeteor", 2},
    {"RollingSaw", 2},
    {"MagicSword", 2},
    {"Tornado", 3},
    {"ReflectStorm", 2},
    {"StickyBolt", 2},
    {"BranchBolt", 5},
    {"LockOnMagic", 2},
    {"WebMagic", 3},
    {"GuardianShieldL", 2},  // its shield reads the reach of its flight from element 1
    {"LargeShuriken2", 5},
    {"RollingSaw2", 2},
    {"RevolveShield", 1},
    {"LineDetonation", 3},
    {"SprinkleDrone", 4},
    {"Crossfix", 4},
    {"MagicBubble", 6},
    {"Indignation", 3},
    {"AllHeal", 1},
    {"PulseHeal", 2},
    {"PinpointHeal", 1},
    {"Resurrection", 1},
    {"WindBlades", 3},
    {"ThreeStepThrust", 2},
    {"RainSlashing", 3},
    {"BloodTrading", 3},
    {"BloodOfBlood", 6},
    {"MadBlood", 5},
    {"StruggleFeast", 0},
    {"BurningFeast", 0},
    {"DemonicRhapsody", 0},
    {"Alchemy", 0},
    {"ArtOfDivision", 0},
    {"ScuffleLightning", 0},
    {"CleaveBoomerang", 3},  // the fan, and the blade size and substantiation its shots read
    {"UTurnW", 4},
    {"MagicSword2", 8},
    {"BlackHole", 2},
    {"KnightAS001", 2},
    {"KnightAS002", 4},
    {"KnightAS003", 2},
    {"KnightAS004", 4},
    {"KnightAS005", 4},
    {"KnightAS006", 4},
    {"KnightAS007", 4},
    {"KnightAS008", 4},
    {"KnightAS009", 4},
    {"KnightAS010", 4},
    {"HunterAS001", 4},
    {"HunterAS002", 4},
    {"HunterAS003", 4},
    {"HunterAS004", 4},
    {"HunterAS005", 4},
    {"HunterAS006", 4},
    {"HunterAS007", 4},
    {"HunterAS008", 4},
    {"HunterAS009", 4},
    {"HunterAS010", 4},
    {"WizardAS001", 7},
    {"WizardAS002", 3},
    {"WizardAS003", 3},
    {"WizardAS004", 3},
    {"WizardAS005", 3},
    {"WizardAS006", 3},
    {"WizardAS007", 3},
    {"WizardAS008", 3},
    {"WizardAS009", 3},
    {"WizardAS010", 3},
    {"HealerAS001", 4},
    {"HealerAS002", 3},
    {"HealerAS003", 3},
    {"HealerAS004", 3},
    {"HealerAS005", 3},
    {"HealerAS006", 3},
    {"HealerAS007", 3},
    {"HealerAS008", 3},
    {"HealerAS009", 3},
    {"HealerAS010", 3},
    {"SamuraiAS001", 4},
    {"SamuraiAS002", 3},
    {"SamuraiAS003", 3},
    {"SamuraiAS004", 3},
    {"SamuraiAS005", 3},
    {"SamuraiAS006", 3},
    {"SamuraiAS007", 3},
    {"SamuraiAS008", 3},
    {"SamuraiAS009", 3},
    {"SamuraiAS010", 3},
    {"NightwalkerAS001", 5},
    {"NightwalkerAS002", 3},
    {"NightwalkerAS003", 3},
    {"NightwalkerAS004", 3},
    {"NightwalkerAS005", 3},
    {"NightwalkerAS006", 3},
    {"NightwalkerAS007", 3},
    {"NightwalkerAS008", 3},
    {"NightwalkerAS009", 3},
    {"NightwalkerAS010", 3},
    {"AssassinAS001", 3},
    {"AssassinAS002", 3},
    {"AssassinAS003", 3},
    {"AssassinAS004", 3},
    {"AssassinAS005", 3},
    {"AssassinAS006", 3},
    {"AssassinAS007", 3},
    {"AssassinAS008", 3},
    {"AssassinAS009", 3},
    {"AssassinAS010", 3},
}};

// The least length of an id, or 0 outside 1 to 129.
constexpr int SkillParamLengthOf(int id) {
    return id >= 1 && id <= 129 ? kSkillParamLengths[static_cast<size_t>(id - 1)].length : 0;
}
// The least length of a skill by its name, or -1 for an unknown name.
constexpr int SkillParamLengthOf(std::string_view skill) {
    for (const auto& entry : kSkillParamLengths)
        if (entry.skill == skill) return entry.length;
    return -1;
}

}  // namespace Braxo::Play
