// The unit detail window's growth by sprites: the growth flow, the replies to its requests and the
// paging between the growth pages.
#include "screens/units/window_unit_detail_shared.h"

namespace Braxo::View {

namespace {

// Ignores case, and is false when no clip plays. A loop that waits for a clip to start must
// therefore test currentClip as well, or it would never end without one.
bool clipIs(const Animator& animator, std::string_view name) {
    auto clip = animator.currentClip();
    return clip && equalsIgnoreCase(clip->name(), name);
}

}  // namespace

// ---------------------------------------------------------------- growth by sprites

void mbWindow_UnitDetail::OnClick_OpenSpriteWindow() {
    if (!m_Unit) return;
    // A unit at its highest level cannot take more experience sprites; the skill button goes off
    // in the same way once the skill level reaches 5.
    if (auto* b = m_SpriteExpBtn.get()) b->setInteractable(m_Unit->level < m_Unit->max_level);
    if (auto* b = m_SpriteSkillBtn.get()) b->setInteractable(m_Unit->skill_level < 5);
    OpenWindow("Sprite", {});
    SetWindowBgFilter(true);
}

void mbWindow_UnitDetail::OnClick_OpenSpriteComposeWindow(int num) {
    // A number outside 0 to 2 is brought to the nearer end, so 7 becomes 2 and -1 becomes 0.
    // WaitSpriteInfo then goes on only for the Exp and Skill types.
    m_SpriteComposeType = static_cast<eSpriteComposeType>(std::clamp(num, 0, 2));
    startRoutine(WaitSpriteInfo());
}

void mbWindow_UnitDetail::openLoading() {
    auto* w = mbWindowController::instance();
    if (!w) return;
    // Over the growth window; the sub-window it covers stays shown.
    Ref<GameObject> current = w->windowObj();
    w->OpenLoading(&gameObject(), nullptr);
    // The covered window is shown again because it holds the list the player is working in.
    if (current) current->setActive(true);
}

void mbWindow_UnitDetail::closeLoading() {
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
}

// Gets the information for the chosen type, from what is held or by a request, waits for it and
// then opens the matching list. The reply handlers only store the information or raise the failure
// flag; the wait here notices either.
Routine mbWindow_UnitDetail::WaitSpriteInfo() {
    if (!m_Unit) co_return;
    const bool exp = m_SpriteComposeType == eSpriteComposeType::Exp;
    if (!exp && m_SpriteComposeType != eSpriteComposeType::Skill) co_return;
    // Reads the member at each call, so the loop sees a reply that arrives between frames.
    auto present = [this, exp] { return exp ? m_ExpSpriteInfo != nullptr : m_SkillSpriteInfo != nullptr; };
    // A reference, not a copy: the failure handler and onRequestDropped write the member while
    // this routine waits.
    bool& failed = exp ? m_ExpSpriteInfoFailed : m_SkillSpriteInfoFailed;
    if (!present()) {
        // The skill information was asked for when the window opened; it is asked again only when
        // that request has failed.
        if (exp || failed) {
            if (exp)
                cNetworkListenerManager::getExpSpriteComposeInfo(this, m_Unit->unit_id);
            else
                cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
        }
        // Lowered before the wait, or a failure from an earlier try would end it at once.
        failed = false;
        auto* w = mbWindowController::instance();
        // The skill request may already be running under a loading opened elsewhere, so a second
        // one is not opened over it.
        if (exp || (w && !w->IsOpenLoading())) openLoading();
    }
    // A failed request ends the wait: the list does not open.
    while (!present() && !failed) co_await nextFrame();
    // Closed on success and on failure alike, before the routine decides whether a list opens.
    closeLoading();
    if (!present()) co_return;
    // Counts the list about to open; the level up routines take it off again when they leave the
    // list at the highest level.
    ++m_StackCount;
    OpenWindow(exp ? "ExpSpriteList" : "SkillSpriteList", windowObj());
    // The last argument is true for a list just opened; the reply handlers pass false when they
    // refill one that is already open.
    if (auto* list = currentList()) {
        list->InitDropdown();
        if (exp)
            list->SetExpCompose(m_Unit, m_ExpSpriteInfo, true);
        else
            list->SetSkillCompose(m_Unit, m_SkillSpriteInfo, true);
    }
}

// Checks the choice and the coins, blocks input and sends the request for the current type. For
// experience and skill, the success reply starts the presentation that gives input back; a failure
// goes through recoverFromCompose.
void mbWindow_UnitDetail::OnClick_DecideUseSprite() {
    UI::mbUI_SpriteList* list = currentList();
    // m_Composing stays set from the request to the end of its presentation, so a second press in
    // that time sends nothing.
    if (!list || !m_Unit || m_Composing) return;
    const int type = static_cast<int>(m_SpriteComposeType);
    const int64_t cost = list->GetComposeCoin(type);
    const int64_t spriteId = list->GetSpriteId(type);
    if (spriteId < 1) return;
    const int64_t coins = UnitDetailShared::session().coin();
    // Having exactly the price is enough: with a cost of 500, 500 coins go on and 499 open the
    // notice.
    if (coins < cost) {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_tap_general);
        ++m_StackCount;
        OpenWindow(WINDOW_ERROR, windowObj());
        if (Ref<GameObject> notice = windowObj())
            if (auto n = notice->getComponentInChildren<mbUI_Notice>(true)) {
                // The notice takes the price as its title and the coins held as its text.
                n->setTitle(format("{0}", cost));
                n->setText(format("{0}", coins));
            }
        return;
    }
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_execution);
    m_Composing = true;
    // A failure left from an earlier refresh would let the level up routine go on without waiting
    // for the new one.
    m_UpdateFailed = false;
    // A slot is extended with one sprite per request and has no gauge presentation. Only the
    // list's own filter is raised, and the back button is not touched.
    if (m_SpriteComposeType == eSpriteComposeType::Slot) {
        list->ActiveFilter(true);
        m_isUpdateEnd = false;
        cNetworkListenerManager::extendSlotSpriteCompose(this, m_Unit->unit_id, spriteId, 1);
        return;
    }
    m_BackButton = false;
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
    const int count = list->GetSpriteCount(true);
    // Lowered before the request, because the level up routines wait for the redraw that follows
    // it.
    m_isUpdateEnd = false;
    if (m_SpriteComposeType == eSpriteComposeType::Skill)
        cNetworkListenerManager::addSkillExpSpriteCompose(this, m_Unit->unit_id, spriteId, count);
    else
        cNetworkListenerManager::addExpSpriteCompose(this, m_Unit->unit_id, spriteId, count);
    openLoading();
}

