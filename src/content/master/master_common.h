// The pieces every master table shares: sizes, the reward of an item and the unit restriction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/reflect/type.h"

namespace Braxo::GM {

inline constexpr int THRESHOLD_SIZE = 5;
inline constexpr int REWARD_SIZE = 8;

class cGmConst {
  public:
    static constexpr int EnemyLevelMin = 1;
    static constexpr int EnemyLevelMax = 250;
    static constexpr int EnemyLevelSize = 250;
    static constexpr int PARTY_MAX_NUM = 4;
};

// One reward: an item of a category, a count, and an option whose meaning the category gives.
class cRewardItem {
  public:
    eItemCategory category{};
    int64_t id = 0;
    int32_t count = 0;
    int64_t option = 0;

    static void describe(Type<cRewardItem>& type);
};

// Which units a condition, requirement or piece of equipment concerns: bit k of a word allows
// the value k of its enumeration, and a word with every bit set (the default) allows everything.
class cRestrict {
  public:
    static constexpr int32_t ALL = -1;

    int32_t classFlag = ALL;
    int32_t elementFlag = ALL;
    int32_t genderFlag = ALL;
    int32_t familyFlag = ALL;
    int32_t rarityFlag = ALL;

    bool IsClass(int value) const { return hasBit(classFlag, value); }
    bool IsElement(int value) const { return hasBit(elementFlag, value); }
    bool IsGender(int value) const { return hasBit(genderFlag, value); }
    bool IsFamily(int value) const { return hasBit(familyFlag, value); }
    bool IsRarity(int value) const { return hasBit(rarityFlag, value); }

    // The five tests on a unit's battle record (anything with element, playerClass, rarity, family
    // and gender).
    template <class Info>
    bool IsMatchUnit(const Info& info) const {
        return IsElement(static_cast<int>(info.element)) && IsClass(static_cast<int>(info.playerClass)) &&
               IsRarity(static_cast<int>(info.rarity)) && IsFamily(static_cast<int>(info.family)) &&
               IsGender(static_cast<int>(info.gender));
    }

    static void describe(Type<cRestrict>& type);

  private:
    static bool hasBit(int32_t word, int value) {
        return value >= 0 && value < 32 && ((static_cast<uint32_t>(word) >> value) & 1u) != 0;
    }
};

}  // namespace Braxo::GM
