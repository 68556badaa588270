// The rarity-up confirmation (the stars before and after, the level cap and values with the gains
// the server answers, and what it costs, each material and the coins held against what is
// needed), the presentation that follows a rarity up (the new stars and values
// over the unit's large picture), and the presentation that follows an over limit (the picture
// lit up in white with its awakening marks). The growth window opens them as sub-windows and
// sends the requests itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "screens/units/growth_cost.h"
#include "server/actions/unit_listeners.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
class cUnitData;
}

namespace Braxo::UI {

class mbUI_UnitParamBar;
class mbUI_ItemInfo;

// The unit's large picture placed under `holder`: the "unit" part shown, the "home" part hidden.
// None when the unit has no picture.
Ref<GameObject> PlaceLargePicture(int64_t unitId, GameObject& holder);

class mbUI_RarityUpInfo final : public Component, public Network::iRarityUpParamListener {
    BRAXO_OBJECT(mbUI_RarityUpInfo, Component)
  public:
    Ref<GameObject> m_Rare, m_AfterRarity;
    Ref<Text> m_Level, m_LevelMax, m_Life, m_Atk, m_Score;
    Ref<Text> m_AfterLevel, m_AfterLevelMax, m_AfterLife, m_AfterAtk, m_AfterScore;
    Ref<Text> m_AfterLifePlus, m_AfterAtkPlus, m_AfterScorePlus, m_AfterLevelMaxPlus;
    std::vector<Ref<mbUI_UnitParamBar>> m_UnitParams;
    // In pairs: the rise overlay and its lid of each "after" bar.
    std::vector<Ref<GameObject>> m_UnitAddParams;
    std::shared_ptr<Network::cUnitData> m_Unit;
    std::vector<Ref<mbUI_ItemInfo>> m_NeedItems;  // one panel a material
    Ref<Text> m_NeedCoin;                         // the coins held against those needed

    // `items` is what the account holds, for the held side of the cost.
    void SetDisplay(std::shared_ptr<Network::cUnitData> unit,
                    std::shared_ptr<Network::cItemInfoList> items = nullptr);
    // What the account lacks of the cost shown, a line each ("name  held/needed"); empty when nothing.
    std::string ShortOfText() const;
    void onSuccessRarityUpParam(Network::cReply<Network::cRarityUpParam> param) override;
    void onFailedRarityUpParam(int errorCode) override;

    static void describe(Type<mbUI_RarityUpInfo>& type);

  private:
    void Init();
    void SetDisplayUpState(const Network::cRarityUpParam& param);
    void showCost();

    std::shared_ptr<Network::cItemInfoList> m_OwnedItems;
    std::optional<cGrowthCost> m_Cost;  // none until the server has said
};

class mbUI_RarityUp final : public Component {
    BRAXO_OBJECT(mbUI_RarityUp, Component)
  public:
    Ref<GameObject> m_RareBase;
    Ref<Text> m_Level, m_LevelMax, m_Life, m_Atk, m_Score;
    Ref<GameObject> m_EffObj, m_LightObj;
    Ref<Picture> m_UnitImage;
    std::vector<Ref<mbUI_UnitParamBar>> m_UnitParams;
    int64_t m_UnitId = 0;
    Ref<GameObject> m_ImageObj;
    Ref<GameObject> m_PosObj;

    void SetDisplay(const Network::cUnitData& unit, const Network::cUnitData& unitBefore);
    // The second text under `parent` shows "+n" for a positive gain and is hidden otherwise.
    static void SetPlusTxt(GameObject* parent, int64_t plusNum);
    void SetUnit(int64_t unitId);
    bool IsLoading() const { return m_Loading; }

    static void describe(Type<mbUI_RarityUp>& type);

  private:
    void Init();
    Routine LoadPrefab();
    bool m_Loading = false;
};

class mbUI_ClassChangeAction final : public Component {
    BRAXO_OBJECT(mbUI_ClassChangeAction, Component)
  public:
    Ref<Picture> m_UnitWhiteImage;
    Ref<GameObject> m_BackEff, m_FrontEff, m_UnitObj;
    std::vector<Ref<Picture>> m_AwakenImages;
    Ref<GameObject> m_ImageObj, m_OldObj, m_PosObj;

    void SetDisplay(const Network::cUnitData& unit);
    void SetUnit(int64_t unitId);
    void SkipProcess();

    static void describe(Type<mbUI_ClassChangeAction>& type);

  private:
    Routine LoadPrefab(int64_t unitId);
};

}  // namespace Braxo::UI
