// The master-data enumerations and records that the server records carry or convert into.
#pragma once

#include "content/gm_enums.h"
#include "content/master/enemy_data.h"
#include "content/master/master_records.h"
