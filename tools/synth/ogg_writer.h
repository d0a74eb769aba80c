#pragma once

#include <filesystem>

#include "dsp.h"

namespace Synth {

/// Writes a sound as Ogg Vorbis; the same sound always gives the same bytes. Throws on failure.
void WriteOgg(const std::filesystem::path& file, const Channels& sound);

} // namespace Synth
