#pragma once

#include "garden/report.h"

namespace Bench {

/// Time to the first frame and peak memory, of fresh processes.
void MeasureStart(Report& report);
/// What such a process does: it starts the game, tours the full garden and reports.
void RunMeasuredProcess();
/// The reference scene's process: the median of its peak resident memory, in megabytes.
double ReferencePeakMemory();

/// Drawn frames of the full garden, against the reference scene's.
void MeasureFrames(Report& report);
/// Undrawn frames, with half and with all of the pets.
void MeasureLogic(Report& report);
void MeasureAllocations(Report& report);
/// Whether anything grows over four hours of play, and the most memory that it takes.
void MeasureSoak(Report& report);

} // namespace Bench
