/*
 * Chooses a stage's stamina value by its result rank and turns a drop record into an item with a
 * count the caller supplies.
 */
#include "server/records/stage_records.h"

namespace Braxo::Network {

int32_t cStageSimpleInfo::Stamina() const {
    switch (result_rank) {
        case GM::eResultRank::S:
        case GM::eResultRank::A:
        case GM::eResultRank::B:
        case GM::eResultRank::C:
            return stamina_cleared;
        // A rank of None lands here too, so an unranked stage uses stamina.
        default:
            return stamina;
    }
}

cItemInfo cStageDropInfo::convert(int32_t count) const {
    cItemInfo item;
    item.item_id = item_id;
    item.item_category = item_category;
    item.item_count = count;
    return item;
}

}  // namespace Braxo::Network
