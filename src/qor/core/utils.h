#pragma once

// All of `Utils`. Each header below can also be included alone.

#include "qor/core/asset_utils.h"
#include "qor/core/catched_exception.h"
#include "qor/core/collection_utils.h"
#include "qor/core/do_smooth_instruction.h"
#include "qor/core/prefs_utils.h"
#include "qor/core/random_utils.h"
#include "qor/core/scene_utils.h"
#include "qor/core/text_utils.h"
