// The small pieces of the gacha screen: the gacha banner and its row layout, the draw animation's
// crystals, the room's material sets, the touch prompt of a draw and the featured unit's skill
// panel.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/scene/component.h"
#include "server/records/gacha_records.h"
#include "server/records/master_types.h"
#include "server/records/unit_records.h"

namespace Braxo {
class Animator;
class Material;
class MeshRenderer;
class ParticleRenderer;
class Picture;
class RectTransform;
class HorizontalLayoutGroup;
class Text;
}  // namespace Braxo

namespace Braxo::View {

// The banner picture of one gacha: an entrance button of the entrance, the large banner of a page,
// and the banner of the confirmation windows.
class mbUI_GachaBanner final : public Component {
    BRAXO_OBJECT(mbUI_GachaBanner, Component)
  public:
    using dTap = std::function<void(Ref<mbUI_GachaBanner>)>;

    Ref<Picture> BannerImage;
    Ref<GameObject> TimeLimitBase;
    Ref<Text> TimeLimitValue;
    bool m_isEntrance = false;
    bool m_isOk = false;
    int64_t m_ID = -1;
    std::shared_ptr<Network::cGachaInfo> m_Info;
    DateTime m_EndDate = DateTime::minValue();
    dTap actonClick = [](Ref<mbUI_GachaBanner>) {};
    static constexpr int64_t TIME_LIMIT_SHOWN = 365 * 86400;  // seconds

    static Ref<GameObject> CreateAndSetInfo(const Ref<GameObject>& src, int64_t gid, dTap action);
    void SetInfo(int64_t id, dTap action);
    int64_t ID() const { return m_ID < 1 ? 0 : m_ID; }
    void setID(int64_t id) { m_ID = id; }
    const Network::cGachaInfo* Info();
    bool IsOK() const { return m_isOk; }
    void EnableEntrance(bool en);
    void SetUp();
    static bool IsDownloaded(int64_t id);
    Routine Load();
    void Apply();
    void UpdateTime();
    void OnClick();

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    static void describe(Type<mbUI_GachaBanner>& type);

  private:
    bool m_Loading = false;
};

// Lays a horizontal row of banners out from three authored values.
class cGachaBunnerAdjust final : public Component {
    BRAXO_OBJECT(cGachaBunnerAdjust, Component)
  public:
    Ref<RectTransform> Rect;
    Ref<HorizontalLayoutGroup> Rayout;
    bool UseFullWidth = false;  // 画面いっぱい使うかどうか
    bool m_IsFull = false;
    int BannerWidth = 0;  // 横サイズ
    int m_Width = 0;
    int BannerSpace = 0;  // 間隔
    int m_Space = 0;

    void SetData();
    void onStart() override;
    static void describe(Type<cGachaBunnerAdjust>& type);
};

// The crystals of a draw animation: one lit per unit beyond the first, each coloured by its unit's
// rarity, now and then with a hint that a high rarity waits inside.
class cGachaMultiController final : public Component {
    BRAXO_OBJECT(cGachaMultiController, Component)
  public:
    struct cCrystal {
        Ref<MeshRenderer> Front;
        Ref<MeshRenderer> Back;
        Ref<MeshRenderer> Font;
        Ref<MeshRenderer> Aura;
        Ref<GameObject> DefiniteEffect;
        static void describe(Type<cCrystal>& type);
    };
    struct cMaterialPallette {
        Ref<Material> Front;
        Ref<Material> Back;
        Ref<Material> Font;
        Ref<Material> Aura;
        std::vector<Ref<Material>> Tips;
        std::vector<Ref<Material>> Effs;
        static void describe(Type<cMaterialPallette>& type);
    };

    static constexpr int DefiniteRate = 50;
    static constexpr GM::eRarity MaxRare = static_cast<GM::eRarity>(6);
    static constexpr const char* CSwitch = "Swich";

    std::vector<Ref<GameObject>> Crystal;
    std::vector<cCrystal> CrystalMaterial;
    std::vector<Ref<MeshRenderer>> Tips;
    std::vector<Ref<ParticleRenderer>> Effs;
    std::vector<cMaterialPallette> MaterialPalette;
    Ref<GameObject> CharaBody;
    bool DebugSwitch = false;
    std::vector<GM::eRarity> RareList;
    std::vector<bool> IsDefinite;

    // The order in which the crystals light, from the middle outwards.
    static constexpr int kOrder[10] = {5, 4, 6, 3, 7, 2, 8, 1, 0, 9};

    void SetCount(int n);
    void SetRarity(const std::vector<GM::eRarity>& rare);
    void SetRarity(GM::eRarity rare);
    void CharaEnable(bool en);
    void CheckDefinite();
    void Setup();
    static void describe(Type<cGachaMultiController>& type);
};

}  // namespace Braxo::View

namespace Braxo::UI {

// Swaps the materials of the gacha room between named sets.
class mbUI_GachaBG final : public Component {
    BRAXO_OBJECT(mbUI_GachaBG, Component)
  public:
    struct cGachaMaterial {
        std::string Name;
        std::vector<Ref<Material>> Materials;
        static void describe(Type<cGachaMaterial>& type);
    };

    std::vector<cGachaMaterial> GachaMaterial;
    std::vector<Ref<MeshRenderer>> TargetRenderer;
    std::map<std::string, size_t> m_DicGachaMaterial;  // set name -> index in GachaMaterial

    void SetMaterial(const std::string* mkey);
    void SetMaterial(const std::string& mkey) { SetMaterial(&mkey); }
    void InitDic();
    static void describe(Type<mbUI_GachaBG>& type);
};

// The skill panel of the featured unit: the action and party skills with their texts and a
// screenshot of the skill.
class mbUI_SkillDetail final : public Component {
    BRAXO_OBJECT(mbUI_SkillDetail, Component)
  public:
    Ref<Text> m_SkillType;
    std::vector<Ref<Text>> m_SkillName;
    std::vector<Ref<Text>> m_SkillInfo;
    Ref<Picture> m_SkillImage;
    std::shared_ptr<Network::cUnitData> m_Unit;
    std::shared_ptr<Network::cUnitData> m_Req;
    bool m_Executing = false;

    const std::shared_ptr<Network::cUnitData>& Unit() const { return m_Req; }
    void setUnit(std::shared_ptr<Network::cUnitData> unit);
    void Setup();
    Routine Execute();
    void OnClick_Close();
    Routine ExecSetup();
    void SetName();
    Routine SetInfo();
    Routine SetImage(int uid);

    void onEnable() override;
    static void describe(Type<mbUI_SkillDetail>& type);

  private:
    bool m_CloseTapped = false;
};

}  // namespace Braxo::UI

namespace Braxo::View {

// The touch prompt of a draw animation: a tap area with an animated hint.
class mbUI_GachaTouch final : public Component {
    BRAXO_OBJECT(mbUI_GachaTouch, Component)
  public:
    Ref<GameObject> ImageTouch;
    Ref<Animator> Anime;
    bool m_Touch = false;
    static inline Ref<mbUI_GachaTouch> m_Instance;

    static Ref<mbUI_GachaTouch> Create(const Ref<GameObject>& src);
    void StartTouchAnime();
    void Hide();
    void Reset();
    void OnClickBody();
    bool isTouched();
    Routine Wait(float wait, std::function<void()> onSkip);
    Routine WaitTap();
    static void describe(Type<mbUI_GachaTouch>& type);
};

}  // namespace Braxo::View