// Undoes what either branch of OnClick_DecideUseSprite raised, so one call serves all three
// compose types. Lowering a filter that was not raised changes nothing.
void mbWindow_UnitDetail::recoverFromCompose() {
    m_Composing = false;
    closeLoading();
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    if (auto* list = currentList()) list->ActiveFilter(false);
    m_BackButton = true;
}

// Plays the result of an experience compose: it waits for the refreshed unit, runs the gauge from
// the old level to the new, shows the cut-in if the level rose, and gives input back. addInfo is
// taken by value because the routine outlives the reply handler that starts it.
Routine mbWindow_UnitDetail::NewLevelUpAction(Network::cUnitAddExpInfo addInfo) {
    const bool noVoice = Sys::cDebugSetting::isNoVoice();
    // Read once, so that the preload, play and stop calls name the same unit although m_Unit is
    // replaced by the refresh.
    const int unitId = m_Unit ? static_cast<int>(m_Unit->unit_id) : 0;
    UI::mbUI_UnitDetailGauge* gauge = m_LvUpGauge.get();
    Transform* holder = gauge ? gauge->transform().parent() : nullptr;
    // The gauge stays hidden until it has been set to the old level; its holder is shown at once.
    if (gauge) gauge->gameObject().setActive(false);
    if (holder) holder->gameObject().setActive(true);
    if (auto* filter = m_FilterObj.get()) filter->setActive(true);
    if (!noVoice) cVoice::Preload(unitId, eVoiceKind::Levelup);
    m_BackButton = false;
    // A line still being spoken is stopped so that it does not run into the level up voice.
    if (m_PlayVoice != eVoiceKind::None && cVoice::IsPlaying(unitId, m_PlayVoice))
        cVoice::Stop(unitId, m_PlayVoice);
    // The refreshed unit drawn, or its refresh failed: either way the presentation goes on.
    while (!m_isUpdateEnd && !m_UpdateFailed) co_await nextFrame();
    // The sprites were used up, so their information is asked for again. The flag makes the reply
    // refill the open list; it is raised first so that the reply finds it set. After a failed
    // refresh neither is done.
    if (!m_UpdateFailed && m_Unit) {
        m_IsExpSpriteUpdate = true;
        cNetworkListenerManager::getExpSpriteComposeInfo(this, m_Unit->unit_id);
    }
    // The gauge works with the information held now and does not wait for the reply just asked
    // for.
    if (gauge && m_Unit && m_ExpSpriteInfo) {
        const int maxLevel = m_Unit->max_level;
        gauge->SetMaxLevel(maxLevel);
        gauge->setGauge("", addInfo.before_level, addInfo.before_exp_rate, true);
        gauge->SetText(addInfo.before_level, addInfo.before_exp_rate, 0, maxLevel, 0);
        gauge->gameObject().setActive(true);
        // Only the gain is passed: from 1200 to 1750 experience the gauge gets 550.
        gauge->SetTotalExp(addInfo.exp - addInfo.before_exp);
        gauge->SetExpInfo(m_ExpSpriteInfo->exp_info);
        // The loops below wait for the gauge and then for its two effects. Each tests m_LvUpGauge
        // anew on every frame, since it can go away during the wait.
        gauge->runGauge("", addInfo.before_level, addInfo.before_exp_rate, addInfo.level, addInfo.exp_rate,
                        0.7f, true);
        while (m_LvUpGauge && m_LvUpGauge->IsRun()) co_await nextFrame();
        while (m_LvUpGauge && m_LvUpGauge->isRunGaugeEffAnim()) co_await nextFrame();
        while (m_LvUpGauge && m_LvUpGauge->isRunUpEffAnim()) co_await nextFrame();
    }
    // Without a new level, or without a cut-in object, a short pause takes the place of the
    // cut-in.
    if (addInfo.level == addInfo.before_level || !m_LvUpCutInObj) {
        co_await seconds(0.5f);
    } else {
        // The cut-in takes the record type of a stage result, so the compose's numbers are copied
        // into one; the element comes from the shown unit.
        Network::cStageResultExpInfo record;
        record.unit_id = addInfo.unit_id;
        record.element = m_Unit ? m_Unit->element : GM::eElement::None;
        record.level = addInfo.level;
        record.before_level = addInfo.before_level;
        record.direction_param = addInfo.direction_param;
        record.before_exp_rate = addInfo.before_exp_rate;
        record.before_exp = addInfo.before_exp;
        record.exp = addInfo.exp;
        record.exp_rate = addInfo.exp_rate;
        m_LvUpCutInObj->setActive(true);
        auto animator = m_LvUpCutInObj->getComponent<Animator>();
        if (animator) animator->setTrigger("Start");
        if (auto cutIn = m_LvUpCutInObj->getComponent<mbUI_ResultLevelUpCutIn>())
            cutIn->SetUnitParameter(record);
        // Waits until the opening clip has begun. The currentClip test ends the loop when nothing
        // plays, so the routine cannot hang here.
        while (animator && animator->currentClip() && !clipIs(*animator, "ResultLvUpCutIn"))
            co_await nextFrame();
        // Holds the voice back until the opening clip is 60 percent through, or has given way to
        // another clip.
        while (animator && clipIs(*animator, "ResultLvUpCutIn") && animator->normalizedTime() < 0.6f)
            co_await nextFrame();
        if (!noVoice) cVoice::Play(unitId, eVoiceKind::Levelup);
        while (animator && animator->currentClip() && !clipIs(*animator, "ResultLvUpCutInLoop"))
            co_await nextFrame();
        // The cut-in stays for two seconds at least, and longer while the voice is still speaking.
        co_await seconds(2.0f);
        if (!noVoice)
            while (cVoice::IsPlaying(unitId, eVoiceKind::Levelup)) co_await nextFrame();
        if (animator) animator->setTrigger("End");
        // One frame passes so that the animator can act on the trigger. The loop below also counts
        // the looping clip, which may still be current before the closing clip starts.
        co_await nextFrame();
        while (animator &&
               (clipIs(*animator, "ResultLvUpCutInEnd") || clipIs(*animator, "ResultLvUpCutInLoop")))
            co_await nextFrame();
        // Tested again because the object may have gone during the waits.
        if (m_LvUpCutInObj) m_LvUpCutInObj->setActive(false);
        co_await seconds(0.5f);
    }
    // From here input is given back. This part also runs when the refresh failed or there was no
    // gauge, so the filter and m_Composing do not stay set.
    if (m_LvUpGauge) m_LvUpGauge->ClearUpDirection();
    if (holder) holder->gameObject().setActive(false);
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
    m_Composing = false;
    if (!noVoice) {
        cVoice::StopAll();
        cVoice::Unload();
    }
    // Judged by the unit as it is now, not by addInfo. At the highest level the list has no more
    // use, so the window below is opened again and the list's count is taken off.
    if (m_Unit && m_Unit->level >= m_Unit->max_level) {
        if (auto* b = m_SpriteExpBtn.get()) b->setInteractable(false);
        if (Ref<GameObject> back = GetReturnBackWin()) OpenWindow(mbWindowController::windowName(*back), {});
        --m_StackCount;
        startRoutine(WaitOpenDirection());
    }
}

