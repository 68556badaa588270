// The strip of unit icons with their HP bars and reactions, the unit-change request and the change
// itself, and the layout of the status-icon column.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/flash_color.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/seals.h"
#include "battle/hud/ui_bomb_icon.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_skill_icon.h"
#include "battle/hud/ui_sprites.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/map_entry.h"
#include "content/icon_classes.h"
#include "core/debug_setting.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"

namespace Braxo::Play {

using Sys::eVoiceKind;

namespace {

// A bit index, not a mask: bombSealed shifts 1 by it and so tests the value 4096 in the stage's
// gimmick flags.
constexpr int kUnitsBombSealBit = 12;
// The longest distance AlignIcon accepts between the first and the last status icon before it
// replaces the authored step.
constexpr float kColumnSpan = 715;
// Just under kColumnSpan, so a squeezed column ends inside the limit it was tested against.
constexpr float kColumnSqueezed = 714;

bool voiceOff() {
    return Sys::cDebugSetting::isNoVoice();
}

void stopVoiceIfPlaying(int unit, eVoiceKind kind) {
    if (Sys::cVoice::IsPlaying(unit, kind)) Sys::cVoice::Stop(unit, kind);
}

// The revive gauge's tint by element; other elements keep the authored colour.
std::optional<Color> reviveGaugeTint(GM::eElement element) {
    switch (element) {
        case GM::eElement::Flame:
            return Color{1, 0, 0, 1};
        case GM::eElement::Aqua:
            return Color{0, 128 / 255.0f, 1, 1};
        case GM::eElement::Breeze:
            return Color{0, 133 / 255.0f, 0, 1};
        default:
            return std::nullopt;
    }
}

// Needs both the sprite and the material. If either is missing the picture is switched off, so the
// template's placeholder art does not show in its place.
void setImage(const Ref<GameObject>& obj, const Ref<Sprite>& sprite, const Ref<Material>& material) {
    auto image = obj ? obj->getComponent<Picture>() : Ref<Picture>();
    if (!image) return;
    if (sprite && material) {
        image->setEnabled(true);
        image->setSprite(sprite);
        image->setMaterial(material);
    } else {
        image->setEnabled(false);
    }
}

}  // namespace

namespace hud {

// Without an entry manager or gimmick info the skill counts as unsealed. A unit holding the
// matching exemption is not sealed even when the stage says so.
bool skillSealed(const mbPlayerMan& player) {
    mbEntryMan* entry = mbEntryMan::Instance();
    return entry && entry->m_StageGimmickInfo && entry->m_StageGimmickInfo->m_ActionSkillSealed &&
           !player.HaveSpecialSpec(GM::eSpecialSpec::ActionSkillSealedInvalid, -1);
}

bool bombSealed(const mbPlayerMan& player) {
    mbEntryMan* entry = mbEntryMan::Instance();
    return entry && (entry->m_StageGimmickFlag & (1 << kUnitsBombSealBit)) != 0 &&
           !player.HaveSpecialSpec(GM::eSpecialSpec::BombSealedInvalid, -1);
}

// 1 is the neutral result: it comes back when there is no gimmick info, when the stage value is 1
// or less, and when the unit is exempt. A stage value of 0.5 therefore reads as 1, while 1.5 is
// passed on as 1.5.
float curseOfDork(const mbPlayerMan& player) {
    mbEntryMan* entry = mbEntryMan::Instance();
    if (!entry || !entry->m_StageGimmickInfo || entry->m_StageGimmickInfo->m_CurseOfDork <= 1) return 1;
    if (player.HaveSpecialSpec(GM::eSpecialSpec::CurseOfDorkInvalid, -1)) return 1;
    return entry->m_StageGimmickInfo->m_CurseOfDork;
}

}  // namespace hud

// Rebuilds the skill and bomb icons for the unit in play on each call, but builds the strip of
// party icons only when first is true. The unnamed first argument is ignored. ChangeLayout runs
// last, once the new objects are in place.
void mbUIMan::SetPlayerIcons(bool, bool first) {
    if (!m_PlayerMan) m_PlayerMan = mbPlayerMan::Instance();
    if (!m_PlayerMan) return;
    mbPlayerMan& player = *m_PlayerMan;
    const int i = player.PlayIndex();
    const auto& roster = player.m_PlayerInfo;
    // Stays null when the play index is outside the roster or its entry is empty; the skill and
    // bomb icons are then left as they are.
    const cPlayerInformation* r =
        i >= 0 && static_cast<size_t>(i) < roster.size() ? roster[static_cast<size_t>(i)].get() : nullptr;

    if (m_SkillObj && m_SkillIconOrg && r) {
        // The running charge lives in the icon's widget and is lost with it. SaveParam is what
        // copies it into the roster record, from which the new widget is filled below, so it has
        // to run before the icon is replaced.
        destroyImmediate(Ref<Object>(m_Skill1Obj));
        m_Skill1Obj = instantiate(*m_SkillIconOrg, &m_SkillObj->transform(), false);
        if (m_Skill1Obj) {
            m_Skill1Obj->transform().setLocalScale({1, 1, 1});
            m_Skill1Obj->transform().setLocalRotation(Quaternion::identity());
            Ref<mbUISkillIcon> widget;
            // With a sealed skill no widget is looked up or added, so the gauge is not connected
            // and the stored charge is not loaded into it.
            if (!hud::skillSealed(player)) {
                widget = m_Skill1Obj->getComponent<mbUISkillIcon>();
                if (!widget) widget = m_Skill1Obj->addComponent<mbUISkillIcon>();
            }
            if (widget)
                for (auto& gauge : hud::children(m_Skill1Obj, "Image-SkillGauge")) {
                    widget->m_Bar = gauge;
                    widget->m_Rate = r->chargeOfSkill1;
                    widget->m_CoolSpeed = player.m_CoolSpeedOfSkill1[static_cast<size_t>(i)];
                }
        }
    }

    if (m_BombParentObj && m_BombIconOrg && r) {
        destroyImmediate(Ref<Object>(m_BombObj));
        m_BombObj = instantiate(*m_BombIconOrg, &m_BombParentObj->transform(), false);
        if (m_BombObj) {
            m_BombObj->transform().setLocalScale({1, 1, 1});
            m_BombObj->transform().setLocalRotation(Quaternion::identity());
            // Unlike the skill icon, a sealed bomb still gets its widget; it is given a charge and
            // a cool speed of 0 instead.
            auto widget = m_BombObj->getComponent<mbUIBombIcon>();
            if (!widget) widget = m_BombObj->addComponent<mbUIBombIcon>();
            const bool sealed = hud::bombSealed(player);
            const int bomb = static_cast<int>(r->bomb);
            Transform& t = m_BombObj->transform();
            for (size_t c = 0; c < t.childCount(); ++c) {
                Ref<GameObject> part(&t.child(c).gameObject());
                const std::string& name = part->name();
                if (name == "Image-BombIcom") {
                    auto image = part->getComponent<Picture>();
                    if (!image) continue;
                    Ref<Sprite> sprite = Common::cBombIcon::GetSprite(bomb);
                    // A bomb without a sprite hides the picture rather than leaving the template's
                    // image on show.
                    image->setEnabled(bool(sprite));
                    if (sprite) {
                        image->setSprite(sprite);
                        image->setMaterial(Common::cBombIcon::GetMaterial(bomb));
                    }
                } else if (name == "Image-BombIcomBG" || name == "Image-BombIcomOff") {
                    if (auto image = part->getComponent<Picture>()) {
                        image->setSprite(Common::cBombIcon::GetBgSprite(r->element));
                        image->setMaterial(name == "Image-BombIcomBG"
                                               ? Common::cBombIcon::GetBgMaterial(r->element)
                                               : Common::cBombIcon::GetBgMonoMaterial(r->element));
                    }
                } else if (name == "Slider-BombGauge") {
                    widget->m_Bar = part;
                    widget->m_Rate = sealed ? 0 : r->chargeOfBomb;
                    widget->m_CoolSpeed = sealed ? 0 : r->coolSpeedOfBomb;
                } else if (name == "BombIcomBan") {
                    hud::trigger(hud::animatorOf(part), sealed ? "On" : "Off");
                }
            }
        }
    }

    if (first && m_CharaStockIconOrg) {
        // Comes before the loop below, which hangs each icon on one of the m_PlayerIconObjs
        // holders.
        hud::makeIconSlots(*this);
        const int n = static_cast<int>(std::min<size_t>(roster.size(), CHARA_SLOT_NUM));
        // This list and m_PlayerObjs get CHARA_SLOT_NUM entries even for a smaller party, so a
        // valid index can still hold a null reference and users must check both.
        m_NightWalkerReviveGauges.assign(CHARA_SLOT_NUM, Ref<GameObject>());
        m_PlayerObjs.resize(CHARA_SLOT_NUM);
        const bool atlas = Common::cUnitIcon::IsDownloaded();
        for (int k = 0; k < n; ++k) {
            const cPlayerInformation* unit = roster[static_cast<size_t>(k)].get();
            if (!unit) continue;
            Ref<GameObject> icon = instantiate(*m_CharaStockIconOrg);
            if (!icon) continue;
            icon->setName(format("CharaStockIcon{0:000}", unit->entryID));
            Ref<GameObject> mask = hud::child(icon, "Image-CharaMask");
            // Until the unit icon atlas is downloaded, the portrait, frame and revive gauge keep
            // what the template gives them.
            if (atlas && mask) {
                const int id = unit->entryID;
                setImage(hud::child(mask, "Image-Chara"), Common::cUnitIcon::GetSprite(id),
                         Common::cUnitIcon::GetMaterial(id));
                setImage(hud::child(mask, "Image-CharaDeath"), Common::cUnitIcon::GetSprite(id),
                         Common::cUnitIcon::GetMonoMaterial(id));
                if (Ref<GameObject> frame = hud::child(mask, "Image-Frame")) {
                    auto image = frame->getComponent<Picture>();
                    auto sprites = frame->getComponent<mbUISprites>();
                    if (image && sprites && !sprites->m_Sprites.empty())
                        image->setSprite(sprites->pick(std::max(unit->m_OverlimitCount, 0)));
                }
                if (Ref<GameObject> gauge = hud::child(mask, "Image-NightWalker_ReviveGauge")) {
                    if (auto image = gauge->getComponent<Picture>()) {
                        if (auto tint = reviveGaugeTint(unit->element)) image->setColor(*tint);
                        Ref<Sprite> sprite = Common::cUnitIcon::GetSprite(id);
                        Ref<Material> material = Common::cUnitIcon::GetMaterial(id);
                        if (sprite && material) {
                            image->setSprite(sprite);
                            image->setMaterial(material);
                        }
                    }
                    // Kept by roster index so that UsePlayerChangeSub can show the gauge when a
                    // Nightwalker dies; until then it is hidden.
                    m_NightWalkerReviveGauges[static_cast<size_t>(k)] = gauge;
                    gauge->setActive(false);
                }
            }
            if (Ref<GameObject> background = hud::child(hud::child(icon, "Slider"), "Background")) {
                auto image = background->getComponent<Picture>();
                auto sprites = background->getComponent<mbUISprites>();
                // Element values start at 1 for this sprite list: element 1 takes sprite 0, while
                // element 0 gives -1 and leaves the template's background.
                const int index = static_cast<int>(unit->element) - 1;
                if (image && sprites && index >= 0 && index < static_cast<int>(sprites->m_Sprites.size()))
                    image->setSprite(sprites->m_Sprites[static_cast<size_t>(index)]);
            }
            // Holders are filled in reverse. In a party of three, unit 0 goes to holder 2 and unit
            // 2 to holder 0, while m_PlayerObjs stays in roster order.
            const size_t holder = static_cast<size_t>(n - 1 - k);
            if (holder < m_PlayerIconObjs.size() && m_PlayerIconObjs[holder])
                icon->transform().setParent(&m_PlayerIconObjs[holder]->transform(), false);
            hud::placeLocal(*icon);
            if (auto anim = hud::animatorOf(icon)) {
                // Alive receives the party size counted here, not the number of units with HP
                // left. The position triggers count from 1, so unit 0 fires Pos01.
                anim->setFloat("Alive", static_cast<float>(n));
                anim->setTrigger(format("Pos0{0}", k + 1));
                if (k == i) {
                    anim->setTrigger("Change");
                    // PlayUnit carries the active unit's number counted from 1, because 0 marks an
                    // icon whose unit is not in play. Roster index 2 is sent as 3.
                    anim->setFloat("PlayUnit", static_cast<float>(i + 1));
                } else {
                    anim->setFloat("PlayUnit", 0);
                }
            }
            m_PlayerObjs[static_cast<size_t>(k)] = icon;
        }
    }
    ChangeLayout();
}

// Refreshes only the icons whose bit is set in m_HPdirty, where bit k stands for roster index k
// and PlayerDamage sets it. The bits are read here, not cleared.
void mbUIMan::SetPlayerHP() {
    auto player = party();
    if (!player) return;
    const auto& roster = player->m_PlayerInfo;
    for (size_t k = 0; k < CHARA_SLOT_NUM && k < m_PlayerObjs.size(); ++k) {
        if ((m_HPdirty & (1 << k)) == 0 || !m_PlayerObjs[k] || k >= roster.size() || !roster[k]) continue;
        auto slider = hud::first<Slider>(m_PlayerObjs[k]);
        if (!slider) continue;
        const float life = static_cast<float>(roster[k]->boostLife);
        const float hp = static_cast<float>(roster[k]->hP);
        // The slider shows the part of life that is lost: 250 HP out of 1000 gives 0.75. A maximum
        // of 0 would divide by zero, so it shows as fully lost.
        slider->setValue(life > 0 ? 1 - hp / life : 1.0f);
    }
}

// Acts on whichever unit is in play at the moment of the call, so a caller that switches units
// must call it on both sides of the switch to reach both icons.
void mbUIMan::SetUnitRedRate(float redRate) {
    auto player = party();
    if (!player) return;
    // A negative index turns into a huge unsigned value and is caught by the size check that
    // follows.
    const size_t i = static_cast<size_t>(player->PlayIndex());
    if (i >= m_PlayerObjs.size()) return;
    if (Ref<GameObject> mask = hud::child(m_PlayerObjs[i], "Image-CharaMask"))
        if (auto anim = mask->getComponent<Animator>()) anim->setFloat("Blend", redRate);
}

// id selects the reaction by strength, from 0 for sustained damage to 3 for big damage; other
// values are ignored, as is an index without an icon.
void mbUIMan::DamageMotion(int id, int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_PlayerObjs.size()) return;
    static constexpr std::string_view kReactions[] = {"SustainedDamage", "SmallDamage", "Damage",
                                                      "BigDamage"};
    if (id < 0 || id > 3) return;
    hud::trigger(hud::animatorOf(m_PlayerObjs[static_cast<size_t>(index)]), kReactions[id]);
}

