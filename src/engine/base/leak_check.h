// Libraries that we do not own (the GL driver, the font configuration behind SVG text) keep a few
// allocations for the life of the process, and the leak check of a sanitized build would blame them
// on us. Allocations made while one of these lives are left out of that check; in other builds it
// does nothing.
#pragma once

namespace Braxo {

class UntrackedAllocations {
  public:
    UntrackedAllocations();
    ~UntrackedAllocations();
    UntrackedAllocations(const UntrackedAllocations&) = delete;
    UntrackedAllocations& operator=(const UntrackedAllocations&) = delete;
};

}  // namespace Braxo