// The skill counterpart of NewLevelUpAction: the same wait and gauge, but with no cut-in or voice.
// At its end it may open the party skill window, in which case the closing steps wait for the
// player's tap.
Routine mbWindow_UnitDetail::NewSkillLevelUpAction(Network::cUnitAddExpInfo addInfo) {
    UI::mbUI_UnitDetailGauge* gauge = m_SkillLvUpGauge.get();
    Transform* holder = gauge ? gauge->transform().parent() : nullptr;
    if (gauge) gauge->gameObject().setActive(false);
    if (holder) holder->gameObject().setActive(true);
    m_BackButton = false;
    while (!m_isUpdateEnd && !m_UpdateFailed) co_await nextFrame();
    // The refreshed unit is drawn; the skill texts keep the level before the compose while the
    // gauge climbs to the new one.
    SetSkillLevelTexts(addInfo.before_level);
    if (!m_UpdateFailed && m_Unit) {
        // Raised before the request, so that the reply refills the open list with the sprites that
        // are left.
        m_IsSkillSpriteUpdate = true;
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    if (gauge && m_Unit && m_SkillSpriteInfo) {
        // The same top level at which OnClick_OpenSpriteWindow turns the skill button off.
        gauge->SetMaxLevel(5);
        gauge->setGauge("", addInfo.before_level, addInfo.before_exp_rate, true);
        gauge->SetText(addInfo.before_level, addInfo.before_exp_rate, 0, m_Unit->max_level, 0);
        gauge->gameObject().setActive(true);
        gauge->SetTotalExp(addInfo.exp - addInfo.before_exp);
        gauge->SetExpInfo(m_SkillSpriteInfo->exp_info);
        gauge->runGauge("", addInfo.before_level, addInfo.before_exp_rate, addInfo.level, addInfo.exp_rate,
                        0.7f, true);
        while (m_SkillLvUpGauge && m_SkillLvUpGauge->IsRun()) co_await nextFrame();
        while (m_SkillLvUpGauge && m_SkillLvUpGauge->isRunUpEffAnim()) co_await nextFrame();
    }
    co_await seconds(1.5f);
    if (m_SkillLvUpGauge) m_SkillLvUpGauge->ClearUpDirection();
    // The gauge has run: the skill texts catch up with the level the unit has now.
    if (m_Unit) SetSkillLevelTexts(m_Unit->skill_level);
    // The compose is over here, though the filter and back button may stay blocked until the party
    // window is tapped.
    m_Composing = false;
    // m_IsEffectPriority holds the earlier answer, so the window opens only when it turns from
    // false to true, not at each later compose. After a failed refresh the unit is still the old
    // one and the question is not asked.
    if (!m_UpdateFailed && !m_IsEffectPriority && IsPSkillEffectPriority()) {
        // The unit's party skill has just come to take effect in its party: the party is shown.
        m_IsEffectPriority = true;
        ++m_StackCount;
        OpenWindow("ConfirmPartySkill", windowObj());
        Ref<GameObject> window = windowObj();
        auto confirm =
            window ? window->getComponent<mbWindow_ConfirmPartySkill>() : Ref<mbWindow_ConfirmPartySkill>();
        // The component may sit on the window itself or further down, and the window itself is
        // tried first.
        if (!confirm && window) confirm = window->getComponentInChildren<mbWindow_ConfirmPartySkill>(true);
        if (confirm) {
            confirm->SetDisplay(&m_ShowUnitIds);
            // The tap comes after this routine has ended, and the window or the gauge's holder may
            // be gone by then. The function therefore keeps references and tests them before use.
            Ref<mbWindow_UnitDetail> self(this);
            Ref<GameObject> gauge(holder ? &holder->gameObject() : nullptr);
            confirm->setOneTapFunction([self, gauge] {
                auto* me = self.get();
                if (!me) return;
                if (auto* filter = me->m_FilterObj.get()) filter->setActive(false);
                me->m_BackButton = true;
                if (auto* g = gauge.get()) g->setActive(false);
                if (Ref<GameObject> back = me->GetReturnBackWin())
                    me->OpenWindow(mbWindowController::windowName(*back), {});
                // Takes off the party window's own count; the sprite list stays counted unless the
                // skill has reached its highest level.
                --me->m_StackCount;
                if (me->m_Unit && me->m_Unit->skill_level >= me->m_Unit->max_skill_level) {
                    if (auto* b = me->m_SpriteSkillBtn.get()) b->setInteractable(false);
                    if (Ref<GameObject> back = me->GetReturnBackWin())
                        me->OpenWindow(mbWindowController::windowName(*back), {});
                    // Here the list is left as well. Starting from 0, opening the list and the
                    // party window makes the count 2, and the two steps back bring it to 1 and
                    // then 0.
                    --me->m_StackCount;
                    me->startRoutine(me->WaitOpenDirection());
                }
            });
            // Leaves before the closing steps below, which the tap function carries out instead.
            co_return;
        }
    }
    // Reached when no party window was shown: the same closing steps run at once.
    if (auto* filter = m_FilterObj.get()) filter->setActive(false);
    m_BackButton = true;
    if (holder) holder->gameObject().setActive(false);
    if (m_Unit && m_Unit->skill_level >= m_Unit->max_skill_level) {
        if (auto* b = m_SpriteSkillBtn.get()) b->setInteractable(false);
        if (Ref<GameObject> back = GetReturnBackWin()) OpenWindow(mbWindowController::windowName(*back), {});
        --m_StackCount;
        startRoutine(WaitOpenDirection());
    }
}

void mbWindow_UnitDetail::refreshSpriteSigns() {
    // Without information the signs keep their last state, whereas refreshSlotSign turns its sign
    // off.
    if (!m_SkillSpriteInfo) return;
    bool timed = false;
    // One sprite is enough, but it must have a limit date and also be held: a dated sprite with a
    // count of 0 does not light the sign.
    for (const auto& sprite : m_SkillSpriteInfo->sprite_list)
        if (!sprite.limitDate().empty() && sprite.has_count > 0) timed = true;
    for (const auto& sign : m_SpriteSignObj)
        if (auto* s = sign.get()) s->setActive(timed);
}

// ---------------------------------------------------------------- replies

void mbWindow_UnitDetail::onFailedLookNewUnit(int errorCode) {
    UnitDetailShared::logError(errorCode);
}

// Asks for the coins and the unit before starting the presentation, which waits for the unit. That
// wait ends through a chain: the unit's reply asks for the items, and the items' reply redraws the
// page.
void mbWindow_UnitDetail::onSuccessAddExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) {
    if (!m_Unit || !info) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    closeLoading();
    startRoutine(NewLevelUpAction(*info));
}

