/*
 * Logs the exception now being handled, prefixed with where it happened and which object was
 * involved.
 */
#include "engine/reflect/type.h"
#include "engine/scene/core.h"

namespace Braxo::detail {

void reportException(std::string_view where, const Object* who) {
    std::string place(where);
    if (who) {
        place += " of ";
        place += who->type().name();
        if (auto* c = dynamic_cast<const Component*>(who)) {
            if (auto host = c->object()) place += " on '" + host->name() + "'";
        } else if (!who->name().empty()) {
            place += " '" + who->name() + "'";
        }
    }
    // The bare throw rethrows the current exception to sort it by type, so call this only while
    // handling one; otherwise it ends in std::terminate.
    try {
        throw;
    } catch (const EmptyHandle& e) {
        logError(place + ": " + e.what());
    } catch (const std::exception& e) {
        logError(place + ": " + e.what());
    } catch (...) {
        logError(place + ": an exception of unknown type");
    }
}

}  // namespace Braxo::detail
