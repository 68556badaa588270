#include "app/upcalls.h"

#include "framework/screens_for_network.h"

namespace Braxo {

void nameUpcalls() {
    View::nameShownOnForUnitCopies();
}

}  // namespace Braxo
