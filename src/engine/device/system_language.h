#pragma once

#include "engine/core/enums.h"

namespace Engine {

/// The device languages that the engine can tell apart. Saved games hold these numbers.
NAMED_ENUM(SystemLanguage, Arabic = 1, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
           Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew,
           Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
           Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
           Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown);

} // namespace Engine
