/*
 * Ties a component to its host and works out whether it is in effect; a real change of the enabled
 * flag is passed on to detail::refresh.
 */
#include "engine/scene/component.h"

#include "engine/scene/core.h"

namespace Braxo {

Component::Component() = default;

Component::~Component() = default;

GameObject& Component::gameObject() const {
    GameObject* host = m_Host.get();
    if (!host) detail::throwEmptyHandle("Braxo.GameObject");
    return *host;
}

void Component::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    detail::refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    // A component whose destruction has begun already counts as inactive.
    if (!m_Enabled || m_Destroying || isDestroyed()) return false;
    GameObject* host = m_Host.get();
    return host && host->activeInHierarchy();
}

}  // namespace Braxo