void mbWindow_UnitDetail::onFailedAddExpSpriteCompose(int errorCode) {
    UnitDetailShared::logError(errorCode);
    recoverFromCompose();
}

// Takes the same path as the experience reply and differs only in the routine it starts.
void mbWindow_UnitDetail::onSuccessAddSkillExpSpriteCompose(Network::cReply<Network::cUnitAddExpInfo> info) {
    if (!m_Unit || !info) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    closeLoading();
    startRoutine(NewSkillLevelUpAction(*info));
}

void mbWindow_UnitDetail::onFailedAddSkillExpSpriteCompose(int errorCode) {
    UnitDetailShared::logError(errorCode);
    recoverFromCompose();
}

void mbWindow_UnitDetail::onSuccessExtendSlotSpriteCompose() {
    // No presentation follows a slot compose, so the flag is lowered here and not at the end of a
    // routine.
    m_Composing = false;
    if (!m_Unit) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    // The reply redraws the slots, so a newly opened one appears without leaving the page.
    cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    closeLoading();
}

void mbWindow_UnitDetail::onFailedExtendSlotSpriteCompose(int errorCode) {
    UnitDetailShared::logError(errorCode);
    recoverFromCompose();
}

void mbWindow_UnitDetail::onSuccessGetUserCoinInfo(Network::cReply<Network::cCoinInfo> coinInfo) {
    // The coin check in OnClick_DecideUseSprite reads this value, so it follows the server's count
    // after each compose.
    if (coinInfo) UnitDetailShared::session().setCoin(coinInfo->coin);
}

