// The windows of the gacha screen: the draw confirmations, the reveal panel of the drawn units, the
// multi-draw result with its unit cards, and the prize list with its rates.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/window_base.h"
#include "server/records/gacha_records.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"

class mbUI_HomeUnitImage;
class mbUI_HomeUnitModel;

namespace Braxo {
class CanvasGroup;
class Dropdown;
class Picture;
class Sprite;
class Text;
}  // namespace Braxo

namespace Braxo::Play {
class Eff_MaterialColor;
}

namespace Braxo::View {

class mbView_Base;
class mbUI_GachaBanner;

// Asks to confirm a single or multi draw, with the price in coins or gems and what is held.
class mbWindow_GachaConfirm final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GachaConfirm, mbWindow_Base)
  public:
    GM::eGachaType m_Mode = GM::eGachaType::None;
    static constexpr const char* WINDOW_CONFIRM = "GachaConfirm";
    static constexpr const char* CONFTXTINFGEM1 = "GachaConfirm1G";
    static constexpr const char* CONFTXTINFCOIN1 = "GachaConfirm1C";
    static constexpr const char* CONFTXTINFONE2 = "GachaConfirm2Single";
    static constexpr const char* CONFTXTINF2 = "GachaConfirm2Multi";
    static constexpr const char* CONFTXTCOST = "GachaConfirmCost";
    static constexpr const char* CONFTXTTOTALGEM = "GachaConfirmPossessionG";
    static constexpr const char* CONFTXTTOTALCOIN = "GachaConfirmPossessionC";
    bool m_multi = false;
    Ref<mbUI_GachaBanner> m_confirmbanner;
    Ref<Text> m_ConfirmText;
    Ref<Text> m_ConfirmText2;
    Ref<Text> m_ConfirmCost;
    Ref<Text> m_ConfirmCostTitle;
    Ref<Sprite> m_ConfirmGemIcon;
    Ref<Sprite> m_ConfirmCoinIcon;
    std::vector<Ref<Picture>> m_CostIcon;
    std::shared_ptr<Network::cGachaInfo> m_GachaInfo;
    static inline GM::eGachaType m_InitialMode = GM::eGachaType::None;
    static inline std::shared_ptr<Network::cGachaInfo> m_InitialGacha;
    static inline bool m_InitialMulti = false;
    static inline bool m_Confirm = false;

    static void Setup(const Network::cGachaInfo* info, GM::eGachaType mode);
    static Routine Execute(Ref<mbView_Base> view, bool multi);
    static bool Confirm() { return m_Confirm; }
    void OnClick_ConfirmOK();
    void OnClick_ConfirmCancel();
    void termConfirm();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_GachaConfirm>& type);

  private:
    bool m_Closing = false;
};

// Asks to confirm a ticket draw and how many tickets to use, from 1 to 10.
class mbWindow_GachaConfirmTicket final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GachaConfirmTicket, mbWindow_Base)
  public:
    static constexpr const char* WINDOW_CONFIRM = "GachaConfirmTicket";
    static constexpr const char* CONFTXTINFO = "GachaConfirmTicket";
    Ref<mbUI_GachaBanner> m_confirmbanner;
    Ref<Text> m_ConfirmText;
    Ref<Text> m_ConfirmTicketCount;
    std::vector<Ref<Picture>> m_CostIcon;
    std::shared_ptr<Network::cGachaInfo> m_GachaInfo;
    static inline uint32_t m_InitialGacha = 0;
    static inline int m_Confirm = 0;
    Ref<Dropdown> m_Drop;
    int m_TicketCount = 0;

    static Routine Execute(Ref<mbView_Base> view, uint32_t gachaid);
    static int Confirm() { return m_Confirm; }
    int TicketCount() const { return m_TicketCount; }
    void setTicketCount(int value);
    void OnChangeDrop(int index);
    void OnClick_ConfirmOK();
    void OnClick_ConfirmCancel();
    void termConfirm();

    void onStart() override;
    void onUpdate() override;
    static void describe(Type<mbWindow_GachaConfirmTicket>& type);

  private:
    bool m_Closing = false;
};

