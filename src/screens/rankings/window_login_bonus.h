// The login bonus sequence of the home screen (the window "LoginBonus"): for every bonus granted
// today, in priority order, a board of its days with a stamp on each day received (today's pressed
// last), and the mascot telling what today gives and what the next login brings; a tap ends each
// step, and the mascot says goodbye at the end. The rewards themselves the server has granted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "framework/window_base.h"
#include "server/records/home_records.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Story {
class mbZuzeController;
}

namespace Braxo::View {

class mbView_Base;
class mbViewDirection;

// A day of the board: its rewards, and a mask when there are several.
class mbUI_LoginBonusItem final : public Component {
    BRAXO_OBJECT(mbUI_LoginBonusItem, Component)
  public:
    enum class eStanp { None = 0, Already = 1, Now = 2 };

    std::vector<Ref<Picture>> Images;
    std::vector<Ref<Picture>> ImagesSamrai;  // background, unit and slate of a slate reward
    Ref<GameObject> Mask;
    Ref<GameObject> StampParent;
    Ref<Text> Day;
    std::optional<Network::cLoginBonusItem> m_items;
    eStanp m_stampcond = eStanp::None;

    GameObject* Stamp() const { return StampParent.get(); }
    void setItems(std::optional<Network::cLoginBonusItem> items);

    void onStart() override;
    static void describe(Type<mbUI_LoginBonusItem>& type);

  private:
    void redraw();
};

// The bonus's title banner, shown once the banner atlas is there.
class mbUI_BonusBanner final : public Component {
    BRAXO_OBJECT(mbUI_BonusBanner, Component)
  public:
    Ref<Picture> BannerImage;
    int m_BonusNameID = 0;

    int ID() const { return m_BonusNameID; }
    void setID(int id);
    static void describe(Type<mbUI_BonusBanner>& type);

  private:
    Routine waitAtlas();
};

class mbWindow_LoginBonus final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_LoginBonus, mbWindow_Base)
  public:
    static constexpr const char* TEXT_TABLE = "Text_Window2";
    static constexpr const char* WINDOW_BONUS = "LoginBonus";
    static constexpr const char* BUTTON_LOGBO = "Button_Close";
    static constexpr size_t SLOTS = 5;

    Ref<Text> m_Title;
    Ref<GameObject> m_TitleParent;
    Ref<GameObject> m_Stamp;
    Ref<GameObject> m_Icon;
    std::vector<Ref<GameObject>> m_TableIcon;  // the two rows of day cells
    Ref<GameObject> ZuZeBase;
    Ref<GameObject> ZuZeSrc;
    std::vector<Ref<GameObject>> ZuZeItemObj;
    std::vector<Ref<Picture>> ZuZeItem;
    std::vector<Ref<Picture>> ZuZeItemUnitIcon;
    std::vector<Ref<Picture>> ZuZeSlateItemIcon;
    Ref<Text> ZuZeComment;
    Ref<Text> ZuZeItemName;
    Ref<Text> ZuZeItemCount;
    Ref<Text> ZuZeComment2;
    Ref<GameObject> BalloonBase;
    Ref<GameObject> BalloonModel;
    std::vector<Vector3> BalloonPosition;
    std::vector<Vector2> BalloonScale;
    std::vector<Ref<GameObject>> Contents;
    Ref<GameObject> m_BalloonInstance;
    Ref<mbUI_BonusBanner> m_TitleBanner;
    int m_Priority = 0;
    int m_Total = 0;
    int m_Already = 0;
    std::vector<Ref<GameObject>> m_Days;
    std::vector<Ref<GameObject>> m_Icons;
    std::vector<Ref<GameObject>> m_Stamps;
    Ref<Story::mbZuzeController> m_Zuze;
    Ref<mbViewDirection> m_WinDirection;
    bool IsFirst = true;
    int m_IndexToday = 0;
    std::string m_ItemNames;
    std::string m_ItemCount;
    bool IsBreak = false;

    static Ref<mbWindow_LoginBonus> m_Instance;

    // The whole sequence; ends at once unless the home model holds bonus days to show.
    static Routine Execute(Ref<mbView_Base> parent);

    // How many day cells the first row takes for a board of `total` cells.
    static int firstRowCells(int total);

    Routine Init(int priority);
    Routine First();
    Routine Today();
    Routine Next();
    Routine Bye();
    Routine Term();
    Routine ShowWindow();
    Routine HideWindow();
    Routine coShowWinImage(bool show);
    void UIReset();
    void ShowWinImage(bool show, bool force);
    void ZuZeShow(bool show);
    void ZuZeTalk(const std::string& text);
    void ZuZeTalk2(const std::string& text);
    void setZuzeItem(const std::optional<Network::cLoginBonusItem>& record);
    // Hides the reward slots and empties the reward names and counts.
    void hideRewards();
    bool setZuzeItem(int slot, GM::eItemCategory category, int64_t id, int64_t count, GM::eRarity rarity);
    void setBalloonSize(int lines);
    void setBalloonSize(int lines, float textHeight);

    static void describe(Type<mbWindow_LoginBonus>& type);

  private:
    static std::vector<Network::cLoginBonusItem> days(int priority);
};

}  // namespace Braxo::View