void mbUIMan::DeadMotion(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_PlayerObjs.size()) return;
    if (auto anim = hud::animatorOf(m_PlayerObjs[static_cast<size_t>(index)])) {
        anim->setTrigger("Dead");
        anim->setFloat("PlayUnit", 0);
    }
}

// Spawns a floating number over the unit's icon and marks its HP bar for SetPlayerHP. The bar is
// marked even if there is no number template, so the HP display does not depend on the effect.
void mbUIMan::PlayerDamage(int64_t value, int updown, int index) {
    // The range check also protects the shift at the end, which uses the index as a bit position.
    if (index < 0 || index >= CHARA_SLOT_NUM) return;
    if (m_PlayerDamageNumberOrg && m_PlayerNumberObj) {
        Ref<GameObject> number =
            instantiate(*m_PlayerDamageNumberOrg, &m_PlayerNumberObj->transform(), false);
        if (number) {
            if (static_cast<size_t>(index) < m_PlayerObjs.size() && m_PlayerObjs[static_cast<size_t>(index)])
                number->transform().setPosition(
                    m_PlayerObjs[static_cast<size_t>(index)]->transform().position());
            number->transform().setLocalScale({1, 1, 1});
            number->transform().setLocalRotation(Quaternion::identity());
            hud::setText(number, format("{0}", value));
            SetDamageOption(number, false, updown);
        }
    }
    m_HPdirty |= 1 << index;
}