// The reveal panel: one drawn unit at a time with its picture, rarity and element effects, its
// rarity sound and, when new, its gacha voice, until the player taps.
class mbWindow_GachaGetUnit final : public Component {
    BRAXO_OBJECT(mbWindow_GachaGetUnit, Component)
  public:
    static constexpr const char* REST_ANIM = "New Trigger";
    static constexpr const char* ANIME_ONE = "Once";
    static constexpr const char* ANIME_11 = "Eleven";
    static constexpr float MIN_WAIT = 1.0f;
    static constexpr float MAX_WAIT = 5.0f;
    static constexpr float HELLO_WAIT = 1.0f;
    Ref<GameObject> m_DirectEff;
    std::vector<Ref<GameObject>> m_ElementEff;
    std::vector<Ref<GameObject>> m_RareEff;
    Ref<GameObject> m_DirectBody;
    std::vector<Ref<GameObject>> m_RareTitle;
    std::vector<Ref<GameObject>> m_RareStar;
    Ref<GameObject> m_Info;
    Ref<Text> m_InfoText;
    Ref<::mbUI_HomeUnitImage> m_Image;
    Ref<CanvasGroup> m_AlphaTarget;
    float m_AlphaAnimeTime = 1;
    Ref<Play::Eff_MaterialColor> m_MaterialCol;
    std::string m_trigger;
    static inline Ref<mbWindow_GachaGetUnit> instance;
    Network::cUnitData m_UnitParam;
    bool IsTapped = false;
    float m_fadeTime = 0;
    bool m_isNew = false;
    bool m_okTap = false;
    int m_VoiceID = -1;

    static Ref<mbWindow_GachaGetUnit> openWindow(const Ref<GameObject>& root, bool multi);
    static void closeWindow();
    Routine SetUnitParam(Network::cUnitData unitparam, bool isnew);
    Routine Execute(bool VoiceCheck);
    Routine Setup(bool VoiceCheck);
    Routine WaitTap();
    Routine PlayVoice(int VoiceID);
    void PlaySe();
    void ShowUnit();
    void CloseWindow();
    void setalpha();
    void OnClick();
    // The rarity sound of a reveal; none for a rarity without one.
    static int seOfRarity(int rarity);

    static void describe(Type<mbWindow_GachaGetUnit>& type);

  private:
    int64_t m_ShownUnit = 0;  // the unit the picture was last given
};

class mbWindow_GachaResult;

}  // namespace Braxo::View

namespace Braxo::UI {

// A unit card of the multi-draw result (and of the shop): picture, level digits, class, element,
// rarity stars or number, and the new mark.
class mbUI_GachaUnit final : public Component {
    BRAXO_OBJECT(mbUI_GachaUnit, Component)
  public:
    GM::eRarity MaxRare = static_cast<GM::eRarity>(7);
    Ref<Picture> m_unitImage;
    std::vector<Ref<Picture>> m_unitLevel;
    Ref<Text> m_unitLevelText;
    std::vector<Ref<Picture>> m_unitLevelMax;
    Ref<Text> m_unitLevelMaxText;
    Ref<Picture> m_unitClass;
    Ref<Picture> m_unitElement;
    std::vector<Ref<Picture>> m_unitRarity;
    Ref<Picture> m_OverRare;
    Ref<Text> m_TxtRare;
    Ref<GameObject> m_IsNew;
    std::shared_ptr<Network::cUnitData> m_unitdata;
    Ref<View::mbWindow_GachaResult> m_parentwindow;
    bool m_retry = false;

    void SetParam(Ref<View::mbWindow_GachaResult> parent, const Network::cUnitData& unit, bool isNew);
    void apply(bool isNew);
    void SetImage(int64_t unitId);
    void SetLevel(int level);
    void SetLevelMax(int level);
    static void _SetLevel(const std::vector<Ref<Picture>>& digits, int level);
    void SetClass();
    void SetElement();
    void SetRarity(int rarity);
    void SetIsNew(bool isNew);
    void OnClick();

