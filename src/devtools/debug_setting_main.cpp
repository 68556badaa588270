/*
 * Runs a debug settings screen that shows stored switches, server choices, load parameters and
 * fonts in toggles, drop-downs and sliders, and applies a change as soon as its handler runs.
 * onStart fills the sections from the settings with setters that do not notify, shows the first
 * panel, and has the drop-down captions written again one frame later. From then on data flows
 * from control to setting: a handler reads its control, calls a setter, and refreshes the caption
 * where there is one. Controls missing from the scene are skipped. Drop-downs work with option
 * numbers, so the order of their lists decides what is stored.
 */
#include "devtools/debug_setting_main.h"

#include "content/localize.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/game_setting.h"
#include "core/sound/se.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Braxo::Debug {

namespace {

using Sys::cDebugSetting;
using Sys::eServerIs;

// The first text under a control, or none.
Ref<Text> textUnder(const Component* control) {
    // A null control gives an empty reference, so callers can pass a link that is not set and test
    // just the result.
    if (!control) return {};
    return control->getComponentInChildren<Text>(true);
}

// Replaces the options of a drop-down, or empties it when options is null.
void setDropdownOptions(Dropdown* dropdown, const std::vector<std::string>* options) {
    if (!dropdown) return;
    dropdown->options().clear();
    if (options) dropdown->addOptions(*options);
    // Comes last, because the shown text would otherwise still belong to the old list.
    dropdown->refreshShownValue();
}

// Ties a slot's slider to its setting: constant is the key for setTestValue, get reads the value
// back, and prefix opens the caption. Key and getter have to name the same setting, as
// slotSliderChanged writes through one and shows the other.
struct SlotSwitch {
    const char* constant;
    int (*get)();
    const char* prefix;
};

// By slot (1 to 4) and by what (0 unit level, 1 skill level, 2 limit break).
const SlotSwitch kSlotSwitches[4][3] = {
    {{"SLOT1_UNIT_LEVEL", &cDebugSetting::Slot1UnitLevel, "Level:"},
     {"SLOT1_SKILL_LEVEL", &cDebugSetting::Slot1SkillLevel, "Skill Level:"},
     {"SLOT1_LIMIT_BREAK", &cDebugSetting::Slot1LimitBreak, "Limit Break:"}},
    {{"SLOT2_UNIT_LEVEL", &cDebugSetting::Slot2UnitLevel, "Level:"},
     {"SLOT2_SKILL_LEVEL", &cDebugSetting::Slot2SkillLevel, "Skill Level:"},
     {"SLOT2_LIMIT_BREAK", &cDebugSetting::Slot2LimitBreak, "Limit Break:"}},
    {{"SLOT3_UNIT_LEVEL", &cDebugSetting::Slot3UnitLevel, "Level:"},
     {"SLOT3_SKILL_LEVEL", &cDebugSetting::Slot3SkillLevel, "Skill Level:"},
     {"SLOT3_LIMIT_BREAK", &cDebugSetting::Slot3LimitBreak, "Limit Break:"}},
    {{"SLOT4_UNIT_LEVEL", &cDebugSetting::Slot4UnitLevel, "Level:"},
     {"SLOT4_SKILL_LEVEL", &cDebugSetting::Slot4SkillLevel, "Skill Level:"},
     {"SLOT4_LIMIT_BREAK", &cDebugSetting::Slot4LimitBreak, "Limit Break:"}},
};

// Keys for the unit drop-downs 1 to 4, looked up with N - 1. The order matches the params array in
// initPlaySection, so that a drop-down loads the value it stores.
const char* const kUnitParams[4] = {"KNIGHT_PARAM_ID", "HUNTER_PARAM_ID", "WIZARD_PARAM_ID",
                                    "UNIT4_PARAM_ID"};
// Keys for the special spec drop-downs, in the order of the specs4 array in initPlaySection.
const char* const kSlotSpecs[4] = {"SLOT1_SPECIAL_SPEC", "SLOT2_SPECIAL_SPEC", "SLOT3_SPECIAL_SPEC",
                                   "SLOT4_SPECIAL_SPEC"};

}  // namespace

// Toggles: each one's getter and setter.
#define BRAXO_TOGGLE_BINDING(Name, Get, Set)           \
    void mbDebugSettingMain::OnClick_Toggle_##Name() { \
        if (!m_##Name) return;                         \
        const bool on = m_##Name->isOn();              \
        playToggleSe(on);                              \
        Set(on);                                       \
    }
