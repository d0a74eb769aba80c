#pragma once

#include <functional>

namespace Sdk {

/// Where the stand-ins call back from. Jobs run on a thread of their own, as a real service's
/// callbacks do, but at the start of a frame and while the main thread waits. So a run is
/// repeatable, and the stand-ins need no locks.
namespace ServiceThread {

/// Runs `job` in a later frame, once `seconds` of real time have passed. Jobs may post more.
void Post(std::function<void()> job, double seconds = 0);
/// For the frame loop.
void RunDueJobs();

} // namespace ServiceThread
} // namespace Sdk
