/*
 * Presents a newly obtained unit, or a lone item, as a row of panels that taps step through. A
 * setup call fills the panels and picks the kind of presentation in m_getUnitState. OnClick_Window
 * then compares that kind with the step reached, m_currentState, to decide what to hide, what to
 * show and which step comes next. Animations run as routines beside the taps and report back
 * through shared flags: m_isFinishAction lets a tap leave the skill panel, and m_isFinishDirection
 * marks the whole presentation as done. A setup call has to come before the first tap, because it
 * resets the step and the flags that taps rely on.
 */
#include "screens/units/window_get_unit.h"

#include "screens/screen_kit.h"
#include "screens/units/window_unit_detail2.h"

#include <algorithm>
#include <string>

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "framework/view_direction.h"
#include "screens/units/unit_info.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

using Common::cItemIcon;
using GM::cLocalize;

namespace {

// Children are looked up by these names, so they have to match the objects in the authored panels.
// A mismatch gives an empty reference, and the step that needed the child is skipped.
constexpr std::string_view UNIT_NAME = "Text-UnitName";
constexpr std::string_view UNIT_BUTTON = "Button-Unit";
constexpr std::string_view STONE_ICON = "Image-StoneIcon";
constexpr std::string_view COIN_ICON = "Image-CoinIcon";

using ScreenKit::frameTime;
using ScreenKit::setText;
using ScreenKit::show;

// Searches one level only and returns the first match, or an empty reference. The activity test
// reads the child's own flag, so a child still counts as active while its panel is hidden.
Ref<GameObject> directChild(GameObject& parent, std::string_view name, bool includeInactive) {
    Transform& t = parent.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.child(i).gameObject();
        if (child.name() == name && (includeInactive || child.activeSelf())) return Ref<GameObject>(&child);
    }
    return {};
}

// Action and passive skills have separate name lookups, so is_action has to be tested before the
// skill number means anything.
std::string skillName(const Network::cUnitSkillData& skill) {
    return skill.is_action ? cLocalize::GetActionSkillName(skill.skill)
                           : cLocalize::GetPassiveSkillName(skill.skill, GM::eEffectPriority::Small);
}

}  // namespace

// Registers members and handlers under string names. Renaming a C++ member does not change its
// string, so the two can be edited independently.
void mbWindow_GetUnit::describe(Type<mbWindow_GetUnit>& type) {
    type.link("m_getUnitEff", &mbWindow_GetUnit::m_getUnitEff);
    type.link("m_getUnitObj", &mbWindow_GetUnit::m_getUnitObj).required();
    type.field("m_GetUnitNameText", &mbWindow_GetUnit::m_GetUnitNameText);
    type.field("m_UnitInfo", &mbWindow_GetUnit::m_UnitInfo);
    type.link("m_getUnitIconImage", &mbWindow_GetUnit::m_getUnitIconImage);
    type.link("m_GetUnitInfoText", &mbWindow_GetUnit::m_GetUnitInfoText);
    type.link("m_HowToGetText", &mbWindow_GetUnit::m_HowToGetText);
    type.link("m_getStrengthStoneObj", &mbWindow_GetUnit::m_getStrengthStoneObj).required();
    type.link("m_getItemEffSrc", &mbWindow_GetUnit::m_getItemEffSrc);
    type.link("m_skillLevelUpObj", &mbWindow_GetUnit::m_skillLevelUpObj).required();
    type.link("m_composeCountText", &mbWindow_GetUnit::m_composeCountText);
    type.link("m_skillInfoText", &mbWindow_GetUnit::m_skillInfoText).required();
    type.field("m_SkillExpGauge", &mbWindow_GetUnit::m_SkillExpGauge);
    type.field("m_SkillGaugeEff", &mbWindow_GetUnit::m_SkillGaugeEff);
    type.link("m_skillLevelUpDemoObj", &mbWindow_GetUnit::m_skillLevelUpDemoObj);
    type.link("m_levelUpTex", &mbWindow_GetUnit::m_levelUpTex);
    type.link("m_levelMaxTex", &mbWindow_GetUnit::m_levelMaxTex);
    type.link("m_levelUpEff", &mbWindow_GetUnit::m_levelUpEff);
    type.link("m_unitCompose", &mbWindow_GetUnit::m_unitCompose);
    type.link("m_ComposeInfoText", &mbWindow_GetUnit::m_ComposeInfoText);
    type.field("m_ComposeInfoSub", &mbWindow_GetUnit::m_ComposeInfoSub);
    type.link("m_composeCountText2", &mbWindow_GetUnit::m_composeCountText2);
    type.link("m_composeRemainText", &mbWindow_GetUnit::m_composeRemainText);
    type.link("m_getCoinObj", &mbWindow_GetUnit::m_getCoinObj);
    type.link("m_getCoinText", &mbWindow_GetUnit::m_getCoinText);
    type.link("m_MaskObj", &mbWindow_GetUnit::m_MaskObj);
    type.link("m_GetStoneRaTitleText", &mbWindow_GetUnit::m_GetStoneRaTitleText);
    type.link("m_GetStoneRaText", &mbWindow_GetUnit::m_GetStoneRaText);
    type.link("m_strengthStoneImage", &mbWindow_GetUnit::m_strengthStoneImage);
    type.method("OnClick_Window", &mbWindow_GetUnit::OnClick_Window);
    type.method("OnClick_UnitIcon", &mbWindow_GetUnit::OnClick_UnitIcon);
    type.method("OnLongTap_UnitIcon", &mbWindow_GetUnit::OnLongTap_UnitIcon);
}

