// The compact unit icon of the result, acquisition, ranking, sortie and exchange screens: picture
// in its over-limit frame, level digits, class, element, stars (or the rarity as a number) and,
// where the icon has them, the values and the long name. Derived icons may add to the value fill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
struct cRankingUserInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_UnitSimpleInfo : public Component {
    BRAXO_OBJECT(mbUI_UnitSimpleInfo, Component)
  public:
    // Authored; any of them may be missing.
    Ref<Picture> m_unitImage;
    std::vector<Ref<Picture>> m_unitLevel;
    Ref<Text> m_unitAttack, m_unitHp, m_scorePoint;
    Ref<Picture> m_unitClass, m_unitElement;
    std::vector<Ref<Picture>> m_unitRarity;
    Ref<Text> m_rarityText;
    Ref<Text> m_nameText;
    Ref<Picture> m_longNameTextBg;
    Ref<Picture> m_unitFrame;

    void setUnitParameter(const Network::cUnitData* unitInfo);
    void setUnitParameter(const Network::cRankingUserInfo* unitInfo);
    virtual void setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp, float score,
                                  int class_, int rarity, int element);
    void setUnitDisable();
    void setText(const Ref<Text>& text, const std::string& context);
    void SetLongNameBg(Color colour);
    void setRarity(int rarity);
    void setUnitIconFrame(int64_t overlimitCount);
    void SimpleSet(int64_t unitId, int class_, int rare, int elem);
    void SetCustomSkillCorrectValue(const Network::cUnitData* unitInfo);

    static void describe(Type<mbUI_UnitSimpleInfo>& type);

  private:
    bool m_starsHidden = false;  // the number stands in for the stars
};

}  // namespace Braxo::UI
