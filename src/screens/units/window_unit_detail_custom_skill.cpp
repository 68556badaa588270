// The growth window's custom-skill page: one button a slot of the unit, showing the skill it holds,
// an empty slot, or a slot still to open with a slot sprite, which opens the slot window.
#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/common_dialog.h"
#include "framework/window_controller.h"
#include "screens/units/skill_util.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/window_slot_compose.h"
#include "screens/units/window_unit_detail.h"
#include "server/network_listener_manager.h"
#include "server/records/growth_records.h"
#include "server/records/sprite_records.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

namespace {

// The button's title (its text named with "Title"), description (its other text) and icon (its
// image named with "Icon").
struct SlotButtonParts {
    // The pointers do not own the components and are valid only while the button's object lives.
    // Each stays null when the button has no matching child, so users have to test them.
    Text* title = nullptr;
    Text* text = nullptr;
    Picture* icon = nullptr;
};

// The search treats duplicates differently: the last text with "Title" in its name wins, while the
// first other text and the first icon are kept. Texts named "Title", "Body" and "Note" give title
// = "Title" and text = "Body", and "Note" is left alone.
SlotButtonParts buttonParts(GameObject& button) {
    SlotButtonParts parts;
    for (auto& text : button.getComponentsInChildren<Text>(true)) {
        if (text->gameObject().name().find("Title") != std::string::npos)
            parts.title = text.get();
        else if (!parts.text)
            parts.text = text.get();
    }
    for (auto& image : button.getComponentsInChildren<Picture>(true))
        if (image->gameObject().name().find("Icon") != std::string::npos) {
            parts.icon = image.get();
            break;
        }
    return parts;
}

}  // namespace

// Opens the custom-skill page once both the slot data and the model's load have settled, with the
// loading display covering the wait. The window is followed through a Ref because it may be
// destroyed between two frames.
Routine mbWindow_UnitDetail::WaitCustomSkillInfo(int i) {
    Ref<mbWindow_UnitDetail> self(this);
    auto* w = mbWindowController::instance();
    if (w) w->OpenLoading(&gameObject(), {});
    // The slots were asked for when the unit was shown; only a request that failed is sent again.
    if (!m_SlotInfo && m_SlotInfoFailed && m_Unit) {
        // The flag has to be cleared before the new request; otherwise the loop below would take
        // the old failure for the new one and leave at once.
        m_SlotInfoFailed = false;
        Network::cNetworkListenerManager::getSlotSpriteComposeInfo(this, m_Unit->unit_id);
    }
    while (self && !self->m_SlotInfo) {
        // The slot request failed: the page is not shown and the window is usable again.
        if (self->m_SlotInfoFailed) {
            // The controller is fetched again after the wait instead of reusing the pointer taken
            // before it.
            if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
            co_return;
        }
        co_await nextFrame();
    }
    // The model's load has ended, with or without a model.
    while (self && !self->m_ModelLoadEnded) co_await nextFrame();
    // The code below uses the window's members directly, so it may run only if the window has
    // survived the waits.
    if (!self) co_return;
    if (auto* windows = mbWindowController::instance()) windows->CloseLoading();
    // The model steps aside while the slots are shown.
    SetInfo(i);
    // The model is looked up under its parent only when it is not held yet. It may still be
    // missing if the load gave none, hence the test before it is hidden.
    if (!m_3DChara) m_3DChara = cUnitModelLoader::Find(m_3DCharaParent.get());
    if (auto* model = m_3DChara.get()) model->setActive(false);
    SetCustomSkillButtons();
}

