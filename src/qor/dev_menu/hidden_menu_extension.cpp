/*
 * Keeps one program-wide list of menu additions, sorted from the highest priority to the lowest.
 * Each public Add function pairs a kind with its callable, and all go through the same sorted
 * insert. Readers get a copy of the list, so additions made later don't reach a menu that has
 * already taken its own.
 */
#include "qor/dev_menu/hidden_menu_extension.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace Qor {
namespace {

using Extension = HiddenMenuExtensions::Extension;

struct State {
    std::vector<Extension> extensions;
};

void Add(Extension extension) {
    std::vector<Extension>& extensions = Static<State>().extensions;
    // Searching for the upper bound in descending order puts a newcomer behind its equals, so
    // equal priorities keep their order of registration. With 5, 0, 0 in the list, a 3 lands after
    // the 5 and another 0 goes last.
    const auto place = std::ranges::upper_bound(extensions, extension.priority, std::greater{},
                                                &Extension::priority);
    extensions.insert(place, std::move(extension));
}

} // namespace

void HiddenMenuExtensions::AddBuildInfo(std::string name, Extension::AppendText method,
                                        int priority) {
    Add({HiddenMenuExtension::BuildInfo, priority, std::move(name), std::move(method)});
}

void HiddenMenuExtensions::AddUtility(std::string name, Extension::AddControls method,
                                      int priority) {
    Add({HiddenMenuExtension::Utility, priority, std::move(name), std::move(method)});
}

void HiddenMenuExtensions::AddGUILine(std::string name, Extension::AddControls method,
                                      int priority) {
    Add({HiddenMenuExtension::GUILine, priority, std::move(name), std::move(method)});
}

void HiddenMenuExtensions::AddGUIBlock(std::string name, Extension::AddBlock method, int priority) {
    Add({HiddenMenuExtension::GUIBlock, priority, std::move(name), std::move(method)});
}

void HiddenMenuExtensions::AddOnClosed(std::string name, Action<> method, int priority) {
    Add({HiddenMenuExtension::OnClosed, priority, std::move(name), std::move(method)});
}

std::vector<Extension> HiddenMenuExtensions::All() {
    return Static<State>().extensions;
}

} // namespace Qor
