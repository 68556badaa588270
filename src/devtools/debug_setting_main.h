// The switch editor of the scene "02DebugSetting": the developer and feature switches, the three
// server choices, the test party's parameters and the option font, in five sections. Every change
// is written at once; the exit returns to the boot scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Braxo {
// Forward declarations are enough here because this header uses these types only through Ref,
// pointers and references. Code that calls into a widget needs its full definition.
class Dropdown;
class Font;
class Slider;
class Text;
class Toggle;
}  // namespace Braxo

namespace Braxo::Debug {

class mbDebugSettingMain final : public Component {
    BRAXO_OBJECT(mbDebugSettingMain, Component)
  public:
    std::vector<Ref<GameObject>> m_LeftPanel;  // System, Play, UI, Omit, Debug
    // System
    Ref<Toggle> m_FpsIndicate, m_MemIndicate, m_HalfRes, m_SkipLogo, m_FakeStore;
    Ref<Dropdown> m_AssetBundleFrom, m_DataServerIs, m_GameServerIs, m_HtmlServerIs;
    // Play
    Ref<Toggle> m_PlayerInvincible, m_SkillCoolTimeMinmum, m_Cutin, m_NoPlayerShot, m_EffectOff, m_Story;
    Ref<Slider> m_SliderLoadMode;
    Ref<Dropdown> m_DropdownUnit1, m_DropdownUnit2, m_DropdownUnit3, m_DropdownUnit4;
    Ref<Dropdown> m_DropdownSpecialSpec1, m_DropdownSpecialSpec2, m_DropdownSpecialSpec3,
        m_DropdownSpecialSpec4;
    // The slot slider fields follow one pattern, m_SliderSlot, then the slot 1 to 4, then the kind
    // of value. BRAXO_DECLARE_SLIDER builds its handler names from the same parts, so renaming a
    // field here means changing its entry in BRAXO_SLOT_SLIDERS too.
    Ref<Slider> m_SliderSlot1UnitLevel, m_SliderSlot1SkillLevel, m_SliderSlot1LimitBreak;
    Ref<Slider> m_SliderSlot2UnitLevel, m_SliderSlot2SkillLevel, m_SliderSlot2LimitBreak;
    Ref<Slider> m_SliderSlot3UnitLevel, m_SliderSlot3SkillLevel, m_SliderSlot3LimitBreak;
    Ref<Slider> m_SliderSlot4UnitLevel, m_SliderSlot4SkillLevel, m_SliderSlot4LimitBreak;
    std::vector<std::string> dp1List, dp2List, specialSpecList;
    // UI
    Ref<Dropdown> m_SelectFont;
    std::vector<Ref<Font>> m_font;
    int32_t m_fontsel = 0;
    // Omit
    Ref<Toggle> m_NoGemShop, m_NoVoice, m_NoEquip, m_NoNotice, m_NoHomeBanner, m_NoInquiry, m_NoMigrate,
        m_NoOfficialSite, m_NoHelp, m_NoTracker, m_NoLoginbonus, m_NoTapjoy, m_NoAdjust, m_NoGrowthbeat,
        m_NoStory1, m_NoStory2, m_NoExchange, m_NoCustomSkill;
    // Debug
    Ref<Toggle> m_Shot055;

    // One handler a toggle, named after its field.
    // clang-format off
#define BRAXO_SWITCH_TOGGLES(X)                                                             \
    X(FpsIndicate) X(MemIndicate) X(HalfRes) X(SkipLogo) X(FakeStore) X(PlayerInvincible)     \
    X(SkillCoolTimeMinmum) X(Cutin) X(NoPlayerShot) X(EffectOff) X(Story) X(NoGemShop)        \
    X(NoVoice) X(NoEquip) X(NoNotice) X(NoHomeBanner) X(NoInquiry) X(NoMigrate)               \
    X(NoOfficialSite) X(NoHelp) X(NoTracker) X(NoLoginbonus) X(NoTapjoy) X(NoAdjust)          \
    X(NoGrowthbeat) X(NoStory1) X(NoStory2) X(NoExchange) X(NoCustomSkill) X(Shot055)
// Pastes the list entry onto a fixed prefix: X(NoVoice) becomes void OnClick_Toggle_NoVoice(), the
// handler that goes with m_NoVoice.
#define BRAXO_DECLARE_TOGGLE(Name) void OnClick_Toggle_##Name();
    // Expands to thirty declarations, one for each toggle field above. A new switch needs its
    // field, its entry in the list and a definition of its handler. Only the helper macro is
    // undefined afterwards; the list stays defined for code that includes this header and wants to
    // walk the same names.
    BRAXO_SWITCH_TOGGLES(BRAXO_DECLARE_TOGGLE)
#undef BRAXO_DECLARE_TOGGLE

