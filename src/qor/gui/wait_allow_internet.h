#pragma once

#include <optional>
#include <string>

#include "engine/device/device.h"
#include "qor/gui/warning_panel.h"

namespace Qor {

/// Waits for a network that the player allows, and says so in a dialog meanwhile:
///
///     co_yield NetworkReachabilityHandler::WaitAllowLoading();
class WaitAllowInternet {
public:
    using Predicate = Delegate<bool()>;

    /// The wait ends once `IsStillWaitReachable` answers false, and shows no dialog while
    /// `isDisplayDialog` does. Either may be empty.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {});

    /// The player's choice for this run.
    static bool isUseWiFiOnly();
    static void SetUseWiFiOnly(bool only);

    static std::string LangTextWaitNetworcConnection();

    /// One frame's look at the network. False when the wait is over.
    bool MoveNext();

    /// A routine that works on a copy of this wait.
    operator Routine() const { return Run(*this); }

private:
    static Routine Run(WaitAllowInternet wait);
    static WarningPanel& ShowWiFiDialog();
    void HideDialog();

    Predicate _isStillWaitReachable;
    Predicate _isDisplayDialog;
    bool _dialogVisible = false; ///< Stays true when the player closes it, so that it stays closed.
    std::optional<NetworkReachability> _currentReachability;
    Ref<WarningPanel> _panel;
};

/// An older name for the network wait.
class NetworkReachabilityHandler {
public:
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static void SetUseWiFiOnly(bool only) { WaitAllowInternet::SetUseWiFiOnly(only); }

    static Routine WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                    WaitAllowInternet::Predicate isDisplayDialog = {}) {
        return WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }

    static std::string LangTextWaitNetworcConnection() {
        return WaitAllowInternet::LangTextWaitNetworcConnection();
    }
};

} // namespace Qor
