// The master-data records: plain records with public fields that the bake writes as data assets,
// one asset a kind, and the data-asset classes that hold their arrays in authored order.
// Each family of tables has its own header; this one brings them all.
#pragma once

#include "content/master/master_common.h"
#include "content/master/master_event_records.h"
#include "content/master/master_shop_records.h"
#include "content/master/master_stage_records.h"
#include "content/master/master_unit_records.h"
