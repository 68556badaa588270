#include "lantern.h"

namespace Braxo::Testing {

void Lantern::describe(Type<Lantern>& type) {
    type.field("m_Fuse", &Lantern::m_Fuse);
    type.field("m_Brightness", &Lantern::m_Brightness);
    type.link("m_Flame", &Lantern::m_Flame);
    type.link("m_Neighbour", &Lantern::m_Neighbour);
    type.method("Brighten", &Lantern::Brighten);
}

void Lantern::onStart() {
    startRoutine(Burn());
}

Routine Lantern::Burn() {
    m_Flame->setActive(true);  // a lantern without a flame stops here, and only this routine ends
    co_await seconds(m_Fuse);  // stands still while game time does
    m_BurntOut = true;
    destroy(object());
}

}  // namespace Braxo::Testing
