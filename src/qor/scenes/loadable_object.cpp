/*
 * Runs a piece of work at most once at a time and lets transitions wait for it, whether it was
 * started early or is left to them. `Load` does the work and `WaitUntilDone` only watches it;
 * `GetEnumerator` picks between them by `_loadPrepared`, which is raised for as long as `Load`
 * exists. Given a set of scenes, the object also sits among the scene offers and joins a matching
 * transition when `TryShow` asks it.
 */
#include "qor/scenes/loadable_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "qor/core/coroutine_handler.h"
#include "qor/scenes/scene_loader_base.h"
#include "qor/scenes/scene_log.h"

namespace Qor {
namespace {

// An empty set covers every scene.
bool Covers(const SceneNames& scenes, const std::string& scene) {
    return scenes.empty() || scenes.contains(scene);
}

/// Sets a flag for as long as a routine's frame exists, however the routine ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would lower the flag in its own destructor while the work is still under way.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

LoadableObject& LoadableObject::LoadForNextScene() {
    if (isDone()) {
        SceneLog.Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    // Work that is under way is not started a second time.
    if (isDone() || _loadPrepared) return *this;
    _loadMode = modeLoadAsync;
    // `Load` gets a shared pointer, so the object outlives a caller that drops it.
    CoroutineHandler::Start(Load(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone()) {
        SceneLog.Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    }
    // Outside the start scene the work begins now, and the transition that takes it up later only
    // waits for what is left.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (isDone()) return *this;
    // A transition into a covered scene is already running, so the object joins it directly
    // instead of waiting to be asked as an offer.
    if (SceneLoaderBase::IsLoadingLevel() &&
        Covers(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (_dependent_scenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!_dependent_scenes) {
        // Once a set is stored, a further call on this path only replaces it and registers
        // nothing.
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    _dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone()) return *this;
    const auto self = shared_from_this(); // The two lists may be all that holds it.
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(this);
    _dependent_scenes.reset();
    return *this;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view scheme = "https://";
    const std::string address = ToLower(identifier());
    // `unsigned char` keeps bytes above 127 from turning negative and being taken for control
    // characters; such bytes pass.
    const auto needsEscape = [](unsigned char each) {
        return each <= ' ' || std::string_view("\"<>\\^`{|}\x7f").find(each) != std::string::npos;
    };
    const bool hasHost = address.size() > scheme.size() &&
                         address.find_first_of("/?#:", scheme.size()) != scheme.size();
    return address.starts_with(scheme) && hasHost && std::ranges::none_of(address, needsEscape);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array units{"b", "Kb", "Mb", "Gb"};
    size_t unit = 0;
    std::int64_t divisor = 1;
    // For a total of 3407872 bytes the divisor grows to 1024 and then 1048576, where it stops at
    // "Mb"; a current count of 1572864 then gives "1.5/3.25 Mb". Totals beyond the last unit stay
    // in "Gb".
    for (; unit + 1 < units.size() && total >= divisor * 1024; ++unit) divisor *= 1024;

    const auto inUnit = [divisor](std::int64_t bytes) {
        // Rounds to two decimals: 1300 bytes in "Kb" are 1.2695, shown as 1.27.
        return std::nearbyint(static_cast<double>(bytes) / divisor * 100) / 100;
    };
    return fmt::format("{}/{} {}", inUnit(current), inUnit(total), units[unit]);
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return "";
    // Clamped, so that a progress outside 0 to 1 cannot show more bytes than the total or fewer
    // than none.
    const double loaded = static_cast<double>(Clamp01(progress())) * content_length;
    return BytesToString(std::llrint(std::trunc(loaded)), content_length);
}

Routine LoadableObject::GetEnumerator() {
    _loadMode = modeLoadForNextScene;
    // Calling `Load` while the work is under way would run `GetInstruction` twice.
    return _loadPrepared ? WaitUntilDone(shared_from_this()) : Load(shared_from_this());
}

OfferReply LoadableObject::TryShow(const std::string& current_scene,
                                   const std::string& target_scene) {
    // Loading the current scene again does not count as a transition into it. The reply is
    // `Skipped` even after joining, so the search goes on to the offers below.
    if (current_scene != target_scene && Covers(ScenesList(), target_scene)) {
        SceneLoaderBase::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

Routine LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
    // Work that is cut short stops counting as started, or a transition would wait for ever.
    const RaisedFlag prepared(self->_loadPrepared);
    // A second load starts as unfinished again, so those who wait do not take the earlier result
    // for the new one.
    self->_isDone = false;
    co_yield self->GetInstruction();
    self->_isDone = true;
}

// Also ends when `_loadPrepared` drops without the work being done, which is how a load that was
// cut short releases its waiters.
Routine LoadableObject::WaitUntilDone(std::shared_ptr<LoadableObject> self) {
    while (self->_loadPrepared && !self->isDone()) co_yield NextFrame();
}

LoadableObject::LoadableEnumerator::LoadableEnumerator(Routine routine, std::string identifier)
    : LoadableObject(std::move(identifier)), _routine(std::move(routine)) {}

float LoadableObject::LoadableEnumerator::progress() const {
    // The ramp starts over about every 3.3 seconds: at 5 seconds, 5 * 0.3 = 1.5 leaves 0.5.
    return static_cast<float>(std::fmod(Time::Now() * 0.3, 1));
}

} // namespace Qor
