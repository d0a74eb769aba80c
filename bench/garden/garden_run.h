#pragma once

#include <optional>

#include "engine/camera/free_look_camera.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "host/headless/headless_host.h"
#include "support/temporary_folder.h"

namespace Bench {

/// Where the gardener stands and how the camera looks at the garden from there.
struct Viewpoint {
    Engine::Vector3 position;
    float heading = 0; ///< Degrees from north.
    float height = 0;  ///< From 0, the camera's lowest orbit, to 1.
};

/// The whole game on the headless host, from a save late in the game: every plot open, the best
/// belt, and pets of every kind and rarity. Only one can exist at a time.
class GardenRun {
public:
    static constexpr int cellCount = 108, framesPerSecond = 60;

    /// No frame has run yet. The pets are spread evenly over the plots.
    explicit GardenRun(int pets = cellCount);

    /// Runs until the garden and the HUD are up and the loading cover has gone.
    void Enter(bool draw = false);
    void Step(bool draw = false) { _host->Step(draw); }
    void Wait(double seconds, bool draw = false);

    void GoTo(const Viewpoint& viewpoint);
    /// Tries places all over the garden, and stays at the one that shows the most triangles.
    Viewpoint GoToMostCrowdedView();
    /// One frame of a walk round the garden, which takes up coins on its way.
    void StepOfTour(bool draw);
    int StopsReached() const { return _stopsReached; }
    /// The triangles of the models in view.
    static int TrianglesInView();

    Host::HeadlessHost& GetHost() { return *_host; }
    template <class Service>
    static Service& Get() {
        return Engine::Installer::GetContainer().Resolve<Service>();
    }

private:
    Testing::TemporaryFolder _dataFolder;
    std::optional<Host::HeadlessHost> _host;
    Engine::Ref<Engine::Transform> _gardener;
    Engine::Ref<Engine::FreeLookCamera> _rig;
    int _stopsReached = 0;
};

} // namespace Bench
