/*
 * Keeps jobs sorted by due time and runs those that are due, one after another, on a short-lived
 * thread that the caller waits for.
 */
#include "sdk/local/service_thread.h"

#include <map>
#include <thread>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace Sdk::ServiceThread {
namespace {

using namespace Engine;

struct State {
    std::multimap<double, std::function<void()>> jobsByTime;
};

} // namespace

void Post(std::function<void()> job, double seconds) {
    Static<State>().jobsByTime.emplace(Time::UnscaledNow() + seconds, std::move(job));
}

void RunDueJobs() {
    auto& jobs = Static<State>().jobsByTime;
    // The due jobs leave the map before any of them runs, so one that posts another job adds it
    // for a later call, even with no delay.
    std::vector<std::function<void()>> due;
    while (!jobs.empty() && jobs.begin()->first <= Time::UnscaledNow())
        due.push_back(std::move(jobs.extract(jobs.begin()).mapped()));
    if (due.empty()) return;

    std::thread([&due] {
        for (const auto& job : due) Guard(job);
    }).join();
}

} // namespace Sdk::ServiceThread