// Runs before any setup call can fill the sprite and rune panels, since both exist only as the
// copies made here. Without a source panel they stay empty, and the later code tests for that.
void mbWindow_GetUnit::onCreate() {
    // The sprite and rune panels are copies of the item panel, beside it.
    if (auto* src = m_getStrengthStoneObj.get()) {
        Transform* parent = src->transform().parent();
        m_getSpriteObj = instantiate(*src, parent, false);
        m_getRuneObj = instantiate(*src, parent, false);
        m_getSpriteObj->setName("SpritePanel");
        m_getRuneObj->setName("RunePanel");
        if (auto name = directChild(*m_getSpriteObj, UNIT_NAME, false))
            m_SpriteName = name->getComponent<Text>();
        if (auto name = directChild(*m_getRuneObj, UNIT_NAME, false)) m_RunName = name->getComponent<Text>();
        show(m_getSpriteObj, false);
        show(m_getRuneObj, false);
    }
    // The source effect is left untouched. The copy is the one effect shared by the sprite, rune
    // and coin panels, which move it under themselves when they open.
    if (auto* src = m_getItemEffSrc.get()) {
        m_getItemEff = instantiate(*src, src->transform().parent(), false);
        show(m_getItemEff, false);
    }
}

// ---- setting up a presentation

void mbWindow_GetUnit::SetOldUnitList(std::vector<Network::cUnitData> list) {
    // Has to be called before the setup call, because takeUnit reads the list at once to find the
    // unit's earlier record. If it is not called, the global unit list is copied instead.
    m_OldUnitList = std::move(list);
}

// Brings kind and step back to GetNewUnit, so the first tap of any longer presentation falls into
// the branch that opens its first panel. A Skip flag left set would end the next skill animation
// early, and a rune left over would be shown again.
void mbWindow_GetUnit::resetPanels() {
    show(m_getUnitObj, false);
    show(m_getSpriteObj, false);
    show(m_getRuneObj, false);
    show(m_skillLevelUpObj, false);
    show(m_getCoinObj, false);
    show(m_getItemEff, false);
    m_isFinishDirection = false;
    m_isFinishAction = true;
    if (auto demo = demoAnimator()) demo->setBool("Skip", false);
    m_getUnitState = m_currentState = eState::GetNewUnit;
    m_Rune.reset();
    m_HasSprite = false;
}

// Stores the unit, finds its earlier record and fills every part that shows the unit. The setup
// calls compare m_UnitData with m_UnitDataOld afterwards, so they call this first.
void mbWindow_GetUnit::takeUnit(const Network::cUnitData& unit) {
    m_UnitData = unit;
    m_UnitDataOld.reset();
    // The global list is copied only while no list is held, and an absent global list counts as
    // empty. The copy is kept, so later calls compare against the same list.
    if (!m_OldUnitList) {
        auto& list = Sys::cGlobalValue::instance().unitList;
        m_OldUnitList = list ? list->unit_list : std::vector<Network::cUnitData>{};
    }
    // The loop does not stop at a match, so with duplicate ids the last record wins. With no match
    // m_UnitDataOld stays empty, which means the unit was not owned before.
    for (const auto& old : *m_OldUnitList)
        if (old.unit_id == unit.unit_id) m_UnitDataOld = old;

    std::string name = unit.getUnitName();
    // The first text takes the "get" sentence, the second the extra item sentence, and any further
    // ones the bare name.
    for (size_t i = 0; i < m_GetUnitNameText.size(); ++i) {
        const char* key = i == 0 ? "GetUnit_GetName" : "GetUnit_ExItemUnitName";
        setText(m_GetUnitNameText[i], i < 2 ? format(cLocalize::Get(key), name) : name);
    }
    for (auto& card : m_UnitInfo)
        if (auto* c = card.get()) c->setUnitParameter(&unit);
    if (auto* icon = m_getUnitIconImage.get()) {
        int id = static_cast<int>(unit.unit_id);
        icon->setSprite(Common::cUnitIcon::GetSprite(id));
        icon->setMaterial(Common::cUnitIcon::GetMaterial(id));
    }
    // True from the maximum level upwards, for example level 10 of 10. It then fixes the gauge at
    // full, picks the "max" picture and hides the compose counters.
    m_SkillLevelCounterStop = unit.skill_level >= unit.max_skill_level;
    setText(m_GetUnitInfoText,
            cLocalize::Get(static_cast<int>(unit.rarity) < 3 ? "GetUnit_GetInfoNonRare" : "GetUnit_GetInfo"));
}

