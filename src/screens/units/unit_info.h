// The unit card: the cell of every owned-unit grid and the larger party-slot card of the unit
// menu and the party editor. It keeps the unit it shows, reports short and long taps with it, and
// carries the new, party, caution and completed-acquisition marks. It only displays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Braxo {
class Animator;
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
class cPartyList;
struct cAccessoryStatus;
struct cPassiveSkillData;
}  // namespace Braxo::Network

namespace Braxo::UI {

class mbUI_UnitInfo final : public Component {
    BRAXO_OBJECT(mbUI_UnitInfo, Component)
  public:
    using dCallBackFunc = std::function<void(const Network::cUnitData&)>;

    // Authored; any of them may be missing.
    Ref<Picture> m_unitImage;
    std::vector<Ref<Picture>> m_unitLevel;
    Ref<Text> m_unitAttack, m_unitHp, m_scorePoint;
    Ref<Picture> m_unitClass, m_unitElement;
    std::vector<Ref<Picture>> m_unitRarity;
    std::vector<Ref<Picture>> m_UnitAccImage;
    Ref<GameObject> m_NoneImageObj, m_UnitObj;
    Ref<GameObject> m_newMark, m_partyMark, m_cautionMark;
    Ref<Text> m_UnitName;
    Ref<Text> m_Shot, m_ActionSkill, m_Bom;
    Ref<Text> m_PassiveSkills, m_PartySkill;
    Ref<GameObject> m_UnitOverRarity;
    Ref<Text> m_Cost;
    Ref<Text> m_NameText;
    Ref<Picture> m_LongNameTextBg;
    Ref<Animator> m_CautionAnim;
    Ref<Picture> m_UnitFrame;
    Ref<Text> m_PSkillType;
    Ref<GameObject> m_CompletedAcquisitionMark;
    Color m_GrayColor{0.4f, 0.4f, 0.4f, 1};
    Ref<Text> m_ShotTypeTxt;

    dCallBackFunc m_ShortTapFunction, m_LongTapFunction;
    std::shared_ptr<Network::cUnitData> m_Unit;
    bool m_IsLongTapGrayFunc = false;

    void setUnitParameter(const Network::cUnitData* unitInfo);
    void setUnitParameter(int64_t unitId, int level, int64_t attack, int64_t hp, float score, int class_,
                          int rarity, int element);
    void setUnitIcon(const Network::cUnitData* unitInfo);
    void setUnitDisable();
    int64_t GetUnitId() const;
    void SwitchSortIcon(int sortMode);
    void SetCustomSkillCorrectValue();
    void SetTapFunction(dCallBackFunc shortTapFunk, dCallBackFunc longTapFunk);
    void OnClick_Icon();
    void OnClick_IconLongTap();
    void IsLongTapGrayFunc(bool enable) { m_IsLongTapGrayFunc = enable; }
    void SetGray(bool enable);
    bool IsGray() const;
    void SetNotUnit(bool notUnit);
    void DragUnit(bool notUnitEnable);
    void SetLongNameBg(Color colour);
    void SetMark(const std::vector<Network::cAccessoryStatus>* acc);
    bool IsSetParty() const;
    void SetPartyMark(const std::vector<int64_t>* editUnits, const Network::cPartyList* partylist,
                      bool isAdd);
    void SetCompletedAcquisitionMark(bool isCompletedAcquisitionMark);
    void SetSpriteCautionMark(bool isEnable);
    void SetPartyFormationParam(const Network::cUnitData* unitInfo);
    void MakeLine(int maxCount);
    static int GetPriority(const std::vector<Network::cPassiveSkillData>& datas);
    void SetIsEquipAccs(const std::vector<Network::cAccessoryStatus>* accList, int64_t uId);
    void SetUnitIconFrame();
    static void setText(const Ref<Text>& text, const std::string& context);

    // The texts the card builds, without a card.
    static std::string LongName(int64_t unitId);
    // The party-skill text with a line break before "【" when it would run past `maxCount`
    // characters, or none when it stays as it is.
    static std::optional<std::string> BrokenLine(const std::string& text, int maxCount);
    static std::string FrameSpriteName(int64_t overlimitCount);
    // The frame picture of a unit icon: the first picture beside the unit's picture under its
    // parent, or none.
    static Ref<Picture> FindIconFrame(Picture* unitImage);

    // The stars, or the number above six; both are set on every call.
    void setRarity(int rarity);

    static void describe(Type<mbUI_UnitInfo>& type);
};

}  // namespace Braxo::UI
