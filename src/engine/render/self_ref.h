// A handle to an engine object from inside it; none once nothing owns it any more (as while the
// engine tears down). Engine-internal.
#pragma once

#include "engine/reflect/object.h"

namespace Braxo::detail {

template <class T>
Ref<T> selfRef(T& self) {
    return Ref<T>(std::static_pointer_cast<T>(self.weak_from_this().lock()));
}

}  // namespace Braxo::detail