// The first skill uses the authored text and each further one a copy beside it. The copies are
// kept in m_SkillLines until endSkillPanel destroys them, otherwise they would pile up over
// several presentations.
void mbWindow_GetUnit::writeSkillLines(const Network::cUnitData& unit, int64_t oldLevel) {
    auto* first = m_skillInfoText.get();
    if (!first) return;
    bool wroteFirst = false;
    for (const auto& skill : unit.skill) {
        // The arguments are name, old level, new level and gain, so a rise from 3 to 5 passes 3, 5
        // and 2. All skills share the unit's one skill level.
        std::string line = format(cLocalize::Get("GetUnit_SkillUpInfo"), skillName(skill), oldLevel,
                                  unit.skill_level, unit.skill_level - oldLevel);
        if (!wroteFirst) {
            first->setText(line);
            wroteFirst = true;
            continue;
        }
        Ref<GameObject> copy =
            instantiate(first->gameObject(), first->gameObject().transform().parent(), false);
        copy->setActive(true);
        if (auto text = copy->getComponent<Text>()) text->setText(line);
        m_SkillLines.push_back(copy);
    }
}

// Fills the panel for a duplicate that raised skill experience without raising the level. At the
// maximum level the counters are hidden and only the counter stop text remains, since there is no
// next level to count towards.
void mbWindow_GetUnit::fillCompose() {
    if (!m_UnitData) return;
    const auto& u = *m_UnitData;
    bool counters = !m_SkillLevelCounterStop;
    // The skills that the twin grows are named, as the level-up's lines name them.
    std::string skills;
    for (const auto& skill : u.skill) skills += (skills.empty() ? "" : ", ") + skillName(skill);
    setText(m_ComposeInfoText, counters ? format(cLocalize::Get("GetUnit_ComposeSkillInfo"), skills)
                                        : cLocalize::Get("GetUnit_ComposeCounterStop"));
    for (auto& sub : m_ComposeInfoSub) show(sub, counters);
    if (auto* t = m_composeCountText2.get()) t->gameObject().setActive(counters);
    if (auto* t = m_composeRemainText.get()) t->gameObject().setActive(counters);
    if (!counters) return;
    // Both numbers are relative to the start of the current level. With experience 130 in a level
    // running from 100 to 200 this gives 30 and 100, and the remainder below is 70.
    setText(m_composeCountText2,
            format(cLocalize::Get("GetUnit_PowerUpRate"), u.skill_exp - u.current_skill_level_exp,
                   u.next_skill_level_exp - u.current_skill_level_exp));
    setText(m_composeRemainText,
            format(cLocalize::Get("GetUnit_ComposeRemainNum"), u.next_skill_level_exp - u.skill_exp));
}

// The text members refer to one fixed pair of objects, while the panel may be a copy. The matching
// texts are therefore searched inside the given panel by the members' names, inactive ones
// included.
void mbWindow_GetUnit::fillItemPanel(GameObject& panel, const std::string& title, const std::string& info) {
    auto textNamed = [&](const Ref<GameObject>& reference) -> Ref<Text> {
        if (!reference) return {};
        auto found = Sys::sFindDeep::FindDeep(panel, reference->name(), true);
        return found ? found->getComponent<Text>() : Ref<Text>();
    };
    setText(textNamed(m_GetStoneRaTitleText), title);
    setText(textNamed(m_GetStoneRaText), info);
}

// The button is switched even when no unit is held, but its card is filled only when it is being
// shown and there is a unit to show.
void mbWindow_GetUnit::showUnitCard(GameObject& panel, bool on) {
    if (auto button = Sys::sFindDeep::FindDeep(panel, UNIT_BUTTON, true)) {
        button->setActive(on);
        if (on && m_UnitData)
            if (auto card = button->getComponent<UI::mbUI_UnitInfo>()) card->setUnitParameter(&*m_UnitData);
    }
}

namespace {
// The image of an item panel, found by the reference image's name.
Ref<Picture> panelImage(GameObject& panel, const Ref<GameObject>& reference) {
    if (!reference) return {};
    auto found = Sys::sFindDeep::FindDeep(panel, reference->name(), true);
    return found ? found->getComponent<Picture>() : Ref<Picture>();
}
}  // namespace