// This line becomes OnClick_Toggle_FpsIndicate, which reads m_FpsIndicate and hands its new state
// to setIsFpsIndicate. A missing toggle returns before the sound and stores nothing. HalfRes and
// EffectOff store to cSysInfo and cGameSetting instead of cDebugSetting.
BRAXO_TOGGLE_BINDING(FpsIndicate, cDebugSetting::isFpsIndicate, cDebugSetting::setIsFpsIndicate)
BRAXO_TOGGLE_BINDING(MemIndicate, cDebugSetting::isMemIndicate, cDebugSetting::setIsMemIndicate)
BRAXO_TOGGLE_BINDING(HalfRes, Sys::cSysInfo::isHalfResolution, Sys::cSysInfo::setIsHalfResolution)
BRAXO_TOGGLE_BINDING(SkipLogo, cDebugSetting::skipLogo, cDebugSetting::setSkipLogo)
BRAXO_TOGGLE_BINDING(FakeStore, cDebugSetting::isFakeStore, cDebugSetting::setIsFakeStore)
BRAXO_TOGGLE_BINDING(PlayerInvincible, cDebugSetting::isPlayerInvincible,
                     cDebugSetting::setIsPlayerInvincible)
BRAXO_TOGGLE_BINDING(SkillCoolTimeMinmum, cDebugSetting::isSkillCoolTimeMinmum,
                     cDebugSetting::setIsSkillCoolTimeMinmum)
BRAXO_TOGGLE_BINDING(Cutin, cDebugSetting::isCutin, cDebugSetting::setIsCutin)
BRAXO_TOGGLE_BINDING(NoPlayerShot, cDebugSetting::isNoPlayerShot, cDebugSetting::setIsNoPlayerShot)
BRAXO_TOGGLE_BINDING(EffectOff, Sys::cGameSetting::isEffectOff, Sys::cGameSetting::setIsEffectOff)
BRAXO_TOGGLE_BINDING(Story, cDebugSetting::isStory, cDebugSetting::setIsStory)
BRAXO_TOGGLE_BINDING(NoGemShop, cDebugSetting::isNoGemShop, cDebugSetting::setIsNoGemShop)
BRAXO_TOGGLE_BINDING(NoVoice, cDebugSetting::isNoVoice, cDebugSetting::setIsNoVoice)
BRAXO_TOGGLE_BINDING(NoEquip, cDebugSetting::isNoEquip, cDebugSetting::setIsNoEquip)
BRAXO_TOGGLE_BINDING(NoNotice, cDebugSetting::isNoNotice, cDebugSetting::setIsNoNotice)
BRAXO_TOGGLE_BINDING(NoHomeBanner, cDebugSetting::isNoHomeBanner, cDebugSetting::setIsNoHomeBanner)
BRAXO_TOGGLE_BINDING(NoInquiry, cDebugSetting::isNoInquiry, cDebugSetting::setIsNoInquiry)
BRAXO_TOGGLE_BINDING(NoMigrate, cDebugSetting::isNoMigrate, cDebugSetting::setIsNoMigrate)
BRAXO_TOGGLE_BINDING(NoOfficialSite, cDebugSetting::isNoOfficialSite, cDebugSetting::setIsNoOfficialSite)
BRAXO_TOGGLE_BINDING(NoHelp, cDebugSetting::isNoHelp, cDebugSetting::setIsNoHelp)
BRAXO_TOGGLE_BINDING(NoTracker, cDebugSetting::isNoTracker, cDebugSetting::setIsNoTracker)
BRAXO_TOGGLE_BINDING(NoLoginbonus, cDebugSetting::isNoLoginbonus, cDebugSetting::setIsNoLoginbonus)
BRAXO_TOGGLE_BINDING(NoTapjoy, cDebugSetting::isNoTapjoy, cDebugSetting::setIsNoTapjoy)
BRAXO_TOGGLE_BINDING(NoAdjust, cDebugSetting::isNoAdjust, cDebugSetting::setIsNoAdjust)
BRAXO_TOGGLE_BINDING(NoGrowthbeat, cDebugSetting::isNoGrowthbeat, cDebugSetting::setIsNoGrowthbeat)
BRAXO_TOGGLE_BINDING(NoStory1, cDebugSetting::isNoStory1, cDebugSetting::setIsNoStory1)
BRAXO_TOGGLE_BINDING(NoStory2, cDebugSetting::isNoStory2, cDebugSetting::setIsNoStory2)
BRAXO_TOGGLE_BINDING(NoExchange, cDebugSetting::isNoExchange, cDebugSetting::setIsNoExchange)
BRAXO_TOGGLE_BINDING(NoCustomSkill, cDebugSetting::isNoCustomSkill, cDebugSetting::setIsNoCustomSkill)
BRAXO_TOGGLE_BINDING(Shot055, cDebugSetting::isShot055FromRes, cDebugSetting::setIsShot055FromRes)
#undef BRAXO_TOGGLE_BINDING