void mbWindow_UnitDetail::onFailedGetUserCoinInfo(int errorCode) {
    UnitDetailShared::logError(errorCode);
}

void mbWindow_UnitDetail::onSuccessGetUserUnitInfo(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    // The list takes the record whichever unit it is for, before the checks below decide whether
    // the page is concerned.
    if (auto& units = UnitDetailShared::session().unitList) units->updateUnitInfo(unitData.get());
    // The wearer of a moved accessory comes first and only refreshes the unit list.
    if (m_ChangeUnitId >= 1 && unitData->unit_id == m_ChangeUnitId) {
        // Cleared at the first match, so that only one reply is taken for the wearer; a later
        // record of that unit is handled as usual.
        m_ChangeUnitId = -1;
        return;
    }
    // A reply for another unit than the one shown only refreshes the unit list.
    if (!takeShownUnit(*unitData)) return;
    // The page is redrawn only when the items have come too, in onSuccessGetUserItemList.
    cNetworkListenerManager::GetUserItemList(this);
}

bool mbWindow_UnitDetail::takeShownUnit(const cUnitData& unit) {
    if (!m_Unit || unit.unit_id != m_Unit->unit_id) return false;
    // A new object replaces the old one instead of being written into it, so a holder of the old
    // one keeps the values it had. cSkillUtil is given the new one at once so that both show the
    // same unit.
    m_Unit = std::make_shared<cUnitData>(unit);
    UI::cSkillUtil::setUnit(m_Unit);
    return true;
}

