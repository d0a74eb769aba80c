/*
 * Draws one frame of the reference scene, marks the moment, then draws sixty more before reporting
 * the peak memory.
 */
#include <iostream>

#include "reference/process_report.h"
#include "reference/reference_scene.h"

int main() try {
    Bench::ReferenceScene scene;
    scene.Draw();
    Bench::ReportMoment();
    for (int frame = 0; frame < 60; ++frame) scene.Draw();
    Bench::ReportPeakMemory();
} catch (const std::exception& error) {
    std::cerr << "reference-only: " << error.what() << "\n";
    return 1;
}