// Fills all panels up front and settles the kind in stages: skill level or compose, then sprite,
// then coins. Each stage reads the kind left by the one before, so their order matters. A level
// rise followed by a sprite goes from SkillLevelUp to SkillLevelUpAndGetSprite.
void mbWindow_GetUnit::SetGetUnitDirectionParam(const Network::cGetUnitDirectionParameter& param,
                                                eHowToGet howToGet) {
    m_HowToGet = howToGet;
    resetPanels();
    // A gacha draw gets no acquisition effect and so no unit panel. It goes straight to the first
    // step at the end of this method.
    if (howToGet != eHowToGet::byGacha) startRoutine(acquisitionEffect());

    // The level 1 record is a fallback, used when the parameter yields no other unit.
    const Network::cUnitData* unit = param.getUnitParam();
    if (!unit) unit = param.unit_level1_param.get();
    if (unit) takeUnit(*unit);

    // An owned unit: the old record, or one made up for a duplicate of a unit not yet listed.
    if (!m_UnitDataOld && param.unit_compose_count > 0 && m_UnitData) {
        Network::cUnitData made;
        made.unit_id = m_UnitData->unit_id;
        made.skill_level = 1;
        made.skill_exp = 0;
        made.current_skill_level_exp = 0;
        made.next_skill_level_exp = m_UnitData->current_level_exp;
        m_UnitDataOld = made;
    }
    if (m_UnitDataOld && m_UnitData) {
        // A changed level takes precedence over composing: a duplicate that raises the level shows
        // the level-up panel, and one that only adds experience shows the compose panel.
        if (m_UnitDataOld->skill_level != m_UnitData->skill_level) {
            m_getUnitState = eState::SkillLevelUp;
            setText(m_composeCountText, format(cLocalize::Get("GetUnit_PowerUpRate"), m_UnitData->skill_level,
                                               m_UnitData->max_skill_level));
            writeSkillLines(*m_UnitData, m_UnitDataOld->skill_level);
        } else if (param.unit_compose_count > 0) {
            m_getUnitState = eState::ComposeUnit;
            fillCompose();
        }
    }

    // The sprite that came with it.
    m_HasSprite = param.sprite && param.sprite->has_count > 0;
    if (auto* panel = m_getSpriteObj.get()) {
        if (m_HasSprite) {
            // Only a level rise keeps its own panel before the sprite. Any other kind becomes
            // GetSprite, which goes from the unit panel directly to the sprite.
            m_getUnitState =
                m_getUnitState == eState::SkillLevelUp ? eState::SkillLevelUpAndGetSprite : eState::GetSprite;
            fillItemPanel(*panel, format(cLocalize::Get("GetUnit_ExpSprite")),
                          format(cLocalize::Get("GetUnit_ExpSpriteInfo")));
            int id = static_cast<int>(param.sprite->sprite_id);
            // The id is padded to four digits to form the text key, so sprite 7 reads
            // SpriteName_0007.
            std::string spriteName = cLocalize::Get(format("SpriteName_{0:D4}", id));
            setText(m_SpriteName, format("{0} ×{1}", spriteName, param.sprite->has_count));
            if (auto image = panelImage(*panel, m_strengthStoneImage)) {
                image->setSprite(Common::cSpriteIcon::GetSprite(id));
                image->setMaterial(Common::cSpriteIcon::GetMaterial(id));
            }
            // A gacha draw skips the unit panel, so the sprite panel carries the unit's card
            // instead.
            showUnitCard(*panel, howToGet == eHowToGet::byGacha);
        } else {
            showUnitCard(*panel, false);
        }
    }

    // Coins replace a sprite.
    if (param.coin > 0) {
        m_getUnitState =
            m_getUnitState == eState::SkillLevelUp ? eState::SkillLevelUpAndGetCoin : eState::GetCoin;
        if (auto* panel = m_getCoinObj.get()) showUnitCard(*panel, false);
        setText(m_getCoinText, format(cLocalize::Get("GetUnit_CoinInfo"), param.coin));
    }

    // The rune, shown after the sprite or skill panel.
    if (const Network::cItemInfo* rune = param.getRune()) {
        // The kind is left alone here. The kept copy is what runeCheck tests when the sprite or
        // skill panel closes.
        m_Rune = *rune;
        if (auto* panel = m_getRuneObj.get()) {
            fillItemPanel(*panel, cLocalize::Get("GetUnit_Rune"), cLocalize::Get("GetUnit_RuneInfo"));
            int id = static_cast<int>(rune->id);
            setText(m_RunName, format("{0} ×{1}", cLocalize::Get(format("ConsumeItemName_{0:D4}", id)),
                                      rune->item_count));
            if (auto image = panelImage(*panel, m_strengthStoneImage)) {
                image->setSprite(Common::cConsumeItemIcon::GetSprite(id));
                image->setMaterial(Common::cConsumeItemIcon::GetMaterial(id));
            }
            showUnitCard(*panel, false);
        }
    }

    if (auto* t = m_HowToGetText.get())
        t->gameObject().setActive(howToGet == eHowToGet::None || howToGet == eHowToGet::byCompose);

    if (howToGet == eHowToGet::byGacha) {
        // Has to be set before the tap below, because the skill animation that tap may start reads
        // it to know how often to repeat.
        m_ComposeCount = param.unit_compose_count;
        OnClick_Window();
    }
}

// Shows an item without a unit by borrowing the rune panel. Kind and step both start at GetRune,
// so the call at the end opens the panel at once and the user's first tap closes it.
void mbWindow_GetUnit::SetItem(const Network::cItemInfoLightness& item) {
    m_getUnitState = m_currentState = eState::GetRune;
    m_isFinishDirection = false;
    Network::cItemInfo rune;
    rune.item_category = item.item_category;
    rune.id = item.item_id;
    rune.item_id = item.item_id;
    rune.item_count = item.item_count;
    m_Rune = rune;
    show(m_getUnitObj, false);
    show(m_getSpriteObj, false);
    show(m_getRuneObj, false);
    show(m_skillLevelUpObj, false);
    if (auto* panel = m_getRuneObj.get()) {
        fillItemPanel(*panel, cLocalize::Get("GetUnit_Item"),
                      format(cLocalize::Get("GetUnit_ItemInfo"),
                             cLocalize::GetItemInfo(item.item_category, item.item_id)));
        setText(m_RunName, format("{0} ×{1}", cLocalize::GetItemName(item.item_category, item.item_id),
                                  item.item_count));
        if (auto image = panelImage(*panel, m_strengthStoneImage)) {
            image->setSprite(cItemIcon::GetSprite(item.item_category, item.item_id));
            image->setMaterial(cItemIcon::GetMaterial(item.item_category, item.item_id));
        }
        showUnitCard(*panel, false);
    }
    OnClick_Window();
}