    void OnChange_SliderLoadMode();
#define BRAXO_SLOT_SLIDERS(X)                                                               \
    X(1, UnitLevel) X(1, SkillLevel) X(1, LimitBreak) X(2, UnitLevel) X(2, SkillLevel)        \
    X(2, LimitBreak) X(3, UnitLevel) X(3, SkillLevel) X(3, LimitBreak) X(4, UnitLevel)        \
    X(4, SkillLevel) X(4, LimitBreak)
// Takes two arguments because the slot and the kind are pasted separately: X(2, SkillLevel)
// becomes OnChange_SliderSlot2SkillLevel().
#define BRAXO_DECLARE_SLIDER(Slot, What) void OnChange_SliderSlot##Slot##What();
    // Gives twelve declarations, four slots with three values each. The load mode slider belongs
    // to no slot, so its handler is declared by hand above.
    BRAXO_SLOT_SLIDERS(BRAXO_DECLARE_SLIDER)
#undef BRAXO_DECLARE_SLIDER
    // clang-format on
    void OnChange_Dropdown1();
    void OnChange_Dropdown2();
    void OnChange_Dropdown3();
    void OnChange_Dropdown4();
    void OnChange_DropdownSpecialSpec1();
    void OnChange_DropdownSpecialSpec2();
    void OnChange_DropdownSpecialSpec3();
    void OnChange_DropdownSpecialSpec4();
    void OnValueChange_AssetBundleFrom();
    void OnValueChange_GameServerIs();
    void OnValueChange_DataServerIs();
    void OnValueChange_HtmlServerIs();
    void OnValueChange_SelectFont();
    void OnClick_Button_SelectSystem();
    void OnClick_Button_SelectPlay();
    void OnClick_Button_SelectUI();
    void OnClick_Button_SelectOmit();
    void OnClick_Button_SelectDebug();
    void OnClick_Button_Exit();

    void SetSliderParam(Text* text, int number);
    // The font choice is the only thing the UI section has to set up, so this just forwards to the
    // private initSelectFont.
    void initUISection() { initSelectFont(); }

    static void describe(Type<mbDebugSettingMain>& type);

  protected:
    void onStart() override;

  private:
    Routine refreshCaptions();
    Routine refreshFontCaption();
    void initSystemSection();
    void initPlaySection();
    void initSelectFont();
    void initOmitSection();
    void initDebugSection();
    void selectLeftPanel(int index);
    static void playToggleSe(bool on);
    void initAssetBundleFrom();
    void setAssetBundleFromText();
    void initGameServerIs();
    void initDataServerIs();
    void initHtmlServerIs();
    // Static and given nothing but the dropdown, so it cannot tell the game, data and HTML servers
    // apart; whatever differs between them has to be handled by the code around the call.
    static void initServerIs(Dropdown& dropdown);
    void setGameServerIsText();
    void setDataServerIsText();
    void setHtmlServerIsText();
    void setSelectFontText();
    // Slot and kind are both plain ints, so the compiler will not notice if a caller swaps them.
    void slotSliderChanged(Slider* slider, int slot, int what);
    // The options come by pointer rather than by reference, so the signature also admits null.
    void setUnitDropdowns(const std::vector<std::string>* options);
};

}  // namespace Braxo::Debug
