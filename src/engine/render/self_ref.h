// A handle to an engine object from inside it. Engine-internal.
#pragma once

#include "engine/reflect/object.h"

namespace Braxo::detail {

template <class T>
Ref<T> selfRef(T& self) {
    return Ref<T>(std::static_pointer_cast<T>(self.shared_from_this()));
}

}  // namespace Braxo::detail
