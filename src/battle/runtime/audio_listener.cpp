/*
 * Walks the mbAudioListener components it finds and stops at the first active, enabled one.
 */
#include "battle/runtime/audio_listener.h"

namespace Braxo::Play {

bool mbAudioListener::AnyEnabled() {
    for (auto& listener : findComponents(typeOf<mbAudioListener>()))
        if (listener && listener->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace Braxo::Play
