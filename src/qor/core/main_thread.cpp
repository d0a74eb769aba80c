#include "qor/core/main_thread.h"

#include <thread>

#include "engine/core/statics.h"
#include "qor/namespaces.h"

namespace Qor {
namespace {

struct MainThread {
    std::thread::id id;
};

} // namespace

void MarkMainThread() {
    Static<MainThread>().id = std::this_thread::get_id();
}

bool IsMainThread() {
    return Static<MainThread>().id == std::this_thread::get_id();
}

} // namespace Qor
