// The skill side of the unit detail window: the skill, shot and bomb names of the page, the help
// pages with their screenshots and numbers, the voice button and the try-out.
#include <cmath>

#include "battle/party/player_information.h"
#include "content/asset_names.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/back_button_manager.h"
#include "framework/view_direction.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_detail_common.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_skill_texts.h"
#include "screens/units/window_unit_detail2.h"
#include "server/global_value.h"

namespace Braxo::View {

using Sys::cVoice;
using Sys::eVoiceKind;
using UI::cSkillUtil;
using UI::cUnitSkillTexts;

namespace {

// An index past the end of the list or an empty reference is skipped silently, so a page laid out
// with fewer texts needs no checks at the call sites.
void putAt(const std::vector<Ref<Text>>& texts, size_t i, const std::string& value) {
    if (i < texts.size())
        if (auto* t = texts[i].get()) t->setText(value);
}

void putAllTexts(const std::vector<Ref<Text>>& texts, const std::string& value) {
    for (const Ref<Text>& t : texts)
        if (t) t->setText(value);
}

// The names of `cSkillUtil` hold once it has built the shown unit's battle record.
bool skillNamesReady() {
    return cSkillUtil::PlayerInfo() && cSkillUtil::IsOK();
}

}  // namespace

int mbWindow_UnitDetail2::GetCorrectionShotLevel(int rarity) {
    return UI::GetCorrectionShotLevel(rarity);
}

// The rate is narrowed to float here, so callers of this wrapper see float precision whatever type
// the helper returns.
float mbWindow_UnitDetail2::GetSkillValueRate(GM::eActionSkill aSkill) {
    return static_cast<float>(cSkillUtil::GetSkillValueRate(aSkill));
}

// Fills the parts that SetSkill and SetSkillOpenQuest have in common; both call it last. The skill
// type is written as an empty text until the battle record is ready, and SetSkillDetailText writes
// it again once it is. With no unit the shot type falls back to 0, giving the key
// "PlayerShotType_0000"; type 12 gives "PlayerShotType_0012".
void mbWindow_UnitDetail2::setSkillCommon(GM::eActionSkill act, GM::ePassiveSkill pas, GM::eSpecialSpec spc,
                                          int bomb) {
    putAllTexts(m_SkillType, skillNamesReady() ? cSkillUtil::GetPartySkillType() : std::string());
    putAllTexts(m_ShotType,
                GM::cLocalize::Get(format("PlayerShotType_{0:D4}", m_Unit ? m_Unit->shot_type : 0)));
    // The two lists are numbered differently. The bomb is entry 4 in m_SkillSpec but entry 3 in
    // m_ImageHelpName, and the shot is entry 3 in the first and 2 in the second. Changing one
    // index does not imply the same change in the other.
    putAt(m_SkillSpec, 4, cUnitSkillTexts::BombName(bomb));
    putAt(m_ImageHelpName, 3, cUnitSkillTexts::BombName(bomb));
    // One skill of the three kinds is enough to keep the first help button usable; it is disabled
    // only when all three are None.
    if (!m_Help.empty() && m_Help[0])
        m_Help[0]->setInteractable(spc != GM::eSpecialSpec::None || act != GM::eActionSkill::None ||
                                   pas != GM::ePassiveSkill::None);
}

// The two skill names come from cSkillUtil, not from act and pas. Those arguments, with spc, only
// decide in setSkillCommon whether the help button can be pressed, so cSkillUtil has to be set to
// the same unit as the arguments.
void mbWindow_UnitDetail2::SetSkill(GM::eActionSkill act, GM::ePassiveSkill pas, GM::eSpecialSpec spc,
                                    int shot, int bomb) {
    const std::string action = cSkillUtil::GetActionSkillName();
    const std::string party = cSkillUtil::GetPartySkillName();
    putAt(m_SkillSpec, 0, action);
    putAt(m_ImageHelpName, 0, action);
    putAt(m_SkillSpec, 1, party);
    putAt(m_ImageHelpName, 1, party);
    putAt(m_SkillSpec, 3, cUnitSkillTexts::ShotName(shot));
    putAt(m_ImageHelpName, 2, cUnitSkillTexts::ShotName(shot));
    setSkillCommon(act, pas, spc, bomb);
}

void mbWindow_UnitDetail2::SetSkillOpenQuest(GM::eActionSkill act, GM::ePassiveSkill pas,
                                             GM::eSpecialSpec spc, int shot, int bomb) {
    const int64_t level = m_Unit ? m_Unit->skill_level : 0;
    const std::string action = skillNamesReady() ? cSkillUtil::GetActionSkillName() : std::string();
    const std::string party = skillNamesReady() ? cSkillUtil::GetPartySkillName() : std::string();
    putAt(m_SkillSpec, 0, action);
    // The level is appended only on the help page; the entry in m_SkillSpec shows the bare name.
    // While the names are not ready, the help entry therefore holds the level text alone.
    putAt(m_ImageHelpName, 0, action + format(LV_TEXT, level));
    putAt(m_SkillSpec, 1, party);
    putAt(m_ImageHelpName, 1, party + format(LV_TEXT, level));
    // Shot 0 means no shot. That case and a missing unit both show the localized "none" text, and
    // the unit is dereferenced only after both tests have passed.
    const std::string shotName =
        shot != 0 && m_Unit ? GM::cLocalize::GetPlayerShotName(shot, cUnitSkillTexts::ShownShotLevel(*m_Unit))
                            : GM::cLocalize::Get(cUnitSkillTexts::NONE_TEXT);
    putAt(m_SkillSpec, 3, shotName);
    putAt(m_ImageHelpName, 2, shotName);
    setSkillCommon(act, pas, spc, bomb);
    // The names above can be written without a unit, but the gauges and the maximum level below
    // read its record.
    if (!m_Unit) return;
    const Network::cUnitData& u = *m_Unit;
    // The fraction of the level reached: what was gained past its start over the level's span.
    auto fraction = [](int64_t exp, int64_t from, int64_t to) {
        // Both differences are taken on integers and divided as doubles, so the fraction is not
        // cut to 0 or 1. With 150 experience in a level running from 100 to 200, the result is 50
        // / 100 = 0.5.
        return static_cast<float>(static_cast<double>(exp - from) / static_cast<double>(to - from));
    };
    if (auto* gauge = m_SkillLvGauge.get()) {
        // The maximum is set before the level and its fraction, so the gauge already knows its
        // range when it is drawn.
        gauge->SetMaxLevel(static_cast<int>(u.max_skill_level));
        gauge->setGauge("", static_cast<int>(u.skill_level),
                        fraction(u.skill_exp, u.current_skill_level_exp, u.next_skill_level_exp), true);
    }
    if (auto* gauge = m_LvGauge.get()) {
        gauge->SetMaxLevel(static_cast<int>(u.max_level));
        gauge->setGauge("", static_cast<int>(u.level), fraction(u.exp, u.current_level_exp, u.next_level_exp),
                        true);
    }
    if (auto* max = m_MaxLvText.get()) max->setText(format("/{0}", u.max_level));
}

// Runs over several frames: it starts the screenshot download, waits until it has either arrived
// or failed, shows the pictures, and then fills the names and descriptions. The texts are filled
// even when the download failed.
Routine mbWindow_UnitDetail2::SetDisplaySkillAndShotDetail() {
    if (!m_Unit) co_return;
    const int id = static_cast<int>(m_Unit->unit_id);
    Common::cUnitScreenShot::Download(id);
    const std::string bundle = Sys::cAssetNameManager::GetUnitScreenShotAssetBundleName(id);
    // A bundle that cannot be fetched leaves the help pages without their pictures.
    while (!Common::cUnitScreenShot::IsDownloaded(id) && !Sys::cResources::IsFailedAssetBundle(bundle))
        co_await nextFrame();
    UI::ShowUnitScreenShots(id, m_SkillImg, m_ShotImg);
    // The unit is tested again because m_Unit may have been cleared while the routine was
    // suspended in the loop above.
    if (!m_Unit) co_return;
    putAt(m_ImageHelpName, 2, cUnitSkillTexts::ShotName(m_Unit->shot_type));
    putAt(m_ImageHelpName, 3, cUnitSkillTexts::BombName(m_Unit->bomb));
    putAt(m_ImageHelpName, 0, cSkillUtil::GetActionSkillName());
    putAt(m_ImageHelpName, 1, cSkillUtil::GetPartySkillName());
    // Awaiting the text routine makes this one end only when the descriptions are written too.
    co_await SetSkillDetailText();
}

// Waits for cSkillUtil to finish the battle record, since the descriptions are computed from that
// record as well as from the unit. It does not suspend after the wait, so all the texts are
// written in one frame from the same pair of records.
Routine mbWindow_UnitDetail2::SetSkillDetailText() {
    if (!m_Unit) co_return;
    while (!cSkillUtil::IsOK()) co_await nextFrame();
    // The local shared pointers keep both records alive for the rest of the routine, even if the
    // members they came from are replaced.
    const std::shared_ptr<Network::cUnitData> unit = m_Unit;
    const std::shared_ptr<Play::cPlayerInformation> info = cSkillUtil::PlayerInfo();
    if (!unit || !info) co_return;
    // The skill names come from the battle record too: a page filled before it was built showed
    // none, so they are written again now.
    putAt(m_SkillSpec, 0, cSkillUtil::GetActionSkillName());
    putAt(m_SkillSpec, 1, cSkillUtil::GetPartySkillName());
    putAt(m_ImageHelpName, 0, cSkillUtil::GetActionSkillName());
    putAt(m_ImageHelpName, 1, cSkillUtil::GetPartySkillName());
    putAllTexts(m_SkillType, cSkillUtil::GetPartySkillType());
    // A level of 0 is raised to 1 before the descriptions are built. This writes to the shared
    // unit record, not to a copy, so every other holder of the record sees level 1 afterwards.
    if (unit->skill_level == 0) unit->skill_level = 1;
    putAt(m_ImageHelpInf, 2, cUnitSkillTexts::ShotDescription(*unit, *info));
    // When no description is returned, the text keeps what it showed before instead of being
    // cleared.
    if (auto text = cSkillUtil::GetActionSkillInfo()) putAt(m_ImageHelpInf, 0, *text);
    if (auto text = cSkillUtil::GetPartySkillInfo()) putAt(m_ImageHelpInf, 1, *text);
    putAt(m_ImageHelpInf, 3, cUnitSkillTexts::BombDescription(*unit, *info));
}

void mbWindow_UnitDetail2::OnClick_ImageHelp(int num) {
    // Clicks are ignored until the window has finished opening, and also during a try-out, because
    // OnClick_TestRoom clears the same flag. ShowImageHelp itself has no such guard.
    if (!isInitEnd) return;
    ShowImageHelp(num);
}

void mbWindow_UnitDetail2::ShowImageHelp(int num) {
    if (num == 0)
        OpenWindow(WINDOW_IMAGEHELP, {});
    else if (num == 1)
        OpenWindow(WINDOW_IMAGEHELP2, {});
}

// ---- voices

bool mbWindow_UnitDetail2::IsPlayVoiceAction2() const {
    if (!m_Unit) return false;
    const auto skill = m_Unit->action_skill.skill_id;
    return skill == GM::eActionSkill::SearchDrone || skill == GM::eActionSkill::BloodOfBlood;
}

// Steps m_PlayVoice on from its current kind, so the member is both the voice last chosen and the
// position in the cycle.
void mbWindow_UnitDetail2::SetVoiceType() {
    if (m_Unit) m_PlayVoice = cUnitSkillTexts::NextVoice(m_PlayVoice, *m_Unit);
}

// A click while the current voice is silent starts a new cycle. A click while it plays only raises
// m_IsClickVoice, which the cycle started by PlayVoiceAction watches through the pointer it was
// given, so no second routine is started.
void mbWindow_UnitDetail2::OnClick_Voice() {
    if (!m_Unit) return;
    if (!cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
        startRoutine(PlayVoiceAction());
    else
        m_IsClickVoice = true;
}

Routine mbWindow_UnitDetail2::PlayVoiceAction() {
    return UI::PlayVoiceCycle([] { return m_Unit ? static_cast<int>(m_Unit->unit_id) : 0; },
                              [this] {
                                  // The kind is advanced before it is returned, so each call of
                                  // this callback yields the next voice and keeps m_PlayVoice in
                                  // step with it for OnClick_Voice and stopVoice.
                                  SetVoiceType();
                                  return m_PlayVoice;
                              },
                              &m_IsClickVoice);
}

void mbWindow_UnitDetail2::stopVoice(bool unload) {
    // None means no voice has been chosen yet, so there is nothing to stop, and the unloading
    // below is skipped as well.
    if (m_PlayVoice == eVoiceKind::None) return;
    const int id = m_Unit ? static_cast<int>(m_Unit->unit_id) : 0;
    if (cVoice::IsPlaying(id, m_PlayVoice)) cVoice::Stop(id, m_PlayVoice);
    if (unload) {
        // The voices are released before the sweep for unused assets, which can only collect what
        // is no longer held.
        cVoice::Unload();
        Sys::cResources::UnloadUnusedAssets(false);
    }
}

// ---- try-out and sharing

void mbWindow_UnitDetail2::OnClick_TestRoom() {
    // The try-out hides the window, and a hidden window's routines end: an opening or a unit switch
    // cut short would leave the page unfilled, or faded out and closed to swipes, for good. So the
    // try-out starts only from a settled page, and the window stays busy until it shows again.
    if (!isInitEnd || m_Switching || m_TestRoomStarted) return;
    // Both flags are set before the routine starts, so a second click returns at the test above.
    // Nothing in this method sets them back.
    isInitEnd = false;
    m_TestRoomStarted = true;
    // The state of the back button is recorded before the routine starts, so that it can be put
    // back as it was.
    m_BackButtonManagerWasOn = Sys::mbBackButtonManager::isEnable();
    stopVoice(false);
    startRoutine(UI::DirectionTestRoom(m_BlackObj, Ref<GameObject>(&gameObject()),
                                       m_Unit ? static_cast<int>(m_Unit->unit_id) : 0));
}

void mbWindow_UnitDetail2::OpenSocialShare() {
    UI::OpenUnitShare();
}

}  // namespace Braxo::View
