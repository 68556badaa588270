// A list of goods as the server's tables write it: "category:id:count" entries separated by spaces.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tables.h"

namespace Braxo::Local {

struct Goods {
    int64_t category = 0;
    int64_t id = 0;
    int64_t count = 0;
};

// Throws TableError, naming `table`, for an entry of another form or a count below one.
inline std::vector<Goods> goodsOf(const std::string& list, const std::string& table) {
    std::vector<Goods> goods;
    std::istringstream entries(list);
    std::string entry;
    while (entries >> entry) {
        Goods g;
        char colon1 = 0, colon2 = 0;
        std::istringstream fields(entry);
        if (!(fields >> g.category >> colon1 >> g.id >> colon2 >> g.count) || colon1 != ':' ||
            colon2 != ':' || g.count < 1)
            throw TableError(table + ": the item entry '" + entry + "' is not category:id:count");
        goods.push_back(g);
    }
    return goods;
}

}  // namespace Braxo::Local
