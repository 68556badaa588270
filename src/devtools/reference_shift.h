// The one rule by which the editors keep an index into a list pointing at the same element after
// `count` elements were inserted at `first` or deleted from it on.
#pragma once

namespace Braxo::Tool {

struct cReferenceShift {
    bool insert = true;
    int first = 0;
    int count = 1;
    int deletedBecomes = -1;        // what a reference to a deleted element turns into
    bool moveFirstOnInsert = true;  // whether a reference equal to `first` moves on an insert

    int apply(int r) const {
        if (r < first) return r;
        if (insert) return r == first && !moveFirstOnInsert ? r : r + count;
        if (r < first + count) return deletedBecomes;
        return r - count;
    }
    // The shift as a signed count, as the update types give it (Delete 0, Insert 1).
    static int signedCount(int updateType, int count) { return count * (2 * updateType - 1); }
};

}  // namespace Braxo::Tool