// Shows the skill level-up straight away, without an acquisition effect or unit panel. The step is
// GetNewUnit while the kind is SkillLevelUp, so the closing OnClick_Window call opens the skill
// step.
void mbWindow_GetUnit::SetGetUnitParamUnitDetail(const Network::cUnitData& unit) {
    show(m_getUnitObj, false);
    show(m_getSpriteObj, false);
    show(m_skillLevelUpObj, false);
    m_isFinishDirection = false;
    m_isFinishAction = true;
    if (auto demo = demoAnimator()) demo->setBool("Skip", false);
    m_currentState = eState::GetNewUnit;
    takeUnit(unit);
    m_getUnitState = eState::SkillLevelUp;
    // The count is one above the stored compose level, so a compose_level of 2 is shown as 3.
    setText(m_composeCountText, format(cLocalize::Get("GetUnit_PowerUpRate"), unit.compose_level + 1,
                                       unit.max_strengthen_composition));
    // Without an earlier record the unit's own level stands in for the old one, and the lines show
    // a gain of 0.
    writeSkillLines(unit, m_UnitDataOld ? m_UnitDataOld->skill_level : unit.skill_level);
    OnClick_Window();
}

// ---- taps

void mbWindow_GetUnit::OnClick_Window() {
    // Each case handles the step that is on screen, and its last branch is the first tap, which
    // opens the first panel. SkillLevelUpAndGetSprite, for example, runs skill panel, sprite
    // panel, then the rune panel if there is a rune, and finishes on the tap after that.
    const eState kind = m_getUnitState;
    const eState step = m_currentState;
    // While m_isFinishAction is false the tap only asks for a skip and the step stays put. A later
    // tap then clears the skill panel and moves on.
    auto skillRow = [&](auto&& afterPanel) {
        if (!m_isFinishAction) {
            skipSkillAnimation();
            return;
        }
        endSkillPanel();
        afterPanel();
    };
    switch (kind) {
        case eState::GetNewUnit:
            hidePanel(m_getUnitObj);
            finish({});
            return;
        // The sprite is hidden before the rune check, so the rune panel does not open on top of
        // it. Step Over means that the rune panel was the last one opened.
        case eState::GetSprite:
            if (step == eState::GetSprite) {
                hidePanel(m_getSpriteObj);
                overOrRune(m_getSpriteObj);
            } else if (step == eState::Over) {
                closeRune(m_getSpriteObj);
            } else {
                hideUnitPanelAndEffect();
                showSpritePanel();
                m_currentState = eState::GetSprite;
            }
            return;
        case eState::SkillLevelUp:
        case eState::ComposeUnit:
            if (step == eState::SkillLevelUp) {
                skillRow([&] { overOrRune(m_skillLevelUpObj); });
            } else if (step == eState::Over) {
                closeRune(m_skillLevelUpObj);
            } else {
                openSkillStep();
            }
            return;
        case eState::SkillLevelUpAndGetSprite:
            if (step == eState::GetSprite) {
                hidePanel(m_getSpriteObj);
                overOrRune(m_skillLevelUpObj);
            } else if (step == eState::SkillLevelUp) {
                // The sprite follows inside the callback, so it cannot appear while the skill
                // animation still holds the tap.
                skillRow([&] {
                    showSpritePanel();
                    m_currentState = eState::GetSprite;
                });
            } else if (step == eState::Over) {
                closeRune(m_skillLevelUpObj);
            } else {
                openSkillStep();
            }
            return;
        case eState::GetRune:
            // Over is set as soon as the panel opens, so the next tap takes the other branch and
            // closes the window.
            if (step == eState::GetRune) {
                showRunePanel();
                m_currentState = eState::Over;
            } else {
                closeRune({});
            }
            return;
        case eState::GetCoin:
            // Coins are the last panel of their kinds, so this ends the presentation directly
            // instead of passing through Over.
            if (step == eState::GetCoin) {
                hidePanel(m_getCoinObj);
                finish({});
            } else {
                hideUnitPanelAndEffect();
                showCoinPanel();
                m_currentState = eState::GetCoin;
            }
            return;
        case eState::SkillLevelUpAndGetCoin:
            if (step == eState::GetCoin) {
                hidePanel(m_getCoinObj);
                finish(m_skillLevelUpObj);
            } else if (step == eState::SkillLevelUp) {
                skillRow([&] {
                    showCoinPanel();
                    m_currentState = eState::GetCoin;
                });
            } else {
                openSkillStep();
            }
            return;
        default:
            return;
    }
}

