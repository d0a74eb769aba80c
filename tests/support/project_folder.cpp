/*
 * Gives tests the path that the PROJECT_FOLDER macro holds.
 */
#include "support/project_folder.h"

namespace Testing {

std::filesystem::path ProjectFolder() {
    return PROJECT_FOLDER;
}

} // namespace Testing
