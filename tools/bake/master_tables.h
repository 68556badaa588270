// Master data from tables: a `kind: master` document names the data-asset class, its path and
// bundle, and a table for each record array (or single record); each row becomes one record.
//
//   kind: master
//   class: Braxo.GM.soStageData
//   path: Assets/ABResources/GameMaster/StageData.asset
//   bundle: mstagedata
//   arrays: {stage: master/stage/stages.tsv, result: master/stage/results.tsv}
//   records: {cost: master/setting/cost.tsv}      # the first row only
//
// A column "item.count" fills the field "count" of the record field "item"; a cell is a number,
// true or false, JSON text when it starts with "[" or "{", a ramp "ramp(first, last, count)" or
// "ramp(first, last, count, power)" that makes a list of whole numbers rising from first to last,
// or text. An empty cell leaves the field to its default; columns starting with "#" are notes.
#pragma once

#include <functional>
#include <string>

#include "bake/node.h"
#include "bake/plan.h"
#include "bake/table.h"

namespace Braxo::Bake {

struct PlannedMaster {
    std::string bundle;
    PlannedItem item;
};

// `tableOf` reads (and checks) a table by its file, naming `where` when it is missing.
PlannedMaster planMaster(const std::string& file, const Node& doc,
                         const std::function<const Table&(const std::string&, const Where&)>& tableOf);

// The JSON text of one cell, as a master table reads it; throws SourceError at `where`.
std::string masterCellJson(const std::string& cell, const Where& where);

}  // namespace Braxo::Bake