// The unit's detail window over this one: a tap shows it, except for a gacha draw, whose cards
// open it on a long tap.
void mbWindow_GetUnit::OnClick_UnitIcon() {
    if (m_HowToGet == eHowToGet::byGacha || !m_UnitData) return;
    // The exchange card's presentation plays over the detail window that chose the unit and shows
    // it still: a second one would take over its mode and show an empty choice.
    if (mbWindow_UnitDetail2::IsChoosingExchangeUnit()) return;
    mbWindow_UnitDetail2::OpenDetail(this, *m_UnitData, Ref<GameObject>(&gameObject()), false);
}

// The condition mirrors that of the plain tap, so for any one way of getting the unit only one of
// the two gestures opens the detail window.
void mbWindow_GetUnit::OnLongTap_UnitIcon() {
    if (m_HowToGet != eHowToGet::byGacha || !m_UnitData) return;
    mbWindow_UnitDetail2::OpenDetail(this, *m_UnitData, Ref<GameObject>(&gameObject()), false);
}

// ---- panel steps

void mbWindow_GetUnit::finish(const Ref<GameObject>& panel) {
    // An empty reference is allowed when there is no panel left to hide. The end is reported
    // later, once the mask has gone, through m_isFinishDirection.
    hidePanel(panel);
    startMask(false, true);
}

// The last panel is done: the rune panel follows when the reply has runes, else the window closes
// on that panel.
void mbWindow_GetUnit::overOrRune(const Ref<GameObject>& last) {
    // Set before the rune panel opens, so that the tap on that panel is taken as the closing one.
    m_currentState = eState::Over;
    if (runeCheck()) return;
    closeRune(last);
}

void mbWindow_GetUnit::closeRune(const Ref<GameObject>& last) {
    hidePanel(m_getRuneObj);
    finish(last);
}

// The step changes only after the animation has started, and from then on taps go through the skip
// test in OnClick_Window.
void mbWindow_GetUnit::openSkillStep() {
    hideUnitPanelAndEffect();
    startSkillAnimation();
    m_currentState = eState::SkillLevelUp;
}

// A true result means that the rune panel has been opened as well, so the caller must not finish
// yet.
bool mbWindow_GetUnit::runeCheck() {
    if (!m_Rune) return false;
    showRunePanel();
    return true;
}

void mbWindow_GetUnit::hidePanel(const Ref<GameObject>& panel) {
    if (!panel) return;
    show(panel, false);
    // These three panels share the one item effect, so it goes away with whichever of them is
    // closed. The unit and skill panels do not use it.
    if (panel == m_getRuneObj || panel == m_getSpriteObj || panel == m_getCoinObj) show(m_getItemEff, false);
}

void mbWindow_GetUnit::hideUnitPanelAndEffect() {
    show(m_getUnitObj, false);
    show(m_getUnitEff, false);
}

Ref<Animator> mbWindow_GetUnit::demoAnimator() const {
    return m_skillLevelUpDemoObj ? m_skillLevelUpDemoObj->getComponent<Animator>() : Ref<Animator>();
}

// Without an animator this is false, so the skill animation then runs to its end.
bool mbWindow_GetUnit::demoSkipSet() const {
    auto demo = demoAnimator();
    return demo && demo->getBool("Skip");
}

void mbWindow_GetUnit::startSkillAnimation() {
    show(m_skillLevelUpDemoObj, true);
    // Cleared before the routine starts, so that an early tap is taken as a skip and not as
    // leaving the panel. The routine sets it again after half a second.
    m_isFinishAction = false;
    m_SkillRoutine = startRoutine(skillAnimation());
}

void mbWindow_GetUnit::skipSkillAnimation() {
    auto demo = demoAnimator();
    // A tap is dropped here when there is no animator to skip or when the animation has passed the
    // point where skipping is allowed.
    if (!demo || !m_IsSkipPossible) return;
    demo->setTrigger("Skip");
    startRoutine(skipRoutine());
}

// Also runs on the tap after a skip, which hid the panels but left the copied skill lines in
// place. Cutting the effects at the end stops a gauge that is still filling.
void mbWindow_GetUnit::endSkillPanel() {
    for (auto& line : m_SkillLines) destroy(line);
    m_SkillLines.clear();
    show(m_skillLevelUpObj, false);
    show(m_skillLevelUpDemoObj, false);
    show(m_unitCompose, false);
    cutEffects();
}

void mbWindow_GetUnit::showRunePanel() {
    startMask(true);
    show(m_getRuneObj, true);
    if (auto* panel = m_getRuneObj.get()) {
        // The shared effect is moved only when the panel has an active stone icon as a direct
        // child. Otherwise it stays under its present parent.
        if (directChild(*panel, STONE_ICON, false) && m_getItemEff)
            m_getItemEff->transform().setParent(&panel->transform(), false);
    }
    startRoutine(itemEffect(false));
}

