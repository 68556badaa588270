// A stable merge sort for game comparers. Many of them are not strict weak orders (ties that are not
// transitive, one field deciding for some types only); std::sort may then read past the end or
// loop, while a merge sort always ends with a permutation of its input, equal elements in order.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Braxo {

// Sorts by `less(a, b)`, which says whether a goes before b. An element moves ahead of an
// earlier one only when `less(later, earlier)` holds, so ties keep their order.
template <class T, class Less>
void stableSort(std::span<T> items, Less less) {
    const size_t n = items.size();
    if (n < 2) return;
    std::vector<T> buffer(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    std::vector<T> other(n);
    std::vector<T>* from = &buffer;
    std::vector<T>* to = &other;
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            size_t mid = lo + width < n ? lo + width : n;
            size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                if (less(std::as_const((*from)[j]), std::as_const((*from)[i])))
                    (*to)[k++] = std::move((*from)[j++]);
                else
                    (*to)[k++] = std::move((*from)[i++]);
            }
            while (i < mid) (*to)[k++] = std::move((*from)[i++]);
            while (j < hi) (*to)[k++] = std::move((*from)[j++]);
        }
        std::swap(from, to);
    }
    for (size_t k = 0; k < n; ++k) items[k] = std::move((*from)[k]);
}

template <class T, class Less>
void stableSort(std::vector<T>& items, Less less) {
    stableSort(std::span<T>(items), less);
}

// Sorts by a three-way comparer that returns below 0, 0 or above 0, as the game's comparers do.
template <class T, class Compare>
void stableSortBy(std::span<T> items, Compare compare) {
    stableSort(items, [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
}

template <class T, class Compare>
void stableSortBy(std::vector<T>& items, Compare compare) {
    stableSortBy(std::span<T>(items), compare);
}

}  // namespace Braxo
