#pragma once

#include "dsp.h"

namespace Synth {

/// Puts a sound in a soft room, which lengthens it by `seconds`: the time to fall by 60 dB.
void AddReverb(Channels& sound, double level, double seconds);

} // namespace Synth