// For a gacha draw the icon is hidden first and itemEffect brings it back after the effect has
// started. In other cases the icon is visible at once and the item effect stays off.
void mbWindow_GetUnit::showSpritePanel() {
    startMask(true);
    show(m_getSpriteObj, true);
    bool gacha = m_HowToGet == eHowToGet::byGacha;
    if (auto* panel = m_getSpriteObj.get()) {
        if (auto icon = directChild(*panel, STONE_ICON, false)) {
            if (m_getItemEff) m_getItemEff->transform().setParent(&panel->transform(), false);
            show(m_getItemEff, false);
            if (gacha) icon->setActive(false);
        }
    }
    if (gacha) startRoutine(itemEffect(true));
}

void mbWindow_GetUnit::showCoinPanel() {
    show(m_getCoinObj, true);
    if (auto* panel = m_getCoinObj.get()) {
        if (auto icon = directChild(*panel, COIN_ICON, false)) {
            // Unlike on the other panels, the effect hangs under the icon itself, so it follows
            // the icon's place.
            if (m_getItemEff) m_getItemEff->transform().setParent(&icon->transform(), false);
            show(m_getItemEff, false);
        }
    }
    show(m_getItemEff, true);
    if (m_getItemEff)
        if (auto anim = m_getItemEff->getComponent<Animator>()) anim->setTrigger("Start");
}

// Also serves as the stop signal for gauge, which checks the flag set here on each frame and then
// jumps to its final value.
void mbWindow_GetUnit::cutEffects() {
    for (auto& eff : m_SkillGaugeEff)
        if (auto* e = eff.get()) e->gameObject().setActive(false);
    show(m_levelUpTex, false);
    show(m_levelMaxTex, false);
    show(m_levelUpEff, false);
    m_isFinishSkillLevelDirection = true;
}

// ---- routines

Routine mbWindow_GetUnit::acquisitionEffect() {
    show(m_getUnitObj, false);
    show(m_getUnitEff, true);
    // Stays 0 when there is no effect or no particle system in it, and the unit panel then appears
    // without a wait.
    float duration = 0;
    if (m_getUnitEff)
        if (auto ps = m_getUnitEff->getComponentInChildren<ParticleSystem>(true)) duration = ps->duration();
    float summed = 0;
    while (summed < duration) {
        co_await nextFrame();
        summed += frameTime();
    }
    startMask(true);
    show(m_getUnitObj, true);
    show(m_getUnitEff, false);
}

Routine mbWindow_GetUnit::skillAnimation() {
    m_isFinishSkillLevelDirection = false;
    show(m_levelUpEff, false);
    startMask(true);
    float before = 0;
    float after = 0;
    if (m_UnitData) {
        const auto& now = *m_UnitData;
        // Without an earlier record the unit is compared with itself, so the gauge stands still.
        Network::cUnitData old = m_UnitDataOld ? *m_UnitDataOld : now;
        double start = 0;
        double end = 0;
        double b = static_cast<double>(old.skill_exp);
        double a = static_cast<double>(now.skill_exp);
        // At an unchanged level the gauge moves inside the current level: in a range from 100 to
        // 200, going from 150 to 180 gives 0.5 to 0.8. After a level rise it uses the old level's
        // range and fills to the end, so the same start gives 0.5 to 1.
        if (old.skill_level == now.skill_level) {
            start = static_cast<double>(now.current_skill_level_exp);
            end = static_cast<double>(now.next_skill_level_exp);
        } else {
            start = static_cast<double>(old.current_skill_level_exp);
            end = static_cast<double>(old.next_skill_level_exp);
            // An old record with equal bounds would give a zero range and leave the gauge at 0, so
            // 0 to 100 is used instead.
            if (start == end) {
                start = 0;
                end = 100;
            }
            a = end;
        }
        // At the maximum level the gauge is full throughout. If the range is still zero, both
        // values stay 0 and no division takes place.
        if (m_SkillLevelCounterStop) {
            before = after = 1;
        } else if (end != start) {
            before = static_cast<float>((b - start) / (end - start));
            after = static_cast<float>((a - start) / (end - start));
        }
    }
    m_IsSkipPossible = true;

    float t = 0;
    while (t < 0.5f) {
        co_await nextFrame();
        t += frameTime();
    }
    // From here a tap closes the skill panel instead of skipping, even though the rest of the
    // animation is still to come.
    m_isFinishAction = true;
    for (auto& bar : m_SkillExpGauge)
        if (auto* b = bar.get()) b->transform().setLocalScale({std::max(before, 0.0f), 1, 1});
    show(m_getUnitState == eState::ComposeUnit ? m_unitCompose : m_skillLevelUpObj, true);

    // The first play is already running, so counting starts at 2: a count of 3 repeats the demo
    // twice. Counts of 0 and 1 repeat nothing.
    for (int64_t round = 2; round <= m_ComposeCount; ++round) {
        show(m_skillLevelUpDemoObj, false);
        co_await endOfFrame();
        show(m_skillLevelUpDemoObj, true);
        for (t = 0; t < 0.5f; t += frameTime()) {
            // Leaving here skips the level-up pictures and the gauge. skipRoutine, which set the
            // flag, does the tidying up.
            if (demoSkipSet()) co_return;
            co_await nextFrame();
        }
    }
    for (t = 0; t < 0.6f; t += frameTime()) {
        if (demoSkipSet()) co_return;
        co_await nextFrame();
    }
    m_IsSkipPossible = false;
    if (m_getUnitState != eState::ComposeUnit) {
        show(m_levelMaxTex, m_SkillLevelCounterStop);
        show(m_levelUpTex, !m_SkillLevelCounterStop);
        show(m_levelUpEff, true);
        if (m_levelUpEff)
            if (auto anim = m_levelUpEff->getComponent<Animator>())
                anim->setTrigger(m_SkillLevelCounterStop ? "LevelMax" : "LevelUp");
    }
    // The demo object is hidden only after the gauge has finished filling or has been cut short.
    co_await gauge(before, after);
    show(m_skillLevelUpDemoObj, false);
}