    void onUpdate() override;
    static void describe(Type<mbUI_GachaUnit>& type);
};

}  // namespace Braxo::UI

namespace Braxo::View {

// All units of a multi draw at once, one card a slot; a card opens the unit's detail.
class mbWindow_GachaResult final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GachaResult, mbWindow_Base)
  public:
    enum class eResult { None = 0, Close = 1 };
    using dGetUnit = std::function<Network::cUnitData(int)>;
    using dGetNew = std::function<bool(int)>;
    using dOnOver = std::function<void()>;

    Ref<GameObject> m_Body;
    eResult m_Result = eResult::None;
    static constexpr const char* MULTIIMG = "Image-Chara";
    std::vector<Ref<GameObject>> m_ResultM;
    std::vector<Ref<UI::mbUI_GachaUnit>> m_ResultUnit;
    Ref<GameObject> m_CardTemplate;
    int m_SelectNum = 0;

    static Routine OpenResult(Ref<mbView_Base> view, Ref<GameObject> root, int count, dGetUnit getUnit,
                              dGetNew getNew, dOnOver onOver);
    Routine Execute(int count, dGetUnit getUnit, dGetNew getNew, dOnOver onOver);
    void OnClick_Close();
    void OnClickDetail(const Network::cUnitData& unit);
    void SetClickNumber(int number) { m_SelectNum = number; }
    Routine ExecDetail(Network::cUnitData unit);
    void initUI(int count);
    void initResult(int count, const dGetUnit& getUnit, const dGetNew& getNew);
    Routine termResult();
    void ButtonEnable(bool enable);
    static Network::cGetUnitDirectionParameter getDirectParam(int idx);

    static void describe(Type<mbWindow_GachaResult>& type);
};

class mbUI_GachaUnitList;

// The prizes of a gacha (the four ticket gachas on the ticket page) with the chance of each rarity.
class mbWindow_GachaUnitList final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_GachaUnitList, mbWindow_Base)
  public:
    static constexpr int RARECOUNT = 7;
    Ref<Text> Title;
    Ref<GameObject> SubTitle;
    Ref<Text> TextUpdate;
    Ref<GameObject> Template;
    Ref<GameObject> Parent;

    static Ref<mbWindow_GachaUnitList> Open(Ref<mbView_Base> view, int id);
    void Init(int baseid);
    void OnClose();

    void onUpdate() override;
    static void describe(Type<mbWindow_GachaUnitList>& type);

  private:
    bool m_Closing = false;
};

// One gacha's prizes by rarity, with a star and a rate column.
class mbUI_GachaUnitList final : public Component {
    BRAXO_OBJECT(mbUI_GachaUnitList, Component)
  public:
    static constexpr int RARECOUNT = 7;
    static constexpr int ITEMCOUNT = 1;
    static constexpr int TYPECOUNT = 8;
    static constexpr int ITMIDX = 7;
    Ref<Text> SubTitle;
    Ref<Text> RarityStar;
    Ref<Text> RarityRate;
    std::vector<Ref<GameObject>> RarityStars;
    std::vector<Ref<GameObject>> RarityStarParents;
    Ref<GameObject> NameBase;
    std::array<std::vector<Network::cGachaItem>, TYPECOUNT> m_List;
    std::array<std::vector<Ref<GameObject>>, TYPECOUNT> m_Unit;
    Ref<Text> ExplanationTitle;
    Ref<Text> Explanation;
    uint32_t m_GachaID = 0;

    uint32_t GachaID() const { return m_GachaID; }
    void setGachaID(uint32_t id);
    void setup();
    void Clean();
    // The rate of each group in percent, as the rate column shows it: rarities 1 to 7, then items.
    static std::array<float, TYPECOUNT> Rates(const Network::cGachaInfo& info,
                                              const std::array<bool, TYPECOUNT>& filled);

    static void describe(Type<mbUI_GachaUnitList>& type);

  private:
    void makeLines(int group);
};

}  // namespace Braxo::View
