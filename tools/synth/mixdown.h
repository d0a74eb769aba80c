#pragma once

#include "dsp.h"
#include "recipe.h"

namespace Synth {

/// Plays a recipe and masters the result: at the recipe's loudness unless that would leave too
/// little headroom, and either seamless or ending in silence. Throws when nothing sounds.
Channels MixDown(const Recipe& recipe);

/// The loudest fifth of a second as the ear weighs it, in decibels below full scale.
double Loudness(const Channels& sound);

/// The largest sample, in decibels below full scale.
double Peak(const Channels& sound);

} // namespace Synth
