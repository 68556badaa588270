// What an account holds in a local server's state file, table by table, as sorted lines of quoted
// values, for the kill tests to compare the state found after a kill with the states before and
// after the action.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store.h"

namespace Braxo::Testing {

using Snapshot = std::map<std::string, std::vector<std::string>>;
// The tables a snapshot takes, each with the columns it leaves out.
using SnapshotTables = std::map<std::string, std::vector<std::string>>;

// The tables are read in one read transaction: a server still running may commit between two of
// them, and a snapshot must be of one moment. `more` adds what a test reads otherwise, in the same
// transaction.
inline Snapshot snapshotTablesOf(Local::Store& store, const SnapshotTables& tables,
                                 const std::function<void(Snapshot&)>& more = {}) {
    Snapshot snapshot;
    store.exec("BEGIN");
    for (const auto& [table, leftOut] : tables) {
        std::string columns;
        Local::Statement names = store.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        names.bind({table});
        while (names.step()) {
            std::string name = names.text(0);
            if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) continue;
            columns += (columns.empty() ? "quote(" : " || ',' || quote(") + name + ")";
        }
        if (columns.empty()) continue;
        Local::Statement rows = store.prepare("SELECT " + columns + " FROM " + table + " ORDER BY 1");
        auto& lines = snapshot[table];
        while (rows.step()) lines.push_back(rows.text(0));
    }
    if (more) more(snapshot);
    store.exec("COMMIT");
    return snapshot;
}

}  // namespace Braxo::Testing