// Only records the request; FlashPlayerChange carries it out. A non-negative idx names a roster
// entry and is refused while a death is being handled.
void mbUIMan::UsePlayerChange(int idx) {
    auto player = party();
    if (idx >= 0 && player && player->DeadBusy()) return;
    const auto request = static_cast<eRequestChange>(idx);
    // A pending DEAD request can be replaced only by another DEAD. With unit 1 pending, a request
    // for unit 2 takes its place; with DEAD pending, the same request is dropped.
    if (m_RequestChange == eRequestChange::NONE || request == eRequestChange::DEAD ||
        m_RequestChange != eRequestChange::DEAD)
        m_RequestChange = request;
}

void mbUIMan::FlashPlayerChange() {
    if (m_RequestChange == eRequestChange::NONE) return;
    const int idx = static_cast<int>(m_RequestChange);
    auto player = party();
    // The request stays pending here, so a unit change held up by a death is tried again on the
    // next call.
    if (idx >= 0 && player && player->DeadBusy()) return;
    // Cleared before the change runs, so a request recorded during it survives, and one that
    // UsePlayerChangeSub turns down is not repeated.
    m_RequestChange = eRequestChange::NONE;
    UsePlayerChangeSub(idx);
}

// Looks up the unit in play, so during a change it has to run before ApplyInfo brings in the next
// one.
void mbUIMan::StopUnitVoice() {
    if (voiceOff()) return;
    auto player = party();
    if (!player) return;
    const int unit = player->currentPlayerUnit();
    for (eVoiceKind kind : {eVoiceKind::Action, eVoiceKind::Damage, eVoiceKind::Bomb, eVoiceKind::Change})
        stopVoiceIfPlaying(unit, kind);
}

