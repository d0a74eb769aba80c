#include <fstream>

#include <malloc.h>

#include "engine/async/coroutine.h"
#include "engine/async/task_frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "engine/tween/tweens.h"
#include "game/boot/scene_loader_service.h"
#include "game/camera/camera_controller_service.h"
#include "game/economy/collected_service.h"
#include "game/economy/conveyor_service.h"
#include "game/economy/garden_cell_service.h"
#include "game/economy/place_cell_service.h"
#include "game/input/input_service.h"
#include "game/progress/setting_service.h"
#include "game/tutorial/tutorial_service.h"
#include "game/windows/window_service.h"
#include "garden/garden_run.h"
#include "garden/measurements.h"
#include "garden/samples.h"
#include "reference/process_report.h"
#include "support/garden_saves.h"

namespace Bench {
namespace {

using namespace Game::Scripts;

constexpr int hours = 4, minutesInHour = 60;

template <class Service>
Service& Get() {
    return GardenRun::Get<Service>();
}

/// The handlers of the events that outlive eggs, pets and windows: only there can they pile up.
int Subscriptions() {
    int count = Rendering::OnDraw().Count();
    for (int phase = 0; phase <= static_cast<int>(Phase::Shutdown); ++phase)
        count += Runtime::On(static_cast<Phase>(phase)).Count();

    auto add = [&](const auto&... events) { count += (events.Count() + ...); };
    auto& inventory = Get<IInventoryService>();
    add(inventory.OnAnyItemUpdate(), inventory.OnAddItem(), inventory.OnRemoveItem());
    auto& hotbar = Get<IHotbarService>();
    add(hotbar.OnSelectedChanged(), hotbar.OnHotbarUpdated(), hotbar.OnShowTutorialFinger());
    add(Get<ICollectedService>().OnEggCollected(), Get<ICollectedService>().OnPetCollected());
    add(Get<ITutorialService>().OnStepCompleted(), Get<ITutorialService>().OnTutorialCompleted());
    add(Get<IGardenCellService>().OnCellStatusUpdate(), Get<IPlaceCellService>().OnOpenCell(),
        Get<IConveyorService>().OnLevelChange(), Get<ISettingService>().OnSettingUpdate(),
        Get<IInputService>().OnButtonPressed(), Get<ISceneLoaderService>().OnSwitchToScene(),
        Get<ICameraControllerService>().OnCameraReady());
    return count;
}

/// What must stay level, sampled each minute of an hour.
struct Levels {
    Samples objects, routines, tweens, subscriptions, heap, resident;

    void Sample() {
        objects.Add(Object::LiveCount());
        routines.Add(Coroutine::Count() + TaskFrame::Count());
        tweens.Add(Tweens::Count());
        subscriptions.Add(Subscriptions());
        const struct mallinfo2 memory = mallinfo2();
        heap.Add(static_cast<double>(memory.uordblks + memory.hblkhd) / (1 << 20));
        resident.Add(ProcessMegabytes("VmRSS"));
    }
};

/// The gardener walks and collects, an egg replaces a pet and gives way to it again, and a window
/// is opened and closed. Few frames are drawn, except at the start, to fill the renderer's caches.
void PlayMinute(GardenRun& run, int minute) {
    const int framesToADrawnOne = minute < 2 ? 7 : 577;
    auto walk = [&](int seconds) {
        for (int frame = 0; frame < seconds * GardenRun::framesPerSecond; ++frame)
            run.StepOfTour(frame % framesToADrawnOne == framesToADrawnOne / 2);
    };
    auto& cells = Get<IGardenCellService>();
    const int plot = minute % Testing::plotCount;
    const int cell = minute / Testing::plotCount % Testing::cellsPerPlot;
    const std::string pet = cells.GetCell(plot, cell).value().PlaceItemId.value();
    cells.SetEgg(plot, cell, GetEggId(Type::Common, Rare::Gold));
    walk(25);
    cells.SetPet(plot, cell, pet);
    walk(30);

    constexpr std::array windows{UIId::Window_Album, UIId::Window_Inventory, UIId::Window_Conveyor,
                                 UIId::Window_Setting};
    const UIId window = windows[minute % windows.size()];
    Get<IWindowService>().CreateWindow(window);
    walk(5);
    Get<IWindowService>().HideWindow(window);
}

/// Hands back what earlier measurements in this process freed, and starts the peak afresh, so that
/// the peak is the soak's own.
void ForgetEarlierPeaks() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

void MeasureSoak(Report& report) {
    ForgetEarlierPeaks();
    int errors = 0;
    GardenRun run;
    Log::OnMessage() += [&](const LogMessage& message) { errors += message.IsError(); };
    run.Enter();
    std::array<Levels, hours> levels;
    for (int minute = 0; minute < hours * minutesInHour; ++minute) {
        PlayMinute(run, minute);
        levels[minute / minutesInHour].Sample();
    }

    // The first hour fills the caches. Counts come and go with the eggs and sounds of the moment.
    Report::Heading("Four hours of play: the mean of the last hour, and its rise over the second");
    Report::Figure("hours of game time", Time::Now() / 3600);
    Report::Figure("corners of the tour reached", run.StopsReached());
    report.AtMost("errors logged", errors, 0);
    auto compare = [&](std::string_view name, Samples Levels::*figure, double allowance,
                       std::string_view unit = "") {
        const double last = (levels.back().*figure).Mean();
        Report::Figure(name, last, unit);
        report.AtMost("  rise", last - (levels[1].*figure).Mean(), allowance, unit);
    };
    compare("objects", &Levels::objects, 25);
    compare("routines and tasks", &Levels::routines, 3);
    compare("tweens", &Levels::tweens, 3);
    compare("subscriptions", &Levels::subscriptions, 3);
    compare("heap in use", &Levels::heap, 1, "MB");
    compare("resident memory", &Levels::resident, 2, "MB");

    const double peak = ProcessMegabytes("VmHWM"), reference = ReferencePeakMemory();
    Report::Figure("peak memory over the four hours", peak, "MB");
    Report::Figure("reference: peak memory", reference, "MB");
    report.AtMost("game / reference", peak / reference, 1.6);
}

} // namespace Bench
