/*
 * Runs the game in a desktop host, frame after frame until the host should quit, and leaves
 * options and exit status to `App::Main`.
 */
#include "app/command_line.h"
#include "app/register.h"
#include "host/desktop/desktop_host.h"

int main(int argc, char** argv) {
    const App::ProgramInfo program{
        .name = "pet-garden",
        .description = "Pet Garden: buy eggs, hatch pets and grow your garden.",
    };
    return App::Main(argc, argv, program, [](const Host::Options& options) {
        Host::DesktopHost host(options, App::RegisterModules);
        while (!host.ShouldQuit()) host.RunFrame();
    });
}
