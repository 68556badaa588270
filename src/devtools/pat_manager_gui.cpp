// The attack-pattern tool's overlay: the back button, then the screen of the current mode.
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "content/localize.h"
#include "devtools/pat_manager.h"
#include "engine/scene/game_object.h"

namespace Braxo::Tool::PAT {

namespace {

// Marks the chosen entry in a list. kWhite is the colour of the other entries and also the one
// each tinted screen sets back afterwards, so that a tint doesn't run on into later widgets.
const Color kYellow{1, 0.92f, 0.016f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPanel{0.07f, 0.05f, 0.16f, 0.82f};

// The tool's words in the language of the screen.
std::string devText(std::string_view key) {
    return GM::cLocalize::Get(key);
}

// Takes whole numbers, so the divisions in the callers' arguments are integer divisions and drop
// the remainder before the conversion: a width of 1000 gives w / 3 = 333.
Rect rectOf(int x, int y, int w, int h) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

// Buttons side by side across a row.
bool rowButton(Rect row, int index, int count, std::string_view label) {
    // The gaps are taken off before the row is shared out, so the last button ends at the row's
    // right edge. For a row 200 wide with two buttons, each is (200 - 4) / 2 = 98 wide and the
    // second starts 102 in. The count must not be 0.
    const float gap = 4;
    const float width = (row.width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    return OverlayGui::button({row.x + (width + gap) * static_cast<float>(index), row.y, width, row.height},
                              label);
}

}  // namespace

// The back button comes before the switch on purpose: a press changes m_Mode at once, and the same
// pass then draws the screen of the mode gone back to.
void mbPATManager::onOverlayGui() {
    const int w = m_Width, h = m_Height;
    OverlayGui::beginArea(rectOf(w - w / 3, h / 12, w / 3, 100));
    if (OverlayGui::button(devText("DevTools_Back"))) OperationReturn();
    OverlayGui::endArea();
    switch (m_Mode) {
        case eMode::None:
            break;
        case eMode::Select:
            Select();
            break;
        case eMode::SetPreview:
            SetPreview();
            break;
        case eMode::Play:
            DrawPlay();
            break;
        case eMode::Test:
            OnGuiTestBullet();
            break;
    }
}

// Goes back by exchanging the current and the remembered mode, so there is one step of memory and
// no stack. From Select with SetPreview remembered, a press leads to SetPreview with Select
// remembered, and a second press leads to Select again. The Return request tells a running
// ModePlay or ModeTest routine to end.
void mbPATManager::OperationReturn() {
    m_Button = eButton::Return;
    std::swap(m_Mode, m_FrontMode);
    // m_Mode is already Play here, so ModePlay skips its own mode change and leaves the remembered
    // mode as the swap set it.
    if (m_Mode == eMode::Play) startRoutine(ModePlay());
    // Back into the pattern test its routine starts again too, or its fire button would be dead.
    if (m_Mode == eMode::Test) startRoutine(ModeTest());
    // The unit list and the pattern list share m_SelectedIndex. Clearing it keeps a choice made in
    // one from being highlighted, or fired, in the other.
    if (m_Mode == eMode::SetPreview) m_SelectedIndex = -1;
}

// A press is only noted in m_Button; the routine of the current mode acts on it when it next runs.
// The field holds a single request, so a later press replaces one not yet handled. Passing
// eButton::None leaves a button visible but without effect.
void mbPATManager::TopBarButtons(std::string_view first, eButton firstButton, std::string_view second,
                                 eButton secondButton) {
    const int w = m_Width, h = m_Height;
    const Rect bar = rectOf(0, h / 12, (w / 3) * 2 - 2, 100);
    const Rect row{bar.x, bar.y, bar.width, OverlayGui::kRowHeight};
    if (rowButton(row, 0, 2, first) && firstButton != eButton::None) m_Button = firstButton;
    if (rowButton(row, 1, 2, second) && secondButton != eButton::None) m_Button = secondButton;
}

// Shows the name of the type being chosen, and for Character the unit list as well. The first area
// and scroll view are closed before SetCharacter opens its own. Both views, like those of the
// other screens, read and write the same scroll position.
void mbPATManager::Select() {
    const int w = m_Width, h = m_Height;
    OverlayGui::beginArea(rectOf(0, h / 8, w, h - h / 4));
    m_BulletGuiScrollPos = OverlayGui::beginScrollView(m_BulletGuiScrollPos);
    OverlayGui::label(enumName(m_SelectType));
    OverlayGui::endScrollView();
    OverlayGui::endArea();
    if (m_SelectType == eSelectType::Character) SetCharacter();
}

void mbPATManager::SetCharacter() {
    const int w = m_Width, h = m_Height;
    OverlayGui::beginArea(rectOf(w / 4, h / 8, w * 3 / 4, h - h / 4));
    m_BulletGuiScrollPos = OverlayGui::beginScrollView(m_BulletGuiScrollPos);
    if (m_Pman) {
        // An empty roster slot still gets a button, with a blank label, so the button's number
        // stays equal to the slot's index.
        for (size_t i = 0; i < m_Pman->m_PlayerInfo.size(); ++i) {
            const auto& slot = m_Pman->m_PlayerInfo[i];
            OverlayGui::setContentColor(static_cast<int>(i) == m_SelectedIndex ? kYellow : kWhite);
            if (OverlayGui::button(slot ? enumName(slot->playerClass) : std::string())) {
                // ChangePlayer gets no argument, so the new slot has to be in m_PlayIndex before
                // the call.
                m_Pman->m_PlayIndex = static_cast<int>(i);
                m_Pman->ChangePlayer();
                m_SelectedIndex = static_cast<int>(i);
            }
        }
    }
    OverlayGui::setContentColor(kWhite);
    OverlayGui::endScrollView();
    OverlayGui::endArea();
}

void mbPATManager::SetPreview() {
    const int w = m_Width, h = m_Height;
    OverlayGui::beginArea(rectOf(w / 4, h / 8, w * 3 / 4, h - h / 4));
    m_BulletGuiScrollPos = OverlayGui::beginScrollView(m_BulletGuiScrollPos);
    // Walks the enum by number, so the values from Character to EquipmentItem5Level must stay
    // consecutive. A type inserted between them gets its row here without further change.
    for (int t = static_cast<int>(eSelectType::Character);
         t <= static_cast<int>(eSelectType::EquipmentItem5Level); ++t) {
        const auto type = static_cast<eSelectType>(t);
        OverlayGui::label(enumName(type));
        const Rect row = OverlayGui::nextRow();
        OverlayGui::label({row.x, row.y, row.width * 0.65f, row.height}, GetSelectTypeStr(type));
        // The label takes 65% of the row and the button the rest, less a gap of 4. In a row 400
        // wide the label is 260, and the button runs from 264 to 400.
        if (OverlayGui::button({row.x + row.width * 0.65f + 4, row.y, row.width * 0.35f - 4, row.height},
                               "SELECT")) {
            // The current mode must be saved before it is overwritten, because the back button
            // returns to the saved one. The rest of this list is still drawn in this pass; the
            // Select screen follows in the next.
            m_FrontMode = m_Mode;
            m_Mode = eMode::Select;
            m_SelectType = type;
        }
    }
    OverlayGui::endScrollView();
    OverlayGui::endArea();
    const int barW = (w / 3) * 2 - 2;
    const Rect row = rectOf(0, h / 12, barW, static_cast<int>(OverlayGui::kRowHeight));
    // The mode is not changed here: ModeTest and ModePlay do that themselves and remember this
    // screen as the one to go back to.
    if (rowButton(row, 0, 2, devText("DevTools_TestFire"))) startRoutine(ModeTest());
    if (rowButton(row, 1, 2, devText("DevTools_Decide"))) startRoutine(ModePlay());
}

void mbPATManager::DrawPlay() {
    const int w = m_Width, h = m_Height;
    OverlayGui::beginArea(rectOf(0, h / 12 + 20, w, h));
    // The area starts under the top bar: its first row lies below the bar's buttons. The meters
    // stand on a dark panel, so that the element colours read over the field.
    const Rect skipped = OverlayGui::nextRow();
    // The 6 counts the rows that follow: the title, the two buttons, and a heading and a value row
    // each for total damage and DPS. It has to change when a row is added or removed. The box is
    // drawn first so that the rows lie on top of it.
    OverlayGui::box({0, skipped.yMax(), static_cast<float>(w), 6 * (OverlayGui::kRowHeight + 4) + 4}, kPanel);
    OverlayGui::label(devText("DevTools_AttackPreview"));
    Rect row = OverlayGui::nextRow();
    if (rowButton(row, 0, 2, devText("DevTools_Reset"))) m_Button = eButton::Reset;
    // The first target stands for all of them, since SetPossibleEnemyObj switches them together.
    const bool shown = m_EnemyObj[0] && m_EnemyObj[0]->activeSelf();
    if (rowButton(row, 1, 2, shown ? "BOX ON" : "BOX OFF")) m_Button = eButton::Box;
    OverlayGui::label(devText("DevTools_TotalDamage"));
    row = OverlayGui::nextRow();
    const float third = row.width / ENEMY_OBJECT_NUM;
    for (int i = 0; i < ENEMY_OBJECT_NUM; ++i) {
        // Target i is fought with the colour of party slot i, the same one InitEnemyObj gives its
        // cube, so a number can be matched to its target.
        OverlayGui::setContentColor(SlotColor(i));
        OverlayGui::label({row.x + third * static_cast<float>(i), row.y, third, row.height},
                          std::to_string(m_TotalDamage[static_cast<size_t>(i)]));
    }
    OverlayGui::setContentColor(kWhite);
    OverlayGui::label("DPS");
    row = OverlayGui::nextRow();
    for (int i = 0; i < ENEMY_OBJECT_NUM; ++i) {
        OverlayGui::setContentColor(SlotColor(i));
        OverlayGui::label({row.x + third * static_cast<float>(i), row.y, third, row.height},
                          std::to_string(m_DPS[static_cast<size_t>(i)]));
    }
    OverlayGui::setContentColor(kWhite);
    OverlayGui::endArea();
    // While m_IsTapStopBullet is true no repeated fire is wanted, so the first button offers to
    // start it; otherwise it offers to stop it.
    TopBarButtons(m_IsTapStopBullet ? devText("DevTools_TestContinuous") : devText("DevTools_Stop"),
                  eButton::LaunchBulletPattern, devText("DevTools_TestSingle"),
                  eButton::LaunchAttackPatternOne);
}

void mbPATManager::OnGuiTestBullet() {
    const int w = m_Width, h = m_Height;
    if (m_IsDispGui && m_BulletPatternEditor) {
        // The names are built when the list is first shown. If the list is still empty afterwards,
        // the update is tried again on the next pass.
        if (m_BulletPatternEditor->m_BulletPatternStr.empty()) {
            if (m_BulletBaseEditor) m_BulletBaseEditor->UpdateBulletBaseNames();
            m_BulletPatternEditor->UpdateBulletPatternStr();
        }
        OverlayGui::beginArea(rectOf(w / 4, h / 8, w * 3 / 4, h - h / 4));
        m_BulletGuiScrollPos = OverlayGui::beginScrollView(m_BulletGuiScrollPos);
        const auto labels = m_BulletPatternEditor->m_BulletPatternStr;
        for (size_t i = 0; i < labels.size(); ++i) {
            OverlayGui::setContentColor(static_cast<int>(i) == m_SelectedIndex ? kYellow : kWhite);
            if (OverlayGui::button(labels[i])) {
                // A running repeat holds on to the pattern it was started with, so a new choice
                // stops it. The next press of the fire button starts the chosen one.
                m_IsTapStopBullet = true;
                m_SelectedIndex = static_cast<int>(i);
            }
        }
        OverlayGui::setContentColor(kWhite);
        OverlayGui::endScrollView();
        OverlayGui::endArea();
    }
    const Rect row = rectOf(0, h / 12, (w / 3) * 2 - 2, static_cast<int>(OverlayGui::kRowHeight));
    if (rowButton(row, 0, 2, m_IsTapStopBullet ? devText("DevTools_Fire") : devText("DevTools_Stop")))
        m_Button = eButton::LaunchBulletPattern;
    // The bar is drawn even when the list is hidden, or there would be no button to bring the list
    // back. The change shows from the next pass, as the list's turn in this one is over.
    if (rowButton(row, 1, 2, m_IsDispGui ? devText("DevTools_HideUi") : devText("DevTools_ShowUi")))
        m_IsDispGui = !m_IsDispGui;
}

// Element values count from 1 and the colour table from 0: element 3 takes colour 2. An element of
// value 0, one beyond the table, or a missing party gives white.
Color mbPATManager::SlotColor(int slot) const {
    if (!m_Pman) return kWhite;
    const int element = static_cast<int>(m_Pman->GetElement(slot)) - 1;
    if (element < 0 || element >= static_cast<int>(m_AttributeColor.m_Colors.size())) return kWhite;
    return m_AttributeColor.m_Colors[static_cast<size_t>(element)];
}

}  // namespace Braxo::Tool::PAT
