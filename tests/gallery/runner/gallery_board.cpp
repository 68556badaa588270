/*
 * Places the gallery's figures at start, shows one of three views, and turns what the controls do
 * into lines of text. The handlers are registered by name in describe, and ShowView alone changes
 * m_View and the objects that depend on it. Each frame onUpdate watches the list for its end and,
 * in the battle, counts the particles. The handlers and the list's watch report through say, so
 * m_Said holds just the latest message.
 */
#include "gallery_board.h"

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace Braxo::Testing {

namespace {
// The battle is full once this many particles fly.
constexpr int kFullBattle = 2500;
}  // namespace

// The strings are the names the members are registered under, so data that uses a name must change
// along with it. m_View, m_AtEnd and m_SeenTop are not registered and start from their defaults.
void GalleryBoard::describe(Type<GalleryBoard>& type) {
    type.link("m_Window", &GalleryBoard::m_Window);
    type.link("m_Dim", &GalleryBoard::m_Dim);
    type.link("m_Back", &GalleryBoard::m_Back);
    type.link("m_Units", &GalleryBoard::m_Units);
    type.link("m_Items", &GalleryBoard::m_Items);
    type.link("m_StageCamera", &GalleryBoard::m_StageCamera);
    type.link("m_BattleCamera", &GalleryBoard::m_BattleCamera);
    type.link("m_Battle", &GalleryBoard::m_Battle);
    type.link("m_Spots", &GalleryBoard::m_Spots);
    type.link("m_Count", &GalleryBoard::m_Count);
    type.link("m_Said", &GalleryBoard::m_Said);
    type.link("m_Element", &GalleryBoard::m_Element);
    type.link("m_List", &GalleryBoard::m_List);
    type.field("m_Figures", &GalleryBoard::m_Figures);
    type.link("m_BattleSpots", &GalleryBoard::m_BattleSpots);
    type.field("m_BattleFigures", &GalleryBoard::m_BattleFigures);
    type.method("ShowView", &GalleryBoard::ShowView);
    type.method("OnUnitsTab", &GalleryBoard::OnUnitsTab);
    type.method("OnItemsTab", &GalleryBoard::OnItemsTab);
    type.method("OnSound", &GalleryBoard::OnSound);
    type.method("OnVolume", &GalleryBoard::OnVolume);
    type.method("OnName", &GalleryBoard::OnName);
    type.method("OnElement", &GalleryBoard::OnElement);
}

namespace {
// Each figure on the spot of the same place among the spots' children.
void place(const std::vector<Ref<GameObject>>& figures, Transform& spots) {
    // Stops at the shorter of the two lists. A null entry leaves its spot empty without shifting
    // the figures after it. Copies are parented to their own spot, so the child count being looped
    // over does not grow.
    for (size_t i = 0; i < figures.size() && i < spots.childCount(); ++i) {
        const GameObject* figure = figures[i].get();
        if (!figure) continue;
        Transform* spot = &spots.child(i);
        instantiate(*figure, spot->position(), spot->rotation(), spot);
    }
}
}  // namespace

void GalleryBoard::onStart() {
    place(m_Figures, m_Spots->transform());
    place(m_BattleFigures, m_BattleSpots->transform());
    // Brings the objects' active flags in line with m_View, however the scene had them set.
    ShowView(0);
}

// One of the two cameras is active for any value. The number is not range-checked: one other than
// 0 or 2 shows the stage with the back button.
void GalleryBoard::ShowView(int view) {
    m_View = view;
    m_Window->setActive(view == 0);
    m_Dim->setActive(view == 0);
    m_Back->setActive(view != 0);
    m_Count->setActive(view == 2);
    m_StageCamera->setActive(view != 2);
    m_BattleCamera->setActive(view == 2);
    m_Battle->setActive(view == 2);
}

void GalleryBoard::onUpdate() {
    if (ScrollRect* list = m_List.get(); list && list->isActiveAndEnabled()) {
        // The list starts at its top once it is laid out; only a list seen there reaches its end.
        const float y = list->normalizedPosition().y;
        // m_SeenTop is never cleared. Positions 0, 1, 0.5, 0.01 announce the end just once, at
        // 0.01; scrolling up to 0.3 and down again announces it once more.
        if (y > 0.9f) m_SeenTop = true;
        const bool atEnd = m_SeenTop && y < 0.02f;
        if (atEnd && !m_AtEnd) say("The end of the list");
        m_AtEnd = atEnd;
    }
    if (m_View != 2) return;
    int flying = 0;
    for (const Ref<ParticleSystem>& system : m_Battle->getComponentsInChildren<ParticleSystem>())
        flying += system->particleCount();
    // From the threshold on the label stays fixed while the count varies, so a script can wait for
    // an exact text: 2499 gives "2499 bullets", 2731 gives "2,500 bullets".
    if (Text* count = m_Count->getComponentInChildren<Text>().get())
        count->setText(flying >= kFullBattle ? "2,500 bullets" : std::to_string(flying) + " bullets");
}

void GalleryBoard::say(const std::string& text) {
    m_Said->setText(text);
}

void GalleryBoard::OnUnitsTab(bool on) {
    // A tab being switched off is ignored, since the one switched on sets both panels itself; the
    // order of the two events then does not matter.
    if (!on) return;
    m_Units->setActive(true);
    m_Items->setActive(false);
    say("Your heroes");
}

void GalleryBoard::OnItemsTab(bool on) {
    if (!on) return;
    m_Units->setActive(false);
    m_Items->setActive(true);
    say("Your items");
}

void GalleryBoard::OnSound(bool on) {
    say(on ? "Sound on" : "Sound off");
}

void GalleryBoard::OnVolume(float value) {
    // Rounds instead of cutting off: 0.499 reads as 50, not 49.
    say("Volume " + std::to_string(int(std::lround(value * 100))));
}

void GalleryBoard::OnName(std::string name) {
    say(name.empty() ? "Welcome back!" : "Welcome, " + name + "!");
}

void GalleryBoard::OnElement(int index) {
    const auto& options = m_Element->options();
    // An index outside the options, such as -1, leaves the last message standing.
    if (index >= 0 && size_t(index) < options.size()) say("Element: " + options[size_t(index)].text);
}

// Has to run before the scene that holds a board is loaded, so that the class can be found by
// name.
void registerGalleryTypes() {
    registerType<GalleryBoard>();
}

}  // namespace Braxo::Testing