// Copies the charge and cool speed from the icon widgets back to the roster, so that the unit
// finds them again when it returns. An icon without a widget leaves the stored values alone.
void mbUIMan::SaveParam() {
    auto player = party();
    if (!player) return;
    const int i = player->PlayIndex();
    if (i < 0 || static_cast<size_t>(i) >= player->m_PlayerInfo.size() ||
        !player->m_PlayerInfo[static_cast<size_t>(i)])
        return;
    cPlayerInformation& r = *player->m_PlayerInfo[static_cast<size_t>(i)];
    if (auto skill = m_Skill1Obj ? m_Skill1Obj->getComponent<mbUISkillIcon>() : Ref<mbUISkillIcon>()) {
        const bool keeps = player->HaveSpecialSpec(GM::eSpecialSpec::ActionSkillSealedInvalid, -1) ||
                           !hud::skillSealed(*player);
        // A seal wipes the stored skill charge unless the unit is exempt from it.
        r.chargeOfSkill1 = keeps ? skill->m_Rate : 0;
        player->m_CoolSpeedOfSkill1[static_cast<size_t>(i)] = skill->m_CoolSpeed;
    }
    if (auto bomb = m_BombObj ? m_BombObj->getComponent<mbUIBombIcon>() : Ref<mbUIBombIcon>()) {
        r.chargeOfBomb = bomb->m_Rate;
        r.coolSpeedOfBomb = bomb->m_CoolSpeed;
    }
}