Routine mbWindow_GetUnit::skipRoutine() {
    // Makes skillAnimation quit at its next check. The flag stays set until a setup call clears
    // it.
    if (auto demo = demoAnimator()) demo->setBool("Skip", true);
    startMask(true);
    show(m_skillLevelUpObj, true);
    while (true) {
        // The animator is fetched anew on each frame, so the wait also ends if the demo object is
        // hidden or gone, and not only when its animation has played through.
        auto demo = demoAnimator();
        if (!demo || !demo->gameObject().activeInHierarchy() || demo->normalizedTime() >= 1) break;
        co_await nextFrame();
    }
    show(m_skillLevelUpObj, false);
    show(m_skillLevelUpDemoObj, false);
    show(m_unitCompose, false);
    cutEffects();
    // Set last, so that taps move on to the next panel only once everything from the skipped
    // animation is hidden.
    m_isFinishAction = true;
}

Routine mbWindow_GetUnit::itemEffect(bool spriteMode) {
    Ref<GameObject> icon;
    // The search includes inactive objects because showSpritePanel has just switched the icon off.
    // If an icon is found, the effect starts after 0.5 seconds and the icon returns 0.3 seconds
    // later; without one the effect starts at once.
    if (spriteMode && m_getSpriteObj) icon = Sys::sFindDeep::FindDeep(*m_getSpriteObj, STONE_ICON, true);
    if (icon) co_await seconds(0.5f);
    show(m_getItemEff, true);
    if (m_getItemEff)
        if (auto anim = m_getItemEff->getComponent<Animator>())
            anim->setTrigger(spriteMode ? "Fairy" : "Start");
    if (icon) {
        co_await seconds(0.3f);
        show(icon, true);
    }
}

Routine mbWindow_GetUnit::gauge(float before, float after) {
    before = std::max(before, 0.0f);
    float t = 0;
    while (t < 0.5f && !m_isFinishSkillLevelDirection) {
        // Doubling t maps the half second to 0 through 1. From 0.2 to 0.6, the bar stands at 0.4
        // after a quarter of a second.
        float x = before + (after - before) * t * 2;
        for (auto& bar : m_SkillExpGauge)
            if (auto* b = bar.get()) b->transform().setLocalScale({x, 1, 1});
        co_await nextFrame();
        t += frameTime();
    }
    // The exact comparison works for a level rise, where the end of the range is divided by itself
    // and gives precisely 1, and for the maximum level, where 1 is assigned.
    if (after == 1) {
        for (auto& eff : m_SkillGaugeEff)
            if (auto* e = eff.get()) {
                e->gameObject().setActive(true);
                e->setTrigger("Start");
            }
    }
    for (auto& bar : m_SkillExpGauge)
        if (auto* b = bar.get()) b->transform().setLocalScale({after, 1, 1});
    // The full-gauge effects may have been switched on just above after the cut, so they are
    // switched off once more.
    if (m_isFinishSkillLevelDirection) cutEffects();
}

// Returns without waiting for the transition, so callers show or hide their panels while the mask
// is still moving.
void mbWindow_GetUnit::startMask(bool on, bool finishAtEnd) {
    startRoutine(mask(on, finishAtEnd));
}

Routine mbWindow_GetUnit::mask(bool on, bool finishAtEnd) {
    // A transition waits for the one running to end.
    auto direction = [this]() -> Ref<mbViewDirection> {
        return m_MaskObj ? m_MaskObj->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    };
    while (auto d = direction()) {
        if (!d->isRunDirection()) break;
        co_await nextFrame();
    }
    // Nothing plays when the mask is already in the wanted state, which is usual when one panel
    // follows another.
    if (auto* maskObj = m_MaskObj.get(); maskObj && maskObj->activeSelf() != on) {
        auto d = direction();
        if (on) {
            // The object is activated before its transition starts. Without a transition component
            // the mask simply appears, and the branch below hides it just as plainly.
            maskObj->setActive(true);
            if (d) d->startDirection(true, false, true);
        } else if (d) {
            d->startDirection(false, true, true);
        } else {
            maskObj->setActive(false);
        }
        // Waits for the transition to end, so that the finish flag is not set while the mask is
        // still fading.
        while (auto running = direction()) {
            if (!running->isRunDirection()) break;
            co_await nextFrame();
        }
    }
    // Also when the mask was hidden already: the caller waits for this.
    if (finishAtEnd) m_isFinishDirection = true;
}

}  // namespace Braxo::View