void mbWindow_UnitDetail::onFailedGetUserUnitInfo(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
    // Ends the wait in the level up routines, which would otherwise hold the filter and back
    // button for a redraw that is not coming.
    m_UpdateFailed = true;
}

// The last step of a refresh: the new items are stored before Display draws the page. The reply is
// ignored once the page or the unit in cSkillUtil is gone.
void mbWindow_UnitDetail::onSuccessGetUserItemList(Network::cReply<Network::cItemInfoList> itemList) {
    if (!m_UnitDetailMain || !UI::cSkillUtil::Unit()) return;
    m_ItemListFailed = false;
    closeLoading();
    m_ItemList = itemList;
    Display();
}

void mbWindow_UnitDetail::onFailedGetUserItemList(int errorCode) {
    closeLoading();
    UnitDetailShared::logError(errorCode);
    m_UpdateFailed = true;
    // Counts as failed only if no list was ever received; an earlier one can still serve.
    m_ItemListFailed = !m_ItemList;
}

void mbWindow_UnitDetail::onSuccessGetExpSpriteComposeInfo(
    Network::cReply<Network::cExpSpriteComposeInfo> info) {
    if (!info) return;
    m_ExpSpriteInfo = info;
    // Only a refresh after a compose refills the open list here. For a first request
    // WaitSpriteInfo sees the stored information and opens the list itself.
    if (m_IsExpSpriteUpdate) {
        if (auto* list = currentList()) list->SetExpCompose(m_Unit, info, false);
        m_IsExpSpriteUpdate = false;
    }
}

void mbWindow_UnitDetail::onFailedGetExpSpriteComposeInfo(int errorCode) {
    UnitDetailShared::logError(errorCode);
    // Ends the wait in WaitSpriteInfo, which closes the loading itself; that is why it is not
    // closed here.
    m_ExpSpriteInfoFailed = true;
    m_IsExpSpriteUpdate = false;
}

void mbWindow_UnitDetail::onSuccessGetSkillExpSpriteComposeInfo(
    Network::cReply<Network::cSkillExpSpriteComposeInfo> info) {
    if (!m_UnitDetailMain || !info) return;
    // Compared before the assignment, which would make the two equal. The signs are worked out
    // again only for a reply that is not already held.
    const bool fresh = info != m_SkillSpriteInfo;
    m_SkillSpriteInfo = info;
    if (fresh) refreshSpriteSigns();
    if (m_IsSkillSpriteUpdate) {
        if (auto* list = currentList()) list->SetSkillCompose(m_Unit, info, false);
        m_IsSkillSpriteUpdate = false;
    }
}

void mbWindow_UnitDetail::onFailedGetSkillExpSpriteComposeInfo(int errorCode) {
    UnitDetailShared::logError(errorCode);
    m_SkillSpriteInfoFailed = true;
    m_IsSkillSpriteUpdate = false;
}

void mbWindow_UnitDetail::onSuccessGetSlotSpriteComposeInfo(
    Network::cReply<Network::cSlotSpriteComposeInfo> info) {
    if (!m_UnitDetailMain || !info) return;
    m_SlotInfo = info;
    // The sign and the slots both draw from m_SlotInfo, so it must be stored first.
    refreshSlotSign();
    SetEquipSlots();
}

void mbWindow_UnitDetail::refreshSlotSign() {
    // Starts as false, so missing information turns the sign off.
    bool timed = false;
    if (m_SlotInfo)
        for (const auto& sprite : m_SlotInfo->sprite_list)
            if (!sprite.limitDate().empty() && sprite.has_count > 0) timed = true;
    if (auto* sign = m_SlotSignObj.get()) sign->setActive(timed);
}