// Carries out a change. A non-negative idx is a switch to that roster entry; a negative one means
// the current unit died and a successor has to be found. Both paths save the outgoing unit's
// gauges before ApplyInfo installs the next unit.
void mbUIMan::UsePlayerChangeSub(int idx) {
    auto player = party();
    if (!player) return;
    const int current = player->PlayIndex();
    if (idx == current) return;
    StopUnitVoice();
    const auto& roster = player->m_PlayerInfo;
    const int count = static_cast<int>(roster.size());
    // The unit in play has its current HP in the player manager, so the roster value is used only
    // for the others. Indices out of range and empty entries count as dead.
    auto hpOf = [&](int k) -> int64_t {
        if (k < 0 || k >= count || !roster[static_cast<size_t>(k)]) return 0;
        return k == current ? player->HP() : roster[static_cast<size_t>(k)]->hP;
    };
    int next = -1;
    int othersAlive = 0;
    if (idx >= 0) {
        // A chosen switch is refused while a bomb, skill, cut-in, wormhole, revive or earlier
        // switch is running, or if the target is dead. A death skips these checks.
        if (m_BombCutInBusy || m_SkillBusy || m_BombBusy || m_BombMotionBusy || player->WormholeBusy ||
            m_BusyInChangePlayer || m_isReviveAction || idx >= count || hpOf(idx) == 0)
            return;
        next = idx;
    } else {
        // The search begins after the fallen unit and then wraps round to the start. With four
        // units and unit 2 down, the order is 3, 0, 1.
        for (int k = current + 1; k < count && next < 0; ++k)
            if (hpOf(k) > 0) next = k;
        for (int k = 0; k < count && next < 0; ++k)
            if (hpOf(k) > 0) next = k;
        // Counted apart from next because the wrapped search above does not leave out the current
        // index.
        for (int k = 0; k < count; ++k)
            if (k != current && hpOf(k) > 0) ++othersAlive;
    }
    // Has to come before ApplyInfo, because SaveParam writes to the record at the current play
    // index.
    SaveParam();
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (bullets && bullets->m_PlayerObj)
        for (auto& flash : bullets->m_PlayerObj->getComponentsInChildren<mbFlashColor>(true))
            if (flash) flash->m_RedAction = false;
    auto iconAnimator = [this](int slot) -> Ref<Animator> {
        if (slot < 0 || static_cast<size_t>(slot) >= m_PlayerObjs.size() ||
            !m_PlayerObjs[static_cast<size_t>(slot)])
            return {};
        return m_PlayerObjs[static_cast<size_t>(slot)]->getComponent<Animator>();
    };
    auto firstInfo = [bullets]() -> Ref<mbInfo> {
        return bullets && bullets->m_PlayerObj ? bullets->m_PlayerObj->getComponentInChildren<mbInfo>()
                                               : Ref<mbInfo>();
    };

    if (idx >= 0) {
        // Revive invincibility still running on the outgoing unit is read before ApplyInfo and set
        // again afterwards, so switching units neither ends nor extends it. With 1.5 left, the new
        // unit starts with 1.5. Other causes are not carried over.
        float carried = 0;
        if (auto info = firstInfo(); info && info->CauseInvincible() == eCauseInvincible::REVIVE)
            carried = info->InvincibleTime();
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_char_change);
        // Clears the red blend of the outgoing icon; the second call, after ApplyInfo, does the
        // same for the incoming one.
        SetUnitRedRate(0);
        if (auto anim = iconAnimator(current)) {
            anim->setTrigger("Change");
            anim->setFloat("PlayUnit", 0);
        }
        if (auto anim = iconAnimator(next)) anim->setFloat("PlayUnit", static_cast<float>(next + 1));
        player->ApplyInfo(next);
        startRoutine(ChangePlayer());
        if (carried > 0)
            if (auto info = firstInfo()) info->SetInvincible(carried, eCauseInvincible::REVIVE);
        SetUnitRedRate(0);
    } else {
        Sys::cSe::PlayOneShot(Sys::eSeId::UI_BTL_char_change);
        if (auto anim = iconAnimator(current)) {
            // A fallen Nightwalker gets its own animator state and its revive gauge, which
            // SetPlayerIcons had hidden. The flag is set before the Dead trigger.
            if (player->Param() && player->Param()->playerClass == GM::eUnitClass::Nightwalker) {
                anim->setBool("NightWalker", true);
                if (static_cast<size_t>(current) < m_NightWalkerReviveGauges.size())
                    hud::show(m_NightWalkerReviveGauges[static_cast<size_t>(current)], true);
            }
            anim->setTrigger("Dead");
            anim->setFloat("PlayUnit", 0);
        }
        // With nobody left to take over, the work ends here: no unit is applied and DeadBusy is
        // not cleared.
        if (othersAlive == 0 || next < 0) return;
        if (auto anim = hud::animatorOf(next < static_cast<int>(m_PlayerObjs.size())
                                            ? m_PlayerObjs[static_cast<size_t>(next)]
                                            : Ref<GameObject>()))
            anim->setFloat("PlayUnit", static_cast<float>(next + 1));
        startRoutine(DeadLinesAction());
        player->ApplyInfo(next);
        startRoutine(ChangePlayer());
        if (auto info = firstInfo()) {
            // The successor gets a fresh period of revive invincibility, and a bomb barrier of the
            // same length.
            info->SetInvincible(player->CONTINUE_INVINCIBLE_TIME, eCauseInvincible::REVIVE);
            player->BombBarrier(player->CONTINUE_INVINCIBLE_TIME);
        }
        if (mbMapEntry* map = mbMapEntry::Instance()) map->PauseScroll(false);
        // Cleared last, once the successor is in place; from here UsePlayerChange and
        // FlashPlayerChange accept unit requests again.
        player->DeadBusy(false);
    }
    // The unit is looked up after ApplyInfo, so it is the incoming one that speaks.
    if (!voiceOff()) Sys::cVoice::Play(player->currentPlayerUnit(), eVoiceKind::Change);
}

