#pragma once

#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "game/boot/states.h"
#include "game/economy/inventory_service.h"
#include "support/game_test.h"

namespace Game::Scripts {

/// A window with nothing of its own, which counts its showings.
class PlainWindow final : public BaseWindow {
public:
    CLASS_FIELDS(PlainWindow, BaseWindow);

    int shown = 0;

    void Show() override {
        ++shown;
        BaseWindow::Show();
    }
};

/// The game's services with the shipped economy, in an empty garden and with plain windows, so that
/// nothing but the test acts on them. A test begins just after the container has started.
class ServicesTest : public GameTest {
protected:
    ServicesTest();
    void SetUp() override { Boot(); }
    void Register() override;

    /// Starts a run and its container.
    void Boot();
    /// Quits and boots again that much later.
    void Reboot(std::int64_t secondsAway = 0);
    /// Quits and boots again with this text as the stored progress.
    void RebootWith(const std::string& progress);
    /// Runs the state chain to its end.
    void EnterGarden();

    template <class Service>
    static Service& Get() {
        return Installer::GetContainer().Resolve<Service>();
    }
    static IInventoryService& Inventory() { return Get<IInventoryService>(); }
    static int Coins() { return Inventory().GetItemQuantity(coinId); }
    static Ref<ItemConfig> Item(const std::string& id) { return Inventory().GetItemConfig(id); }
    static PlayerProgress& Live() { return Get<IPlayerProgressService>().Progress(); }
    /// The record as it was last saved.
    static PlayerProgress Stored();
    /// The window of that id, shown or hidden; none until it has been made.
    static Ref<BaseWindow> WindowOf(UIId id);
    static bool IsShown(UIId id) { return WindowOf(id) && WindowOf(id)->IsVisible(); }

    /// Replaces the template of a window.
    void WriteWindow(UIId id, const std::string& component, const std::string& moreFields = "");
};

} // namespace Game::Scripts