void mbDebugSettingMain::describe(Type<mbDebugSettingMain>& type) {
    using M = mbDebugSettingMain;
    type.field("m_LeftPanel", &M::m_LeftPanel);
// The schema name and the member come from the same token, so the two cannot drift apart.
#define BRAXO_FIELD(Name) type.link("m_" #Name, &M::m_##Name);
    // The list is expanded here for the links and again below for the click methods. A switch
    // added to it therefore also needs a BRAXO_TOGGLE_BINDING line above, which defines the method
    // whose address is taken below.
    BRAXO_SWITCH_TOGGLES(BRAXO_FIELD)
    BRAXO_FIELD(AssetBundleFrom)
    BRAXO_FIELD(DataServerIs)
    BRAXO_FIELD(GameServerIs)
    BRAXO_FIELD(HtmlServerIs)
    BRAXO_FIELD(SliderLoadMode)
    BRAXO_FIELD(DropdownUnit1)
    BRAXO_FIELD(DropdownUnit2)
    BRAXO_FIELD(DropdownUnit3)
    BRAXO_FIELD(DropdownUnit4)
    BRAXO_FIELD(DropdownSpecialSpec1)
    BRAXO_FIELD(DropdownSpecialSpec2)
    BRAXO_FIELD(DropdownSpecialSpec3)
    BRAXO_FIELD(DropdownSpecialSpec4)
    BRAXO_FIELD(SelectFont)
#undef BRAXO_FIELD
#define BRAXO_SLIDER_FIELD(Slot, What) type.link("m_SliderSlot" #Slot #What, &M::m_SliderSlot##Slot##What);
    BRAXO_SLOT_SLIDERS(BRAXO_SLIDER_FIELD)
#undef BRAXO_SLIDER_FIELD
    type.field("m_font", &M::m_font);
#define BRAXO_TOGGLE_METHOD(Name) type.method("OnClick_Toggle_" #Name, &M::OnClick_Toggle_##Name);
    BRAXO_SWITCH_TOGGLES(BRAXO_TOGGLE_METHOD)
#undef BRAXO_TOGGLE_METHOD
#define BRAXO_SLIDER_METHOD(Slot, What) \
    type.method("OnChange_SliderSlot" #Slot #What, &M::OnChange_SliderSlot##Slot##What);
    BRAXO_SLOT_SLIDERS(BRAXO_SLIDER_METHOD)
#undef BRAXO_SLIDER_METHOD
    type.method("OnChange_SliderLoadMode", &M::OnChange_SliderLoadMode);
    // The strings are the names these handlers are registered under. They do not follow a renamed
    // method by themselves, so both have to be changed together.
    type.method("OnChange_Dropdown1", &M::OnChange_Dropdown1);
    type.method("OnChange_Dropdown2", &M::OnChange_Dropdown2);
    type.method("OnChange_Dropdown3", &M::OnChange_Dropdown3);
    type.method("OnChange_Dropdown4", &M::OnChange_Dropdown4);
    type.method("OnChange_DropdownSpecialSpec1", &M::OnChange_DropdownSpecialSpec1);
    type.method("OnChange_DropdownSpecialSpec2", &M::OnChange_DropdownSpecialSpec2);
    type.method("OnChange_DropdownSpecialSpec3", &M::OnChange_DropdownSpecialSpec3);
    type.method("OnChange_DropdownSpecialSpec4", &M::OnChange_DropdownSpecialSpec4);
    type.method("OnValueChange_AssetBundleFrom", &M::OnValueChange_AssetBundleFrom);
    type.method("OnValueChange_GameServerIs", &M::OnValueChange_GameServerIs);
    type.method("OnValueChange_DataServerIs", &M::OnValueChange_DataServerIs);
    type.method("OnValueChange_HtmlServerIs", &M::OnValueChange_HtmlServerIs);
    type.method("OnValueChange_SelectFont", &M::OnValueChange_SelectFont);
    type.method("OnClick_Button_SelectSystem", &M::OnClick_Button_SelectSystem);
    type.method("OnClick_Button_SelectPlay", &M::OnClick_Button_SelectPlay);
    type.method("OnClick_Button_SelectUI", &M::OnClick_Button_SelectUI);
    type.method("OnClick_Button_SelectOmit", &M::OnClick_Button_SelectOmit);
    type.method("OnClick_Button_SelectDebug", &M::OnClick_Button_SelectDebug);
    type.method("OnClick_Button_Exit", &M::OnClick_Button_Exit);
}

void mbDebugSettingMain::onStart() {
    // A list that already has fonts is kept as it is. An empty one gets those of the three
    // families that are found, in this order, so it can still end up shorter or empty.
    if (m_font.empty())
        for (const char* family : {"Noto Sans", "Noto Sans CJK JP", "Noto Sans Mono"})
            if (auto font = Font::find(family)) m_font.push_back(font);
    // The sections are filled before a panel is chosen. initSelectFont depends on the step above,
    // since it builds its options from m_font.
    initSystemSection();
    initPlaySection();
    initSelectFont();
    initOmitSection();
    initDebugSection();
    selectLeftPanel(0);
    startRoutine(refreshCaptions());
}

// The drop-downs show their chosen option when they start; the captions this editor writes go
// over that once they have.
Routine mbDebugSettingMain::refreshCaptions() {
    co_await nextFrame();
    // Just the texts are written again; options and selected values stay as they are.
    setAssetBundleFromText();
    setGameServerIsText();
    setDataServerIsText();
    setHtmlServerIsText();
    setSelectFontText();
}

Routine mbDebugSettingMain::refreshFontCaption() {
    // The click handler activates the panel before it starts this routine, so the drop-down has
    // had its start by the time the wait ends.
    co_await nextFrame();
    initUISection();
}

// Switching on sounds like a confirmation and switching off like a cancel. The click handlers call
// this; loading the stored states does not.
void mbDebugSettingMain::playToggleSe(bool on) {
    if (on)
        Sys::cSe::PlayDecide();
    else
        Sys::cSe::PlayCancel();
}

// Shows the panel at index and hides the others, skipping empty entries. The order of m_LeftPanel
// has to match the button handlers: 0 System, 1 Play, 2 UI, 3 Omit, 4 Debug. An index outside the
// list hides them all.
void mbDebugSettingMain::selectLeftPanel(int index) {
    for (size_t i = 0; i < m_LeftPanel.size(); ++i)
        if (m_LeftPanel[i]) m_LeftPanel[i]->setActive(static_cast<int>(i) == index);
}

void mbDebugSettingMain::OnClick_Button_SelectSystem() {
    Sys::cSe::PlayDecide();
    selectLeftPanel(0);
}
void mbDebugSettingMain::OnClick_Button_SelectPlay() {
    Sys::cSe::PlayDecide();
    selectLeftPanel(1);
}
void mbDebugSettingMain::OnClick_Button_SelectUI() {
    Sys::cSe::PlayDecide();
    selectLeftPanel(2);
    // The font drop-down starts when its panel first shows and writes its own caption then: the
    // section is filled again once it has.
    startRoutine(refreshFontCaption());
}
void mbDebugSettingMain::OnClick_Button_SelectOmit() {
    Sys::cSe::PlayDecide();
    selectLeftPanel(3);
}
void mbDebugSettingMain::OnClick_Button_SelectDebug() {
    Sys::cSe::PlayDecide();
    selectLeftPanel(4);
}

void mbDebugSettingMain::OnClick_Button_Exit() {
    Sys::cSe::PlayBack();
    // Leaving needs no save step, because the handlers have already passed their changes on.
    Sys::cSceneManager::LoadScene("00Entry");
}

// System.

void mbDebugSettingMain::initSystemSection() {
    // Stored states go in through the setter that does not notify. Otherwise loading could run the
    // click handlers, which play a sound and write the setting again.
    auto set = [](const Ref<Toggle>& toggle, bool on) {
        if (toggle) toggle->setIsOnWithoutNotify(on);
    };
    set(m_FpsIndicate, cDebugSetting::isFpsIndicate());
    set(m_MemIndicate, cDebugSetting::isMemIndicate());
    set(m_HalfRes, Sys::cSysInfo::isHalfResolution());
    set(m_SkipLogo, cDebugSetting::skipLogo());
    set(m_FakeStore, cDebugSetting::isFakeStore());
    // The size in the label is read at this moment; the toggle's handler does not write it again.
    if (auto label = textUnder(m_HalfRes.get()))
        label->setText(format("HalfResolution\n({0}x{1})", Input::screenWidth(), Input::screenHeight()));
    initAssetBundleFrom();
    initGameServerIs();
    initDataServerIs();
    initHtmlServerIs();
}

void mbDebugSettingMain::initAssetBundleFrom() {
    if (!m_AssetBundleFrom) return;
    // A null list empties the drop-down first, so options already in it do not shift the two added
    // next.
    setDropdownOptions(m_AssetBundleFrom.get(), nullptr);
    m_AssetBundleFrom->addOptions(
        {enumName(Sys::eAssetBundleFrom::INCLUSION), enumName(Sys::eAssetBundleFrom::DOWNLOAD)});
    // Options count from 0 and the enum is used from 1, so value 2 selects option 1. The handler
    // adds the 1 back.
    m_AssetBundleFrom->setValueWithoutNotify(static_cast<int>(cDebugSetting::assetBundleFrom()) - 1);
    setAssetBundleFromText();
    // The choice is shown but locked, so the screen displays the stored value without letting the
    // user change it.
    m_AssetBundleFrom->setInteractable(false);
}

// The name is read from the setting and not from the drop-down, so the caption shows what is
// really stored.
void mbDebugSettingMain::setAssetBundleFromText() {
    if (auto caption = textUnder(m_AssetBundleFrom.get()))
        caption->setText("AssetBundleFrom:\n" + enumName(cDebugSetting::assetBundleFrom()));
}

void mbDebugSettingMain::OnValueChange_AssetBundleFrom() {
    if (!m_AssetBundleFrom) return;
    cDebugSetting::setAssetBundleFrom(static_cast<Sys::eAssetBundleFrom>(m_AssetBundleFrom->value() + 1));
    setAssetBundleFromText();
}

// Fills one drop-down with the server names. Values 1 to 8 become options 0 to 7. The game, data
// and html choices share this list, so their loading and storing code has to use the same offset
// of 1.
void mbDebugSettingMain::initServerIs(Dropdown& dropdown) {
    std::vector<std::string> names;
    // A server added to the enum needs a value in this range, or a wider loop, to be offered.
    for (int s = 1; s <= 8; ++s) names.push_back(enumName(static_cast<eServerIs>(s)));
    dropdown.options().clear();
    dropdown.addOptions(names);
}

void mbDebugSettingMain::initGameServerIs() {
    if (!m_GameServerIs) return;
    initServerIs(*m_GameServerIs);
    // Selected after the options are in place: a stored server 3 becomes option 2.
    m_GameServerIs->setValueWithoutNotify(static_cast<int>(cDebugSetting::gameServerIs()) - 1);
    setGameServerIsText();
}
void mbDebugSettingMain::initDataServerIs() {
    if (!m_DataServerIs) return;
    initServerIs(*m_DataServerIs);
    m_DataServerIs->setValueWithoutNotify(static_cast<int>(cDebugSetting::dataServerIs()) - 1);
    setDataServerIsText();
}
void mbDebugSettingMain::initHtmlServerIs() {
    if (!m_HtmlServerIs) return;
    initServerIs(*m_HtmlServerIs);
    m_HtmlServerIs->setValueWithoutNotify(static_cast<int>(cDebugSetting::htmlServerIs()) - 1);
    setHtmlServerIsText();
}

// The heading tells the three server drop-downs apart, as their options are the same names.
void mbDebugSettingMain::setGameServerIsText() {
    if (auto caption = textUnder(m_GameServerIs.get()))
        caption->setText("GameServerIs:\n" + enumName(cDebugSetting::gameServerIs()));
}
void mbDebugSettingMain::setDataServerIsText() {
    if (auto caption = textUnder(m_DataServerIs.get()))
        caption->setText("DataServerIs:\n" + enumName(cDebugSetting::dataServerIs()));
}
void mbDebugSettingMain::setHtmlServerIsText() {
    if (auto caption = textUnder(m_HtmlServerIs.get()))
        caption->setText("HtmlServerIs:\n" + enumName(cDebugSetting::htmlServerIs()));
}

void mbDebugSettingMain::OnValueChange_GameServerIs() {
    if (!m_GameServerIs) return;
    // Option 2 is stored as server 3. The setting changes before the caption is written, since the
    // caption reads it back.
    cDebugSetting::setGameServerIs(static_cast<eServerIs>(m_GameServerIs->value() + 1));
    setGameServerIsText();
}
void mbDebugSettingMain::OnValueChange_DataServerIs() {
    if (!m_DataServerIs) return;
    cDebugSetting::setDataServerIs(static_cast<eServerIs>(m_DataServerIs->value() + 1));
    setDataServerIsText();
}
void mbDebugSettingMain::OnValueChange_HtmlServerIs() {
    if (!m_HtmlServerIs) return;
    cDebugSetting::setHtmlServerIs(static_cast<eServerIs>(m_HtmlServerIs->value() + 1));
    setHtmlServerIsText();
}

// Play.

void mbDebugSettingMain::initPlaySection() {
    // Used for row 0 of both parameter lists and as the label of units without a name.
    const std::string none = GM::cLocalize::Get("DevTools_None");
    dp1List = {"0:" + none};
    // Row number and unit id are equal, because row 0 is filled first and each id from 1 to 129
    // adds one row, named or not. The drop-down handlers rely on this: they store the row number
    // as the id.
    for (int id = 1; id < 130; ++id) {
        const std::string name = GM::cLocalize::GetShortName(static_cast<GM::eUnitId>(id));
        // The prefix is 13 characters long. A longer text that starts with it is treated like an
        // empty name, so a result such as UnitShortName45 shows the none label.
        const bool missing = name.empty() || (name.size() > 13 && name.rfind("UnitShortName", 0) == 0);
        dp1List.push_back(std::to_string(id) + ":" + (missing ? none : name));
    }
    dp2List = {"0:" + none};
    // The number is padded to four digits, so row 7 reads DebugParam0007. The list has 200 rows,
    // and here too the row number is the stored value.
    for (int n = 1; n < 200; ++n) dp2List.push_back(format("DebugParam{0:D4}", n));
    specialSpecList.clear();
    // The null pointer just serves to pick the enum by its type.
    const auto& specs = enumInfo(static_cast<GM::eSpecialSpec*>(nullptr));
    // The position k is cast to the enum, so rows and values agree only while eSpecialSpec counts
    // up from 0 without gaps.
    for (size_t k = 0; k < specs.count(); ++k)
        specialSpecList.push_back(std::to_string(k) + ":" + enumName(static_cast<GM::eSpecialSpec>(k)));
    // The options go in now, before the stored specs are selected further down.
    for (auto* spec :
         {&m_DropdownSpecialSpec1, &m_DropdownSpecialSpec2, &m_DropdownSpecialSpec3, &m_DropdownSpecialSpec4})
        setDropdownOptions(spec->get(), &specialSpecList);

    auto set = [](const Ref<Toggle>& toggle, bool on) {
        if (toggle) toggle->setIsOnWithoutNotify(on);
    };
    set(m_PlayerInvincible, cDebugSetting::isPlayerInvincible());
    set(m_SkillCoolTimeMinmum, cDebugSetting::isSkillCoolTimeMinmum());
    set(m_Cutin, cDebugSetting::isCutin());
    set(m_NoPlayerShot, cDebugSetting::isNoPlayerShot());
    set(m_EffectOff, Sys::cGameSetting::isEffectOff());
    set(m_Story, cDebugSetting::isStory());

    if (m_SliderLoadMode)
        m_SliderLoadMode->setValueWithoutNotify(static_cast<float>(cDebugSetting::LoadModeParamId()));
    // Called by hand because the setter above does not notify. It fills the unit drop-downs from
    // dp1List or dp2List, so both lists have to be built by now. It also has to run before the
    // stored units are selected below, as filling clears the options.
    OnChange_SliderLoadMode();

    // Entry i belongs to drop-down i + 1 and is stored under kUnitParams[i].
    const int params[4] = {cDebugSetting::KnightParamId(), cDebugSetting::HunterParamId(),
                           cDebugSetting::WizardParamId(), cDebugSetting::Unit4ParamId()};
    const int specs4[4] = {cDebugSetting::Slot1SpecialSpec(), cDebugSetting::Slot2SpecialSpec(),
                           cDebugSetting::Slot3SpecialSpec(), cDebugSetting::Slot4SpecialSpec()};
    Ref<Dropdown>* units[4] = {&m_DropdownUnit1, &m_DropdownUnit2, &m_DropdownUnit3, &m_DropdownUnit4};
    Ref<Dropdown>* specDropdowns[4] = {&m_DropdownSpecialSpec1, &m_DropdownSpecialSpec2,
                                       &m_DropdownSpecialSpec3, &m_DropdownSpecialSpec4};
    // The stored values are used as option numbers without an offset, unlike the server choices,
    // because these lists have a row for 0.
    for (int i = 0; i < 4; ++i) {
        if (*units[i]) (*units[i])->setValueWithoutNotify(params[i]);
        if (*specDropdowns[i]) (*specDropdowns[i])->setValueWithoutNotify(specs4[i]);
    }
    // Rows and columns follow kSlotSwitches, so one pair of indices finds both the slider and its
    // setting.
    Ref<Slider>* sliders[4][3] = {
        {&m_SliderSlot1UnitLevel, &m_SliderSlot1SkillLevel, &m_SliderSlot1LimitBreak},
        {&m_SliderSlot2UnitLevel, &m_SliderSlot2SkillLevel, &m_SliderSlot2LimitBreak},
        {&m_SliderSlot3UnitLevel, &m_SliderSlot3SkillLevel, &m_SliderSlot3LimitBreak},
        {&m_SliderSlot4UnitLevel, &m_SliderSlot4SkillLevel, &m_SliderSlot4LimitBreak},
    };
    for (int slot = 0; slot < 4; ++slot)
        for (int what = 0; what < 3; ++what) {
            Slider* slider = sliders[slot][what]->get();
            if (slider) slider->setValueWithoutNotify(static_cast<float>(kSlotSwitches[slot][what].get()));
            // Writes the caption, which the setter above leaves alone, and stores the slider's
            // value again. It counts slots from 1, hence the + 1, and returns at once for a
            // missing slider.
            slotSliderChanged(slider, slot + 1, what);
        }
}

// Gives the four unit drop-downs the same options, or empties them when options is null.
void mbDebugSettingMain::setUnitDropdowns(const std::vector<std::string>* options) {
    for (auto* unit : {&m_DropdownUnit1, &m_DropdownUnit2, &m_DropdownUnit3, &m_DropdownUnit4})
        setDropdownOptions(unit->get(), options);
}

// Applies the load mode: 1 offers the units of dp1List, 2 the debug parameters of dp2List, and
// other values leave the unit drop-downs empty. It is registered as a handler and also called by
// initPlaySection.
void mbDebugSettingMain::OnChange_SliderLoadMode() {
    if (!m_SliderLoadMode) return;
    auto label = textUnder(m_SliderLoadMode.get());
    // Without a text to show the mode, the method stops before it fills the lists or stores the
    // mode.
    if (!label) return;
    // The cast drops a fraction, so 1.9 counts as mode 1.
    const int mode = static_cast<int>(m_SliderLoadMode->value());
    if (mode == 2) {
        label->setText("DebugParam");
        setUnitDropdowns(&dp2List);
    } else if (mode == 1) {
        label->setText("Param");
        setUnitDropdowns(&dp1List);
    } else {
        label->setText(GM::cLocalize::Get("DevTools_None"));
        setUnitDropdowns(nullptr);
    }
    // This key pairs with LoadModeParamId, which initPlaySection and SetSliderParam read.
    cDebugSetting::setTestValue("LOAD_MODE_PARAM_ID", mode);
}

// Stores a slot slider's value and shows it. slot has to be 1 to 4 and what 0 to 2, as both index
// the table directly. With slot 1, what 1 and a slider at 5, the key is SLOT1_SKILL_LEVEL and the
// caption becomes Skill Level:5.
void mbDebugSettingMain::slotSliderChanged(Slider* slider, int slot, int what) {
    if (!slider) return;
    const SlotSwitch& value = kSlotSwitches[slot - 1][what];
    cDebugSetting::setTestValue(value.constant, static_cast<int>(slider->value()));
    // The number is read back through the getter after the write, so the caption shows what the
    // setting holds.
    if (auto label = textUnder(slider)) label->setText(value.prefix + std::to_string(value.get()));
}

// Makes the handler of one slider. The kind is compared as text to get its column in
// kSlotSwitches: UnitLevel gives 0, SkillLevel 1, and other names 2, the column of LimitBreak. A
// fourth kind would need its own case here and a column in the table.
#define BRAXO_SLIDER_HANDLER(Slot, What)                                          \
    void mbDebugSettingMain::OnChange_SliderSlot##Slot##What() {                  \
        constexpr std::string_view what = #What;                                  \
        const int index = what == "UnitLevel" ? 0 : what == "SkillLevel" ? 1 : 2; \
        slotSliderChanged(m_SliderSlot##Slot##What.get(), Slot, index);           \
    }
// The same list makes the links and method names in describe, so a slider added to it gets its
// handler and both entries together.
BRAXO_SLOT_SLIDERS(BRAXO_SLIDER_HANDLER)
#undef BRAXO_SLIDER_HANDLER

void mbDebugSettingMain::SetSliderParam(Text* text, int number) {
    if (!text) return;
    // With number 7, mode 2 writes DebugParam7, without padding, and mode 1 writes Unit0007.
    // Number 0 gives the no-setting text in mode 2 and the load-none text in mode 1. Modes other
    // than 1 and 2 show the load-none text for each number.
    const int mode = cDebugSetting::LoadModeParamId();
    if (mode == 2)
        text->setText(number == 0 ? GM::cLocalize::Get("DevTools_NoSetting")
                                  : "DebugParam" + std::to_string(number));
    else if (mode == 1 && number != 0)
        text->setText(format("Unit{0:D4}", number));
    else
        text->setText(GM::cLocalize::Get("DevTools_LoadNone"));
}

// Makes the unit and the special spec handler of one drop-down. N counts from 1 and the key arrays
// from 0, hence N - 1. The option number is stored as it stands, which works because row n of the
// lists stands for value n.
#define BRAXO_UNIT_HANDLER(N)                                                                               \
    void mbDebugSettingMain::OnChange_Dropdown##N() {                                                       \
        if (m_DropdownUnit##N) cDebugSetting::setTestValue(kUnitParams[N - 1], m_DropdownUnit##N->value()); \
    }                                                                                                       \
    void mbDebugSettingMain::OnChange_DropdownSpecialSpec##N() {                                            \
        if (m_DropdownSpecialSpec##N)                                                                       \
            cDebugSetting::setTestValue(kSlotSpecs[N - 1], m_DropdownSpecialSpec##N->value());              \
    }
// Drop-down 1 stores under KNIGHT_PARAM_ID and SLOT1_SPECIAL_SPEC.
BRAXO_UNIT_HANDLER(1)
BRAXO_UNIT_HANDLER(2)
BRAXO_UNIT_HANDLER(3)
BRAXO_UNIT_HANDLER(4)
#undef BRAXO_UNIT_HANDLER

// UI.

void mbDebugSettingMain::initSelectFont() {
    if (!m_SelectFont) return;
    std::vector<std::string> names;
    for (const auto& font : m_font) names.push_back(font ? font->name() : "???");
    setDropdownOptions(m_SelectFont.get(), &names);
    setSelectFontText();
}

void mbDebugSettingMain::setSelectFontText() {
    const bool present = m_fontsel >= 0 && m_fontsel < static_cast<int>(m_font.size()) &&
                         m_font[static_cast<size_t>(m_fontsel)];
    if (auto caption = textUnder(m_SelectFont.get()))
        caption->setText("SelectFont\n" +
                         (present ? m_font[static_cast<size_t>(m_fontsel)]->name() : std::string("???")));
}

void mbDebugSettingMain::OnValueChange_SelectFont() {
    if (!m_SelectFont) return;
    m_fontsel = m_SelectFont->value();
    setSelectFontText();
    if (m_fontsel < 0 || m_fontsel >= static_cast<int>(m_font.size())) return;
    const auto& font = m_font[static_cast<size_t>(m_fontsel)];
    if (!font) return;
    // A font whose name contains SkipStd-E is handed over as an empty reference, and other fonts
    // as they are.
    Sys::mbGameManager::setOptionFont(font->name().find("SkipStd-E") != std::string::npos ? Ref<Font>()
                                                                                          : font);
}

// Omit and Debug.

void mbDebugSettingMain::initOmitSection() {
    // The states are read once when the screen starts, so a setting changed elsewhere afterwards
    // does not show here until the section is filled again.
    auto set = [](const Ref<Toggle>& toggle, bool on) {
        if (toggle) toggle->setIsOnWithoutNotify(on);
    };
    set(m_NoGemShop, cDebugSetting::isNoGemShop());
    set(m_NoVoice, cDebugSetting::isNoVoice());
    set(m_NoEquip, cDebugSetting::isNoEquip());
    set(m_NoNotice, cDebugSetting::isNoNotice());
    set(m_NoHomeBanner, cDebugSetting::isNoHomeBanner());
    set(m_NoInquiry, cDebugSetting::isNoInquiry());
    set(m_NoMigrate, cDebugSetting::isNoMigrate());
    set(m_NoOfficialSite, cDebugSetting::isNoOfficialSite());
    set(m_NoHelp, cDebugSetting::isNoHelp());
    set(m_NoTracker, cDebugSetting::isNoTracker());
    set(m_NoLoginbonus, cDebugSetting::isNoLoginbonus());
    set(m_NoTapjoy, cDebugSetting::isNoTapjoy());
    set(m_NoAdjust, cDebugSetting::isNoAdjust());
    set(m_NoGrowthbeat, cDebugSetting::isNoGrowthbeat());
    set(m_NoStory1, cDebugSetting::isNoStory1());
    set(m_NoStory2, cDebugSetting::isNoStory2());
    set(m_NoExchange, cDebugSetting::isNoExchange());
    set(m_NoCustomSkill, cDebugSetting::isNoCustomSkill());
}

// The panel has a single toggle, and its name is shorter than its setting: Shot055 shows
// isShot055FromRes.
void mbDebugSettingMain::initDebugSection() {
    if (m_Shot055) m_Shot055->setIsOnWithoutNotify(cDebugSetting::isShot055FromRes());
}

}  // namespace Braxo::Debug
