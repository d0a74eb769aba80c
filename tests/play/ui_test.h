#pragma once

#include "game/economy/hotbar_service.h"
#include "game/windows/window_service.h"
#include "support/play_test.h"

namespace Game::Scripts {

/// The shipped game with a new save, from the moment at which its HUD can be pressed.
class UiTest : public PlayTest {
protected:
    void SetUp() override {
        Start();
        WaitForHud();
    }

    void WaitForHud() { WaitUntilPressable("LeftButtons/Album"); }
    void WaitUntilPressable(const std::string& path) {
        ASSERT_TRUE(RunUntil([&] { return CanPress(path); }, 15)) << path;
    }

    /// Taps a button and waits for the windows that it opens or closes to fade.
    void Push(std::string_view path) {
        ASSERT_TRUE(CanPress(path)) << path;
        TapOn(path);
        Settle();
    }
    void Settle() { RunFor(0.4); }

    static int Count(const std::string& id) { return Get<IInventoryService>().GetItemQuantity(id); }
    /// Only one of the units goes onto the hotbar.
    void Give(const std::string& id, int quantity = 1) {
        Get<IInventoryService>().AddItem(id, quantity);
        Step(2);
    }

    static std::vector<std::string> Hotbar() {
        std::vector<std::string> ids;
        for (const Ref<ItemConfig>& item : Get<IHotbarService>().GetAll()) ids.push_back(item->Id);
        return ids;
    }
    /// The id of the item in the gardener's hand, or nothing.
    static std::string Held() {
        const Ref<ItemConfig> item = Get<IHotbarService>().GetSelected();
        return item ? item->Id : "";
    }

    template <class T>
    static T& At(std::string_view path) {
        return *FindObject(path)->GetComponent<T>();
    }
};

} // namespace Game::Scripts