// Sets every button from the unit and the slot data. It can be called again at any time, as
// UpdateUnit does after a change, because each visible button is assigned its state anew.
void mbWindow_UnitDetail::SetCustomSkillButtons() {
    if (!m_Unit) return;
    const Network::cUnitData& unit = *m_Unit;
    // Counts the slot sprites that fit this unit's rarity. Without slot data it stays 0, so every
    // slot still to open is shown as not available.
    int64_t count = 0;
    // The rarity is used as a bit position. Keeping it within 0 to 30 keeps the shift inside a
    // positive 32-bit int. Rarity 3 gives the mask 8, which matches a target flag of 12 (8 + 4)
    // but not one of 4.
    const int rarity = unit.getRarity();
    if (m_SlotInfo && rarity >= 0 && rarity < 31)
        for (const auto& sprite : m_SlotInfo->sprite_list)
            if (sprite.has_count > 0 && (sprite.target_rarity_flag & (1 << rarity)) != 0)
                count += sprite.has_count;
    for (size_t i = 0; i < m_CustomSkillButtons.size(); ++i) {
        Button* button = m_CustomSkillButtons[i].get();
        if (!button) continue;
        // With five buttons and a maximum of 3, buttons 0 to 2 are shown and 3 and 4 are hidden.
        const bool shown = static_cast<int>(i) < unit.max_custom_skill;
        button->gameObject().setActive(shown);
        if (!shown) continue;
        const SlotButtonParts parts = buttonParts(button->gameObject());
        auto put = [](Text* text, const std::string& value) {
            if (text) text->setText(value);
        };
        // The length of custom_skills separates open slots from closed ones, and type None marks
        // an open slot that is empty. With a maximum of 4, the list {skill, None} and one usable
        // sprite, button 0 shows its skill, 1 is empty, 2 can be opened and 3 cannot.
        if (i < unit.custom_skills.size() && unit.custom_skills[i].type != GM::eCustomSkillType::None) {
            const auto& skill = unit.custom_skills[i];
            if (parts.icon) {
                parts.icon->gameObject().setActive(true);
                parts.icon->setMaterial(Common::cCustomSkillIcon::GetMaterial(static_cast<int>(skill.grade)));
                parts.icon->setSprite(Common::cCustomSkillIcon::GetSprite(static_cast<int>(skill.grade)));
            }
            put(parts.title, GM::cLocalize::GetCustomSkillTypeName(skill.type));
            // The value is passed both as it is and times 100, so a description can use either a
            // plain number or a percentage: 0.05 supplies 0.05 and 5.
            put(parts.text, format(GM::cLocalize::GetCustomSkillTypeDescription(static_cast<int>(skill.type)),
                                   skill.value, skill.value * 100));
            button->setInteractable(false);
        } else if (i < unit.custom_skills.size()) {
            if (parts.icon) parts.icon->gameObject().setActive(false);
            put(parts.title, GM::cLocalize::Get("CustomSkill_StateNone"));
            put(parts.text, "");
            // An empty open slot stays clickable; OnClick_CustomSkillSlot answers it with a dialog
            // instead of the slot window.
            button->setInteractable(true);
        } else {
            if (parts.icon) {
                parts.icon->gameObject().setActive(true);
                parts.icon->setMaterial(Common::cUIAtlas::GetMaterial("Info125"));
                parts.icon->setSprite(Common::cUIAtlas::GetSprite("Info125"));
            }
            if (count < 1) {
                put(parts.title, GM::cLocalize::Get("CustomSkill_StateSlotNotCompose"));
                put(parts.text, GM::cLocalize::Get("CustomSkill_StateSlotNotCompose2"));
                button->setInteractable(false);
            } else {
                put(parts.title, GM::cLocalize::Get("CustomSkill_StateSlotCompose"));
                put(parts.text, "");
                button->setInteractable(true);
                // Each closed slot offered uses up one sprite of the count. With 2 sprites and 3
                // closed slots, the first two can be pressed and the third cannot.
                --count;
            }
        }
    }
}

// The number is the slot's index, matching the order of m_CustomSkillButtons. An index inside
// custom_skills is an already open slot and leads to a message; one past its end leads to the slot
// window.
void mbWindow_UnitDetail::OnClick_CustomSkillSlot(int num) {
    if (!m_Unit || num < 0) return;
    auto* w = mbWindowController::instance();
    if (!w) return;
    if (num < static_cast<int>(m_Unit->custom_skills.size())) {
        ++m_StackCount;
        m_IsOpenCommon = true;
        OpenWindow("Common", w->windowObj());
        // OpenWindow is given the current window object, and the controller's object is read again
        // afterwards to reach the window just opened.
        Ref<GameObject> shown = w->windowObj();
        auto dialog = shown ? shown->getComponent<mbWindow_CommonDialog>() : nullptr;
        if (!dialog) return;
        dialog->setText("", GM::cLocalize::Get("UnitDetail_CustomSkillStateNoneError"));
        // The tap function may run after this window is gone, so it captures references it can
        // test instead of the bare this pointer.
        Ref<mbWindow_UnitDetail> self(this);
        Ref<GameObject> dialogObj = shown;
        dialog->setTapFunction(
            [self, dialogObj] {
                auto* window = self.get();
                if (!window) return;
                // Closing undoes the opening steps: the stack count goes down, the dialog is
                // destroyed, the controller is pointed back at the window behind, and the flag for
                // the open dialog is cleared.
                --window->m_StackCount;
                if (dialogObj) destroy(dialogObj);
                if (auto* windows = mbWindowController::instance())
                    windows->setWindowObj(windows->GetBackWin());
                window->m_IsOpenCommon = false;
            },
            GM::cLocalize::Get("Other_Common_Close"), false);
        return;
    }
    OpenWindow(mbWindow_SlotCompose::WINDOW_NAME, w->windowObj());
    Ref<GameObject> opened = w->windowObj();
    // The slot window receives the same shared unit and slot data that this page draws from.
    if (auto slot = opened ? opened->getComponent<mbWindow_SlotCompose>() : nullptr)
        slot->SetSlotCompose(m_Unit, m_SlotInfo);
}

// The two arguments treat null differently: a null unit keeps the current one, while a null
// slotInfo replaces the held data and so clears it.
void mbWindow_UnitDetail::UpdateUnit(std::shared_ptr<Network::cUnitData> unit,
                                     std::shared_ptr<Network::cSlotSpriteComposeInfo> slotInfo) {
    if (unit) m_Unit = std::move(unit);
    UI::cSkillUtil::setUnit(m_Unit);
    // The slot data has to be replaced before the buttons are set, because SetCustomSkillButtons
    // counts the usable sprites from it.
    m_SlotInfo = std::move(slotInfo);
    SetCustomSkillButtons();
    // The slot sprite just used may have been the last time-limited one.
    refreshSlotSign();
}

void mbWindow_UnitDetail::ForgetSlotInfo(std::shared_ptr<Network::cUnitData> unit) {
    UpdateUnit(std::move(unit), nullptr);
    // WaitCustomSkillInfo sends a new request only when the data is absent and this flag is set.
    // UpdateUnit has just cleared the data, so setting the flag makes the next opening of the page
    // ask again instead of waiting for an answer that was never requested.
    m_SlotInfoFailed = true;
    SetEquipSlots();
}

}  // namespace Braxo::View