void mbWindow_UnitDetail::onFailedGetSlotSpriteComposeInfo(int errorCode) {
    UnitDetailShared::logError(errorCode);
    // Raised before SetEquipSlots, which reads it to make the slots pressable for another try. It
    // also ends the wait in WaitSlotInfoForEquip.
    m_SlotInfoFailed = true;
    SetEquipSlots();
}

// Gets only the kind of request, with no error code, and puts back the state that request left
// waiting. Where a routine waits on a failure flag, the flag must be raised here too, or the
// routine would wait on.
void mbWindow_UnitDetail::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::AddExpSpriteCompose:
        case T::AddSkillExpSpriteCompose:
        case T::ExtendSlotSpriteCompose:
            recoverFromCompose();
            break;
        // Has the same effect as the failure reply without the log, so a level up routine in its
        // wait goes on.
        case T::GetUserUnitInfo:
            closeLoading();
            m_UpdateFailed = true;
            break;
        case T::GetUserItemList:
            closeLoading();
            m_UpdateFailed = true;
            m_ItemListFailed = !m_ItemList;
            break;
        // The loading is left to WaitSpriteInfo, which closes it on seeing the flag.
        case T::GetExpSpriteComposeInfo:
            m_ExpSpriteInfoFailed = true;
            m_IsExpSpriteUpdate = false;
            break;
        case T::GetSkillExpSpriteComposeInfo:
            m_SkillSpriteInfoFailed = true;
            m_IsSkillSpriteUpdate = false;
            break;
        case T::GetSlotSpriteComposeInfo:
            m_SlotInfoFailed = true;
            SetEquipSlots();
            break;
        case T::GetOverLimitItem:
            closeLoading();
            if (auto* filter = m_FilterObj.get()) filter->setActive(false);
            break;
        case T::OverLimit:
            // The presentation that waited for the new count ends, and the voice it preloaded goes.
            closeLoading();
            m_IsOverLimit = false;
            m_BackButton = true;
            cVoice::Unload();
            break;
        case T::RarityUp:
            closeLoading();
            // The window's first child is shown again; a window without children is passed over.
            if (Ref<GameObject> current = windowObj(); current && current->transform().childCount() > 0)
                current->transform().child(0).gameObject().setActive(true);
            m_BackButton = true;
            break;
        case T::GradeUp:
            endGradeUp();
            break;
        case T::AddUnitAccessory:
        case T::ChangeUnitAccessory:
        case T::RemoveUnitAccessory:
        case T::SwapUnitAccessory:
            recoverFromEquip();
            break;
        // These have only the loading to close here; no flag or filter is put back.
        case T::GetAbleEquipList:
        case T::GetAccessory:
        case T::SetUserAvatarId:
        case T::Login:
            closeLoading();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- paging

std::vector<int64_t> mbWindow_UnitDetail::pageList() const {
    std::vector<int64_t> ids;
    // Empty places are left out and the order is kept: 31, 0, 45 becomes 31, 45.
    for (int64_t id : m_ShowUnitIds)
        if (id > 0) ids.push_back(id);
    if (!ids.empty()) return ids;
    // With no ids given, paging follows the sorted list when there is one and the whole unit list
    // otherwise, so the pages come in the order of the list used.
    const auto& units = UnitDetailShared::session().unitListSort ? UnitDetailShared::session().unitListSort
                                                                 : UnitDetailShared::session().unitList;
    if (units)
        for (const cUnitData& unit : units->unit_list) ids.push_back(unit.unit_id);
    return ids;
}

void mbWindow_UnitDetail::OnClick_Switch(int step) {
    std::vector<int64_t> ids = pageList();
    // With fewer than two units there is no other page to go to.
    if (ids.size() < 2 || !m_Unit) return;
    auto at = std::find(ids.begin(), ids.end(), m_Unit->unit_id);
    // A shown unit that is not in the list counts as the first, so a step of 1 then goes to the
    // second entry.
    int64_t index = at == ids.end() ? 0 : at - ids.begin();
    const int64_t n = static_cast<int64_t>(ids.size());
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder. With five units, going back from index 0 gives -1, then 4; going on from index 4
    // gives 5, then 0.
    index = ((index + step) % n + n) % n;
    SwitchDetail(ids[static_cast<size_t>(index)]);
}

void mbWindow_UnitDetail::SwitchDetail(int64_t next) {
    // One switch at a time, and none while a compose runs.
    if (!m_Unit || m_Composing || m_IsDetailSwipe) return;
    startRoutine(SwitchDetailRoutine(next));
}

