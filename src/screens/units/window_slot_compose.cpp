/*
 * Extends a unit's custom skill slots with sprites and sets a custom skill into one of those
 * slots. For an extension, a tapped row becomes the selection, the request goes out, and three
 * refreshes (coins, unit, sprite list) are awaited by a coroutine that then plays the unlock
 * effect. For a setting, the old and new skills are shown side by side, a weaker replacement is
 * confirmed first, and the view decides which request is sent. m_Sending spans both paths and
 * blocks a second request until the first has been answered, has failed or was dropped. Results
 * are passed on to the unit page found among the window's parents.
 */
#include "screens/units/window_slot_compose.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/view_controller.h"
#include "framework/window_controller.h"
#include "screens/quests/ui_widgets.h"
#include "screens/units/compose_item_info.h"
#include "screens/units/sprite_list.h"
#include "screens/units/window_custom_skill.h"
#include "screens/units/window_unit_detail.h"
#include "screens/units/window_unit_detail2.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"
#include "server/user_records.h"
#include "story/ui_tutorial.h"

namespace Braxo::View {

using Network::cCustomSkill;
using Network::cNetworkListenerManager;
using Network::cUnitData;

namespace {

// The list scrolls only with more rows than this: three rows stay fixed, a fourth turns scrolling
// on.
constexpr int kScrollRows = 3;  // rows that fit the list without scrolling
// Both marks are compared with the unlock animator's normalizedTime: the sound and the new slot
// image come at 0.55, and the effect is removed at 1.5.
constexpr float kUnlockSoundAt = 0.55f;
constexpr float kUnlockEndAt = 1.5f;

// Can be null, so callers test the result before using it.
mbWindowController* scWindows() {
    return mbWindowController::instance();
}

// Falls back to None without a view controller, which sendSetCustomSkill then refuses like any
// other unsuitable view.
eView scView() {
    auto* views = mbViewController::instance();
    return views ? views->GetCurrentView() : eView::None;
}

// These small helpers accept an empty reference and do nothing, so a widget that is not linked
// does not stop the rest of the window from being filled.
void scText(const Ref<Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

void scShow(const Ref<GameObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

void scGradeIcon(const Ref<Picture>& image, GM::eCustomSkillGrade grade) {
    auto* picture = image.get();
    if (!picture) return;
    picture->setMaterial(Common::cCustomSkillIcon::GetMaterial(static_cast<int>(grade)));
    picture->setSprite(Common::cCustomSkillIcon::GetSprite(static_cast<int>(grade)));
}

void scAtlasIcon(const Ref<Picture>& image, const char* name) {
    auto* picture = image.get();
    if (!picture) return;
    picture->setMaterial(Common::cUIAtlas::GetMaterial(name));
    picture->setSprite(Common::cUIAtlas::GetSprite(name));
}

std::string scSkillName(const cCustomSkill& skill) {
    return GM::cLocalize::GetCustomSkillTypeName(skill.type);
}

// Hands the description both the plain value and a hundredfold one, so the text can pick either:
// 0.5 arrives as 0.5 for {0} and as 50 for {1}.
std::string scSkillText(const cCustomSkill& skill) {
    return format(GM::cLocalize::GetCustomSkillTypeDescription(static_cast<int>(skill.type)), skill.value,
                  skill.value * 100);
}

void scLog(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

}  // namespace

// Registers the members and click handlers under their own names. The single references go through
// link, while the list of slot images goes through field. Renaming a member here changes the name
// it is registered under.
void mbWindow_SlotCompose::describe(Type<mbWindow_SlotCompose>& type) {
    type.link("m_BeforeIcon", &mbWindow_SlotCompose::m_BeforeIcon);
    type.link("m_AfterIcon", &mbWindow_SlotCompose::m_AfterIcon);
    type.link("m_BeforeIconBg", &mbWindow_SlotCompose::m_BeforeIconBg);
    type.link("m_BeforeNoneBg", &mbWindow_SlotCompose::m_BeforeNoneBg);
    type.link("m_BeforeName", &mbWindow_SlotCompose::m_BeforeName);
    type.link("m_BeforeText", &mbWindow_SlotCompose::m_BeforeText);
    type.link("m_AfterName", &mbWindow_SlotCompose::m_AfterName);
    type.link("m_AfterText", &mbWindow_SlotCompose::m_AfterText);
    type.link("m_TipsText", &mbWindow_SlotCompose::m_TipsText);
    type.link("m_ItemBtnBase", &mbWindow_SlotCompose::m_ItemBtnBase);
    type.link("m_ItemBtnParent", &mbWindow_SlotCompose::m_ItemBtnParent);
    type.link("m_Scroll", &mbWindow_SlotCompose::m_Scroll);
    type.link("m_OkBtn", &mbWindow_SlotCompose::m_OkBtn);
    type.field("m_SlotsImg", &mbWindow_SlotCompose::m_SlotsImg);
    type.link("m_Filter", &mbWindow_SlotCompose::m_Filter);
    type.link("m_ComposeCoinText", &mbWindow_SlotCompose::m_ComposeCoinText);
    type.link("m_MyCoinText", &mbWindow_SlotCompose::m_MyCoinText);
    type.link("m_UnlockEffect", &mbWindow_SlotCompose::m_UnlockEffect);
    type.link("m_EffectCamera", &mbWindow_SlotCompose::m_EffectCamera);
    type.method("OnClick_SlotCompose", &mbWindow_SlotCompose::OnClick_SlotCompose);
    type.method("OnClick_SetCustomSkill", &mbWindow_SlotCompose::OnClick_SetCustomSkill);
    type.method("OnClick_Close", &mbWindow_SlotCompose::OnClick_Close);
    type.method("OnClick_Back", &mbWindow_SlotCompose::OnClick_Back);
}

// The effect camera stays off until ExtendSlot needs it for the unlock effect.
void mbWindow_SlotCompose::onCreate() {
    mbWindow_Base::onCreate();
    scShow(m_EffectCamera, false);
}

// Requests the custom skill icons that scGradeIcon later looks up by grade.
void mbWindow_SlotCompose::onStart() {
    mbWindow_Base::onStart();
    Common::cCustomSkillIcon::Download();
}

// ---- slot extension

void mbWindow_SlotCompose::SetSlotCompose(std::shared_ptr<cUnitData> unit,
                                          std::shared_ptr<Network::cSlotSpriteComposeInfo> info) {
    // Without a sprite list nothing is touched: the previous unit, rows and selection stay as they
    // were.
    if (!info) return;
    m_Unit = std::move(unit);
    m_SlotComposeInfo = std::move(info);
    // The row objects are destroyed before the references to them are cleared, because m_Rows is
    // what leads to them. The selection is dropped as well, since it could refer to one of these
    // rows.
    for (const auto& row : m_Rows)
        if (row) destroy(Ref<GameObject>(&row->gameObject()));
    m_Rows.clear();
    m_SelectComposeItemInfo = nullptr;
    UpdateSlotImg();
    scText(m_ComposeCoinText, "0");
    scText(m_MyCoinText, std::to_string(Sys::cGlobalValue::instance().coin()));
    // The list is shown before it is filled, so that its rows are laid out from its top.
    OpenWindow(WINDOW_SLOTSPRITELIST, {});
    // Makes this window the controller's current one. OnClick_Back compares against that entry to
    // decide between closing this window and returning to it from something in front.
    if (auto* w = scWindows()) w->setWindowObj(Ref<GameObject>(&gameObject()));
    auto* base = m_ItemBtnBase.get();
    auto* parent = m_ItemBtnParent.get();
    if (base && parent)
        for (const auto& sprite : m_SlotComposeInfo->sprite_list) {
            // Each row is a copy of the authored template, placed under the list's parent with its
            // scale and position reset. The copy is activated explicitly, so it shows even if the
            // template itself is kept inactive.
            Ref<GameObject> made = instantiate(*base, &parent->transform(), false);
            if (!made) continue;
            made->transform().setLocalScale({1, 1, 1});
            made->transform().setLocalPosition({0, 0, 0});
            made->setActive(true);
            auto row = made->getComponent<UI::mbUI_ComposeItemInfo>();
            if (!row) continue;
            // Init comes before fillRow, here and in UpdateSlotComposeDisplay, so that the values
            // are written into an initialised row.
            row->Init();
            fillRow(*row, sprite, true);
            m_Rows.emplace_back(row.get());
        }
    listSettings(m_SlotComposeInfo->sprite_list.size());
    startRoutine(tutorial());
}

// Wrapped in a member routine so that SetSlotCompose, an ordinary function, can start the tutorial
// without waiting for it.
Routine mbWindow_SlotCompose::tutorial() {
    co_await Story::mbUI_Tutorial::CoCreate(GM::eTutorialType::SlotExpandFirst, 1.0f, "", -1, false);
}

// Writes one sprite into one row. The plus button needs three things: the sprite suits the unit's
// rarity, at least one is held, and the caller says a slot is left to open.
void mbWindow_SlotCompose::fillRow(UI::mbUI_ComposeItemInfo& row, const Network::cExpSpriteInfo& sprite,
                                   bool slotsLeft) {
    row.SetDisplay(sprite.sprite_id, sprite.has_count, GM::eItemCategory::Sprite);
    const int rarity = m_Unit ? m_Unit->getRarity() : 0;
    // target_rarity_flag holds one bit per rarity. A flag of 12 (binary 1100) suits rarities 2 and
    // 3: for rarity 3 the test is 12 & 8, which is not zero. The range check keeps the shift valid
    // for a 32-bit int. Without a unit, rarity 0 is tested.
    const bool usable = rarity >= 0 && rarity < 31 && (sprite.target_rarity_flag & (1 << rarity)) != 0 &&
                        sprite.has_count > 0;
    row.IsPlusBtn(usable && slotsLeft);
    row.SetLimit(UI::mbUI_SpriteList::GetSpriteLimit(sprite.target_rarity_flag), sprite.target_unit,
                 sprite.limitDate());
}

// Common end of filling the list: scrolls it back to the top and disables the OK button, which
// SetComposeItemInfo enables again once a row is chosen.
void mbWindow_SlotCompose::listSettings(size_t rows) {
    if (auto* scroll = m_Scroll.get())
        if (auto rect = scroll->getComponent<ScrollRect>()) {
            rect->setVertical(rows > static_cast<size_t>(kScrollRows));
            rect->setVerticalNormalizedPosition(1);
        }
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(false);
}

// Draws the slots from the unit record. With a maximum of 3 and 2 slots open, holders 0 to 2 are
// shown and later ones hidden; images 0 and 1 show the grade of their skill, or nothing if the
// slot is empty, and image 2 shows the icon of a slot not yet opened. Without a unit both counts
// are 0 and every holder is hidden.
void mbWindow_SlotCompose::UpdateSlotImg() {
    const int max = m_Unit ? m_Unit->max_custom_skill : 0;
    const size_t open = m_Unit ? m_Unit->custom_skills.size() : 0;
    for (size_t i = 0; i < m_SlotsImg.size(); ++i) {
        auto* image = m_SlotsImg[i].get();
        if (!image) continue;
        // The holder, not the image, is switched by the maximum, so the image's own active state
        // is left to tell an empty slot from a filled one.
        if (Transform* holder = image->transform().parent())
            holder->gameObject().setActive(static_cast<int>(i) < max);
        if (i < open) {
            const cCustomSkill& skill = m_Unit->custom_skills[i];
            const bool held = skill.type != GM::eCustomSkillType::None;
            image->gameObject().setActive(held);
            if (held) scGradeIcon(m_SlotsImg[i], skill.grade);
        } else {
            image->gameObject().setActive(true);
            scAtlasIcon(m_SlotsImg[i], "Info125");
        }
    }
}

// Takes the chosen row, or null to clear the choice, which also puts the price back to 0.
void mbWindow_SlotCompose::SetComposeItemInfo(UI::mbUI_ComposeItemInfo* row) {
    m_SelectComposeItemInfo = row ? Ref<UI::mbUI_ComposeItemInfo>(row) : Ref<UI::mbUI_ComposeItemInfo>();
    // The sprites are offered only while the window knows what the player holds.
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(row != nullptr && m_SlotComposeInfo != nullptr);
    if (!row || !m_SlotComposeInfo) {
        scText(m_ComposeCoinText, "0");
        return;
    }
    for (const auto& sprite : m_SlotComposeInfo->sprite_list)
        if (sprite.sprite_id == row->GetItemId()) {
            // A price above the player's coins is written in red: 300 against 250 coins, for
            // example. This changes the text only. The button stays usable, and a refusal by the
            // server is handled in onFailedExtendSlotSpriteCompose.
            const bool covered = Sys::cGlobalValue::instance().coin() >= sprite.coin;
            scText(m_ComposeCoinText, format(covered ? "{0}" : "<color=#FF4646FF>{0}</color>", sprite.coin));
            break;
        }
}

// Sends the extension for the chosen sprite. A second tap is ignored while m_Sending is set, so
// one choice cannot spend two sprites.
void mbWindow_SlotCompose::OnClick_SlotCompose() {
    auto* row = m_SelectComposeItemInfo.get();
    if (!row || !m_Unit || !m_SlotComposeInfo || m_Sending) return;
    m_Sending = true;
    // Kept apart from the selection, because closeExtension clears the selection and still has to
    // know which sprite was spent.
    m_ExtendSpriteId = row->GetItemId();
    if (auto* w = scWindows()) w->OpenLoading(&gameObject(), {});
    cNetworkListenerManager::extendSlotSpriteCompose(this, m_Unit->unit_id, row->GetItemId(), 1);
}

// The slot is open on the server; what remains is to fetch the new state. The three flags are
// reset before the requests go out, since ExtendSlot decides by them when to go on.
void mbWindow_SlotCompose::onSuccessExtendSlotSpriteCompose() {
    isUpdateCoin = false;
    isUpdateUnit = false;
    m_RefreshFailed = false;
    // The old list is set aside for closeExtension, and m_SlotComposeInfo is emptied so that a
    // list in it means the third refresh has arrived. Until then SetComposeItemInfo keeps the OK
    // button disabled.
    m_SpritesBeforeExtend = m_SlotComposeInfo;
    m_SlotComposeInfo = nullptr;
    if (!m_Unit) return;
    cNetworkListenerManager::getUserCoinInfo(this);
    cNetworkListenerManager::getUserUnitInfo(this, m_Unit->unit_id);
    cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    startRoutine(ExtendSlot());
}

// Releases the window for another try on any error. Only a lack of coins also opens a notice.
void mbWindow_SlotCompose::onFailedExtendSlotSpriteCompose(int errorCode) {
    m_Sending = false;
    if (auto* w = scWindows()) w->CloseLoading();
    scLog(errorCode);
    if (errorCode != Network::cErrorCode::Error_CoinNotWorth) return;
    auto* w = scWindows();
    OpenWindow(WINDOW_ERROR, w ? w->windowObj() : Ref<GameObject>());
    // The current window is read again after OpenWindow, because the notice is looked for in the
    // window just opened, not in the one passed to it.
    Ref<GameObject> shown = w ? w->windowObj() : Ref<GameObject>();
    auto notice = shown ? shown->getComponentInChildren<mbUI_Notice>(true) : nullptr;
    if (!notice) return;
    int64_t price = 0;
    if (auto* row = m_SelectComposeItemInfo.get(); row && m_SlotComposeInfo)
        for (const auto& sprite : m_SlotComposeInfo->sprite_list)
            if (sprite.sprite_id == row->GetItemId()) price = sprite.coin;
    // The notice shows two numbers: the price as its title and the player's coins as its text. The
    // coins come from the user record if there is one, otherwise from the session's own count.
    notice->setTitle(std::to_string(price));
    auto& session = Sys::cGlobalValue::instance();
    notice->setText(std::to_string(session.userInfo() ? session.userInfo()->coin : session.coin()));
}

// An empty reply still counts as an answer: the known number of coins is kept and the extension
// goes on.
void mbWindow_SlotCompose::onSuccessGetUserCoinInfo(Network::cReply<Network::cCoinInfo> coinInfo) {
    if (coinInfo) Sys::cGlobalValue::instance().setCoin(coinInfo->coin);
    isUpdateCoin = true;
}

// isUpdateCoin stays false, so the waiting ExtendSlot ends through m_RefreshFailed instead.
void mbWindow_SlotCompose::onFailedGetUserCoinInfo(int errorCode) {
    scLog(errorCode);
    m_RefreshFailed = true;
}

void mbWindow_SlotCompose::onSuccessGetUserUnitInfo(Network::cReply<cUnitData> unitData) {
    if (!unitData) return;
    // The shared unit list is updated as well, so that other users of that list see the opened
    // slot. The window then keeps a copy of its own in m_Unit.
    if (auto& units = Sys::cGlobalValue::instance().unitList) units->updateUnitInfo(unitData.get());
    m_Unit = std::make_shared<cUnitData>(*unitData);
    isUpdateUnit = true;
}

void mbWindow_SlotCompose::onFailedGetUserUnitInfo(int errorCode) {
    scLog(errorCode);
    m_RefreshFailed = true;
}

void mbWindow_SlotCompose::onSuccessGetSlotSpriteComposeInfo(
    Network::cReply<Network::cSlotSpriteComposeInfo> info) {
    m_SlotComposeInfo = info;
}

void mbWindow_SlotCompose::onFailedGetSlotSpriteComposeInfo(int errorCode) {
    scLog(errorCode);
    m_RefreshFailed = true;
}

// Without one of its three refreshes the presentation cannot tell what was opened: it ends there,
// and the window is usable again. Its list shows the sprites held before, less the one the slot
// took, and offers none any more; the page below is given the unit with the slot open and forgets
// its slots, so that it asks for them again before it offers another.
void mbWindow_SlotCompose::closeExtension() {
    m_Sending = false;
    if (auto* w = scWindows()) w->CloseLoading();
    // Undoes what ExtendSlot switched on before it began to wait.
    scShow(m_Filter, false);
    scShow(m_EffectCamera, false);
    m_SelectComposeItemInfo = nullptr;
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        auto* row = m_Rows[i].get();
        if (!row) continue;
        row->SelectOut(true);
        // Row i is paired with entry i of the old list, the order in which SetSlotCompose made the
        // rows.
        if (m_SpritesBeforeExtend && i < m_SpritesBeforeExtend->sprite_list.size()) {
            // A copy is changed, not the entry in the shared list. If 3 of the spent sprite were
            // held, its row now shows 2; the other rows keep their numbers.
            Network::cExpSpriteInfo sprite = m_SpritesBeforeExtend->sprite_list[i];
            if (sprite.sprite_id == m_ExtendSpriteId && sprite.has_count > 0) --sprite.has_count;
            fillRow(*row, sprite, false);
        }
        // Repeated outside the condition, so that a row without an entry in the old list loses its
        // button too.
        row->IsPlusBtn(false);
    }
    m_SpritesBeforeExtend = nullptr;
    if (auto* ok = m_OkBtn.get()) ok->setInteractable(false);
    scText(m_ComposeCoinText, "0");
    scText(m_MyCoinText, std::to_string(Sys::cGlobalValue::instance().coin()));
    // The server opened the slot: a unit record that never came is shown with it open all the same.
    if (!isUpdateUnit && m_Unit &&
        static_cast<int>(m_Unit->custom_skills.size()) < m_Unit->max_custom_skill) {
        // The record is copied before a slot is added, because other holders of the same pointer
        // would otherwise see the change. With 2 of 3 slots open the copy has 3; at the maximum
        // nothing is added.
        m_Unit = std::make_shared<cUnitData>(*m_Unit);
        m_Unit->custom_skills.emplace_back();
    }
    UpdateSlotImg();
    std::shared_ptr<cUnitData> unit = m_Unit;
    // The search starts at the parent and goes upwards. mbWindow_UnitDetail is tried first, and
    // mbWindow_UnitDetail2 only if it is not found.
    if (Transform* below = gameObject().transform().parent()) {
        if (auto growth = below->gameObject().getComponentInParent<mbWindow_UnitDetail>())
            growth->ForgetSlotInfo(unit);
        else if (auto detail = below->gameObject().getComponentInParent<mbWindow_UnitDetail2>())
            detail->UpdateCustomSkill(unit, nullptr, false);
    }
}

// Waits for the three refreshes, passes the result to the page below and plays the unlock effect.
// The window may be destroyed while the routine is suspended, so self is tested after every wait
// before a member is touched.
Routine mbWindow_SlotCompose::ExtendSlot() {
    Ref<mbWindow_SlotCompose> self(this);
    scShow(m_Filter, true);
    scShow(m_EffectCamera, true);
    // The replies may come in any order, since the loop asks for all three together. A failure of
    // any one ends the wait through closeExtension, which also releases the window.
    while (self && !(self->isUpdateCoin && self->isUpdateUnit && self->m_SlotComposeInfo)) {
        if (self->m_RefreshFailed) {
            self->closeExtension();
            co_return;
        }
        co_await nextFrame();
    }
    if (!self) co_return;
    if (Transform* below = gameObject().transform().parent()) {
        if (auto growth = below->gameObject().getComponentInParent<mbWindow_UnitDetail>())
            growth->UpdateUnit(m_Unit, m_SlotComposeInfo);
        else if (auto detail = below->gameObject().getComponentInParent<mbWindow_UnitDetail2>())
            detail->UpdateCustomSkill(m_Unit, m_SlotComposeInfo, false);
    }
    if (auto* w = scWindows()) w->CloseLoading();
    // Refreshes the coins and rows but not the slot images: those still show the closed slot until
    // the effect reaches its sound.
    UpdateSlotComposeDisplay();
    // The last entry of skill_slot_info is taken as the slot just opened: with 3 entries it is
    // index 2. An empty list gives -1, which the range check below turns into no effect.
    const int opened = static_cast<int>(m_SlotComposeInfo->skill_slot_info.size()) - 1;
    Ref<GameObject> effect;
    if (auto* base = m_UnlockEffect.get();
        base && opened >= 0 && opened < static_cast<int>(m_SlotsImg.size()))
        if (auto* image = m_SlotsImg[static_cast<size_t>(opened)].get())
            if (Transform* holder = image->transform().parent()) {
                effect = instantiate(*base, holder, false);
                if (effect) {
                    effect->transform().setLocalScale({1, 1, 1});
                    effect->transform().setLocalPosition({0, 0, 0});
                    // Placed after the holder's other children, so that the effect is drawn over
                    // the slot image.
                    effect->transform().setAsLastSibling();
                    effect->setActive(true);
                }
            }
    // Without an effect or an animator inside it, anim stays empty and both waits are skipped: the
    // sound plays and the slot image changes at once.
    auto animator = effect ? effect->getComponentInChildren<Animator>(true) : nullptr;
    Ref<Animator> anim = animator ? Ref<Animator>(animator.get()) : Ref<Animator>();
    while (anim && anim->normalizedTime() < kUnlockSoundAt) co_await nextFrame();
    if (!self) co_return;
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_unlock_slot);
    // Now the new slot image replaces the closed one, together with the sound and under the
    // running effect.
    UpdateSlotImg();
    while (anim && anim->normalizedTime() < kUnlockEndAt) co_await nextFrame();
    if (!self) co_return;
    if (effect) destroy(effect);
    scShow(m_EffectCamera, false);
    scShow(m_Filter, false);
    // Released only here, after the animation, so that a tap during the effect cannot send another
    // extension.
    m_Sending = false;
}

// Fills the existing rows again from the new list after an extension. No rows are made or removed;
// row i takes entry i as far as both reach.
void mbWindow_SlotCompose::UpdateSlotComposeDisplay() {
    scText(m_ComposeCoinText, "0");
    scText(m_MyCoinText, std::to_string(Sys::cGlobalValue::instance().coin()));
    m_SelectComposeItemInfo = nullptr;
    if (!m_SlotComposeInfo) return;
    // Once the unit has its maximum number of slots, no row offers its plus button, however many
    // sprites are held.
    const bool slotsLeft =
        m_Unit && static_cast<int>(m_Unit->custom_skills.size()) < m_Unit->max_custom_skill;
    const auto& list = m_SlotComposeInfo->sprite_list;
    for (size_t i = 0; i < m_Rows.size() && i < list.size(); ++i) {
        auto* row = m_Rows[i].get();
        if (!row) continue;
        row->Init();
        fillRow(*row, list[i], slotsLeft);
        row->SelectOut(true);
    }
    listSettings(list.size());
}

// ---- setting a custom skill

void mbWindow_SlotCompose::SetCustomSkillInfo(std::shared_ptr<cUnitData> unit, const cCustomSkill& afterInfo,
                                              int num,
                                              std::shared_ptr<Network::cSlotSpriteComposeInfo> info) {
    m_Unit = std::move(unit);
    m_AftereCustomSkill = afterInfo;
    // Counted from 0, as an index into custom_skills. The server counts from 1, so
    // sendSetCustomSkill adds one.
    m_SlotNum = num;
    m_SlotComposeInfo = std::move(info);
    UpdateSlotImg();
    // Points into the unit's own vector and is used only within this method, where m_Unit does not
    // change. An index outside the vector is treated like an empty slot.
    const cCustomSkill* before = m_Unit && num >= 0 && num < static_cast<int>(m_Unit->custom_skills.size())
                                     ? &m_Unit->custom_skills[static_cast<size_t>(num)]
                                     : nullptr;
    // A skill already in the slot is shown with its name, text and grade, and the tip names the
    // item and count from its unuse_item. Otherwise the side is drawn as empty and the tip is
    // hidden. Both branches set the same widgets, so nothing remains from an earlier call.
    if (before && before->type != GM::eCustomSkillType::None) {
        scText(m_BeforeName, scSkillName(*before));
        scText(m_BeforeText, scSkillText(*before));
        if (auto* tips = m_TipsText.get()) {
            tips->gameObject().setActive(true);
            tips->setText(
                format(GM::cLocalize::Get("CustomSkill_Tips6"),
                       GM::cLocalize::GetConsumeItemName(static_cast<int>(before->unuse_item.item_id)),
                       before->unuse_item.item_count));
        }
        scGradeIcon(m_BeforeIcon, before->grade);
        scShow(m_BeforeNoneBg, false);
        if (auto* bg = m_BeforeIconBg.get()) bg->setEnabled(true);
    } else {
        scText(m_BeforeName, GM::cLocalize::Get("CustomSkill_StateNone"));
        scText(m_BeforeText, "");
        if (auto* tips = m_TipsText.get()) tips->gameObject().setActive(false);
        scShow(m_BeforeNoneBg, true);
        if (auto* bg = m_BeforeIconBg.get()) bg->setEnabled(false);
        scAtlasIcon(m_BeforeIcon, "Info126");
    }
    scGradeIcon(m_AfterIcon, m_AftereCustomSkill.grade);
    scText(m_AfterName, scSkillName(m_AftereCustomSkill));
    scText(m_AfterText, scSkillText(m_AftereCustomSkill));
    OpenWindow(WINDOW_CONFIRMSETTING, {});
    if (auto* w = scWindows()) w->setWindowObj(Ref<GameObject>(&gameObject()));
}

// True when the skill can be set without asking. Only a weaker skill of the same type gives false:
// 0.3 replaced by 0.2, or -0.3 by -0.2. Equal values, a zero and values of opposite sign all give
// true.
bool mbWindow_SlotCompose::CheckCustomSkillValue(const cCustomSkill& beforeSkill,
                                                 const cCustomSkill& afterSkill) {
    if (beforeSkill.type != afterSkill.type) return true;
    if (beforeSkill.value > 0 && afterSkill.value > 0 && beforeSkill.value > afterSkill.value) return false;
    if (beforeSkill.value < 0 && afterSkill.value < 0 && beforeSkill.value < afterSkill.value) return false;
    return true;
}

// Sends at once or asks first, depending on CheckCustomSkillValue. An index outside the unit's
// slots is compared as a default skill.
void mbWindow_SlotCompose::OnClick_SetCustomSkill() {
    if (m_Sending || !m_Unit) return;
    cCustomSkill before;
    if (m_SlotNum >= 0 && m_SlotNum < static_cast<int>(m_Unit->custom_skills.size()))
        before = m_Unit->custom_skills[static_cast<size_t>(m_SlotNum)];
    if (CheckCustomSkillValue(before, m_AftereCustomSkill)) {
        sendSetCustomSkill();
        return;
    }
    auto* w = scWindows();
    if (!w) return;
    OpenWindow(WINDOW_COMMON, w->windowObj());
    Ref<GameObject> shown = w->windowObj();
    auto dialog = shown ? shown->getComponent<mbWindow_CommonDialog>() : nullptr;
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Error_MessageBox_Ok"), GM::cLocalize::Get("CustomSkill_Tips8"));
    // The dialog can outlive this window, so its callbacks hold a reference that they test, not a
    // bare this.
    Ref<mbWindow_SlotCompose> self(this);
    dialog->setTapFunction(
        [self] {
            if (auto* window = self.get()) window->sendSetCustomSkill();
        },
        [self] {
            if (auto* window = self.get()) window->OnClick_Back();
        },
        GM::cLocalize::Get("Other_Common_Yes"), GM::cLocalize::Get("Other_Common_Cancel"), false);
    // Brings the dialog in front of its siblings.
    shown->transform().setAsLastSibling();
}

// Reached directly or from the dialog's yes button. The guards are repeated because the state may
// have changed while the dialog was open.
void mbWindow_SlotCompose::sendSetCustomSkill() {
    if (m_Sending || !m_Unit) return;
    // The view decides what identifies the skill: the gift's id in the present box, the skill's
    // own id after a battle. Any other view is refused before m_Sending is set, so the window
    // stays usable.
    const eView view = scView();
    if (view != eView::Present && view != eView::Result) {
        Sys::cDebug::LogWarning("a custom skill is set from the present box or a battle result only");
        return;
    }
    m_Sending = true;
    if (auto* w = scWindows()) w->OpenLoading(&gameObject(), {});
    // The casts choose both the overload and the listener interface that is passed, since this
    // class implements the two of them. The slot number is sent counted from 1: index 0 goes out
    // as 1.
    if (view == eView::Present)
        cNetworkListenerManager::updateUnitCustomSkill(static_cast<Network::iGiftCustomSkillListener*>(this),
                                                       mbWindow_UnitDetail2::GetGiftId(), m_Unit->unit_id,
                                                       m_SlotNum + 1);
    else
        cNetworkListenerManager::updateUnitCustomSkill(
            static_cast<Network::iUpdateCustomSkillListener*>(this), m_Unit->unit_id, m_SlotNum + 1,
            m_AftereCustomSkill.id);
}

// Common end of both successful replies. If no unit came back, the one already held is passed on
// to the page. The page is updated before the window closes, because it is found through this
// window's parent.
void mbWindow_SlotCompose::afterSet(const std::shared_ptr<cUnitData>& unit) {
    m_Sending = false;
    if (auto* w = scWindows()) w->CloseLoading();
    if (unit) {
        if (auto& units = Sys::cGlobalValue::instance().unitList) units->updateUnitInfo(unit.get());
        m_Unit = unit;
    }
    if (Transform* below = gameObject().transform().parent())
        if (auto detail = below->gameObject().getComponentInParent<mbWindow_UnitDetail2>())
            detail->UpdateCustomSkill(m_Unit, m_SlotComposeInfo, true);
    Sys::cSe::PlayOneShot(Sys::eSeId::UI_PUB_equipment);
    OnClick_Close();
}

void mbWindow_SlotCompose::onSuccessUpdateCustomSkill(
    Network::cReply<Network::cResultUpdateCustomSkill> info) {
    // The static list is replaced before afterSet, so that it is already current when the page
    // below is updated. An empty reply leaves it empty.
    mbWindow_CustomSkill::CustomSkillList =
        info ? info->skill_list : std::vector<Network::cCustomSkillComposeInfo>{};
    afterSet(info ? info->unit : nullptr);
}

// This reply carries only the unit, so the static list is cleared and no earlier entries remain in
// it.
void mbWindow_SlotCompose::onSuccessUpdateCustomSkill(Network::cReply<cUnitData> unit) {
    mbWindow_CustomSkill::CustomSkillList.clear();
    afterSet(unit);
}

// m_Sending is released before the controller is tested, so the window does not stay blocked even
// without one.
void mbWindow_SlotCompose::onFailedUpdateCustomSkill(int errorCode) {
    m_Sending = false;
    auto* w = scWindows();
    if (!w) return;
    w->CloseLoading();
    scLog(errorCode);
    std::string text;
    // These three refusals have a message of their own: a duplicate skill, a slot not yet
    // released, a skill that was not found.
    if (errorCode == Network::cErrorCode::Error_CustomSkillDuplicate)
        text = GM::cLocalize::Get("Error_CustomSkillDuplicate");
    else if (errorCode == Network::cErrorCode::Error_SlotNotReleased)
        text = GM::cLocalize::Get("Error_SlotNotReleased");
    else if (errorCode == Network::cErrorCode::Error_CustomSkillNotFound)
        text = GM::cLocalize::Get("Error_CustomSkillNotFound");
    OpenWindow(WINDOW_COMMON, w->windowObj());
    Ref<GameObject> shown = w->windowObj();
    auto dialog = shown ? shown->getComponent<mbWindow_CommonDialog>() : nullptr;
    if (!dialog) return;
    dialog->setText(GM::cLocalize::Get("Error_MessageBox_Ok"), text);
    Ref<mbWindow_SlotCompose> self(this);
    // The form with one button: tapping it goes back through OnClick_Back.
    dialog->setTapFunction(
        [self] {
            if (auto* window = self.get()) window->OnClick_Back();
        },
        GM::cLocalize::Get("Window_TimeLimitOverButton"), false);
}

// A dropped request must release whatever waits for it. For a sending request that is the loading
// display and m_Sending. For a refresh it is ExtendSlot, which sees m_RefreshFailed on its next
// frame and closes the extension.
void mbWindow_SlotCompose::onRequestDropped(Network::eListenerType type) {
    using T = Network::eListenerType;
    switch (type) {
        case T::ExtendSlotSpriteCompose:
        case T::UpdateUnitCustomSkill:
        case T::UpdateGiftCustomSkill:
            m_Sending = false;
            if (auto* w = scWindows()) w->CloseLoading();
            break;
        case T::GetUserCoin:
        case T::GetUserUnitInfo:
        case T::GetSlotSpriteComposeInfo:
            m_RefreshFailed = true;
            break;
        default:
            break;
    }
}

// ---- navigation

void mbWindow_SlotCompose::OnClick_Close() {
    Return();
}

// Has three outcomes: close this window if it is the current one, hide a sub-window in front of
// it, or open the window behind by name. Without a controller or a window to go back to, nothing
// happens.
void mbWindow_SlotCompose::OnClick_Back() {
    auto* w = scWindows();
    if (!w) return;
    if (w->windowObj().get() == &gameObject()) {
        OnClick_Close();
        return;
    }
    Ref<GameObject> back = w->GetBackWin();
    if (!back) return;
    // The window itself to return to: the sub-window in front (a notice, a dialog) goes.
    if (back.get() == &gameObject()) {
        // Hiding the front window is not enough: this window must also become the current one
        // again, or the next back would not close it.
        if (auto* front = w->windowObj().get(); front && front != &gameObject()) front->setActive(false);
        w->setWindowObj(back);
        return;
    }
    // Opens the earlier window by its name, then enters this window as the current one, as the two
    // Set methods do after their own OpenWindow.
    OpenWindow(mbWindowController::windowName(*back), {});
    w->setWindowObj(Ref<GameObject>(&gameObject()));
}

}  // namespace Braxo::View