// Holds m_BusyInChangePlayer until the next frame, which makes UsePlayerChangeSub refuse a second
// chosen switch in the meantime. It also gives the player's controller its wait time after a
// change.
Routine mbUIMan::ChangePlayer() {
    if (!voiceOff()) Sys::cVoice::StopAll();
    m_BusyInChangePlayer = true;
    SkillObjClear();
    if (mbBulletMan* bullets = mbBulletMan::Instance(); bullets && bullets->m_PlayerObj)
        if (auto controller = bullets->m_PlayerObj->getComponent<mbPlayerActionBase>())
            controller->m_UnitChangeTime = EtcTable().UNIT_CHANGE_WAIT;
    co_await nextFrame();
    m_BusyInChangePlayer = false;
}

void mbUIMan::AlignIcon() {
    if (!m_IconParentObj) return;
    std::vector<Transform*> icons = m_IconParentObj->transform().children();
    const size_t n = icons.size();
    if (n < 1) return;
    float step = m_IconStepY;
    // Five icons at a step of 200 would span 800, so the step becomes 714 / 4 = 178.5. A single
    // icon spans 0 and cannot get here, which rules out a division by zero.
    if (static_cast<float>(n - 1) * step > kColumnSpan) step = kColumnSqueezed / static_cast<float>(n - 1);
    for (size_t j = 0; j < n; ++j)
        icons[j]->setLocalPosition({m_IconPos.x, m_IconPos.y + step * static_cast<float>(j), 0});
}

}  // namespace Braxo::Play
