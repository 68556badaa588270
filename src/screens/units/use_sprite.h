// The confirmation of one sprite used on a unit: the sprite's name, description and cost, the
// count left afterwards, and for experience and skill sprites the level before and after with the
// bars of the fraction before and after and the percent gained.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
struct cExpSpriteInfo;
struct cSlotInfo;
struct cUnitExpInfo;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_ItemInfo;

class mbUI_UseSprite final : public Component {
    BRAXO_OBJECT(mbUI_UseSprite, Component)
  public:
    Ref<Text> m_TitleText, m_ConfirmText, m_ComposeCoinText;
    Ref<mbUI_ItemInfo> m_SpriteInfo;
    std::vector<Ref<GameObject>> m_DisplayType;
    std::vector<Ref<Text>> m_MaxUnitLvText;
    Ref<Text> m_BeforeUnitLvText, m_AfterUnitLvText, m_AddUnitLvText, m_AddRateUnitLvText;
    Ref<GameObject> m_LvUpText;
    std::vector<Ref<Picture>> m_GaugesImg;
    Ref<Text> m_CoinText, m_AfterCountText;
    Ref<Text> m_BeforeSkillLvText, m_AfterSkillLvText;
    std::vector<Ref<Text>> m_MaxSkillLvText;
    Ref<Text> m_AddSkillLvText, m_AddRateSkillLvText;
    Ref<Text> m_ASkillText, m_PartySkillText;
    Ref<Picture> m_ASkillIcon, m_ASkillIconBg;
    std::shared_ptr<Network::cExpSpriteInfo> m_Info;

    void SetExpCompose(const Network::cUnitData& unit, const Network::cExpSpriteInfo& info,
                       const std::vector<Network::cUnitExpInfo>& unitExpInfo);
    void SetSkillCompose(const Network::cUnitData& unit, const Network::cExpSpriteInfo& info,
                         const std::vector<Network::cUnitExpInfo>& unitExpInfo);
    void SetSlotCompose(const Network::cUnitData& unit, const Network::cExpSpriteInfo& info,
                        const std::vector<Network::cSlotInfo>& slotInfo, int64_t slotMax);
    int64_t GetSpriteId() const;
    int64_t GetCoin() const;
    static void SetText(const Ref<Text>& text, const std::string& content);

    static void describe(Type<mbUI_UseSprite>& type);

  private:
    void SetCommonDisplay(const Network::cExpSpriteInfo& info, int displayType);
    void bars(float before, float after, bool markerShown, bool full);
};

}  // namespace Braxo::UI