Routine mbWindow_UnitDetail::SwitchDetailRoutine(int64_t next) {
    // Holds off further switches until the last line of the routine, well after the back button
    // works again.
    m_IsDetailSwipe = true;
    m_BackButton = false;
    // The unit being left is written into the list while m_Unit still points to it.
    if (auto& units = UnitDetailShared::session().unitList) units->updateUnitInfo(m_Unit.get());
    refreshShortcutNumbers();
    auto page = m_UnitDetailMain ? m_UnitDetailMain->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    // The page plays its way out here and its way in near the end, where the first argument is
    // true.
    if (page) page->startDirection(false, false, false);
    // The same unit can be asked for; then its pictures, model and voice are kept and only the
    // page is built again.
    const bool other = next != m_Unit->unit_id;
    if (other) {
        Common::cUnitScreenShot::Unload(static_cast<int>(m_Unit->unit_id));
        Common::cCutinUnitIcon::Unload(static_cast<int>(m_Unit->unit_id));
    }
    while (page && page->isRunDirection()) co_await nextFrame();
    auto models = m_BGModelParent ? m_BGModelParent->getComponent<mbViewDirection>() : Ref<mbViewDirection>();
    while (models && models->isRunDirection()) co_await nextFrame();
    if (other) {
        // Comes after both directions have ended, so the old model is not taken away while it
        // still moves on the screen.
        if (auto* parent = m_3DCharaParent.get())
            for (Transform* child : parent->transform().children())
                destroy(Ref<GameObject>(&child->gameObject()));
        m_3DChara = {};
        // Done while m_Unit is still the unit being left, since its id is needed to stop the
        // voice.
        if (m_PlayVoice != eVoiceKind::None) {
            if (cVoice::IsPlaying(static_cast<int>(m_Unit->unit_id), m_PlayVoice))
                cVoice::Stop(static_cast<int>(m_Unit->unit_id), m_PlayVoice);
            cVoice::Unload();
            Sys::cResources::UnloadUnusedAssets(false);
        }
        m_PlayVoice = eVoiceKind::None;
        chooseUnit(next);
        // The old model leaves its parent only at the end of the frame.
        co_await nextFrame();
    }
    showUnit(next);
    // What belonged to the last unit is reset. A late reply with an accessory list finds slot -1
    // and is ignored, and the window count starts again from 0.
    m_SelectSlot = -1;
    m_ChangeUnitId = -1;
    m_StackCount = 0;
    m_IsOpenCommon = false;
    m_IsOverLimit = false;
    m_KeepWindow = {};
    UnitDetailShared::put(m_RestExpTxt, "");
    UnitDetailShared::put(m_RestSkillExpTxt, "");
    // Null means not yet received, so WaitSpriteInfo will not open a list with the last unit's
    // sprites.
    m_ExpSpriteInfo = nullptr;
    m_SkillSpriteInfo = nullptr;
    if (auto* picture = m_LargeIcon.get()) picture->setUnit(m_Unit ? m_Unit->unit_id : 0, true);
    while (m_LargeIcon && m_LargeIcon->IsLoading()) co_await nextFrame();
    if (auto* sign = m_SlotSignObj.get()) sign->setActive(false);
    m_SlotInfo = nullptr;
    // Draws the slots as closed until the new unit's information comes, so the last unit's pieces
    // are not seen on the new page.
    SetEquipSlots();
    if (m_Unit) {
        cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
        cNetworkListenerManager::getSkillSpriteComposeInfo(this, m_Unit->unit_id);
    }
    co_await nextFrame();
    SetInitDisplay();
    // The first information panel is opened if the page has come up with it hidden.
    if (!m_Info.empty() && m_Info[0] && !m_Info[0]->activeSelf()) OnClick_Info(0);
    // The model's load has ended, with or without a model: a unit whose model cannot be made is
    // shown all the same.
    while (!m_ModelLoadEnded) co_await nextFrame();
    if (auto* holder = m_BGModelParent.get())
        for (const Ref<Picture>& image : holder->getComponentsInChildren<Picture>(true))
            if (image->gameObject().name() == "Image-BG") image->setEnabled(true);
    // The page must be active before its way in is started on the next line.
    if (auto* main = m_UnitDetailMain.get()) main->setActive(true);
    if (page) page->startDirection(true, false, false);
    Init3DCharaMotion();
    while (page && page->isRunDirection()) co_await nextFrame();
    m_BackButton = true;
    while (!UI::cSkillUtil::IsOK()) co_await nextFrame();
    // The basic information is drawn only after cSkillUtil reports that it is ready, and only then
    // is the next switch allowed.
    if (m_Unit) SetBasicInfo();
    m_IsDetailSwipe = false;
}

}  // namespace Braxo::View
