/*
 * Turns the command line into a `Host::Options`, passes it to the caller's `run` and maps the
 * outcome to an exit status. `DeclareOptions` ties each option to a small function that writes
 * into the options object while CLI11 parses. The default folders are looked up only after that,
 * and only where the option was left out. A refused value and a default that can't be found are
 * both thrown as CLI11 errors, so the catch clauses in `Main` can tell them from a failure of
 * `run`.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "engine/device/application.h"
#include "host/languages.h"
#include "host/quit_signal.h"

namespace App {
namespace {

namespace fs = std::filesystem;

constexpr int FailureStatus = 1;
constexpr int BadOptionStatus = 2;
constexpr int LargestSide = 8192;
constexpr int64_t LatestStart = 32'503'680'000; // The year 3000.

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, Number least, Number most) {
    // Both bounds are allowed. Text that is no number and a number out of range look the same to
    // the caller: no value.
    const std::optional<Number> value = Engine::ParseNumber<Number>(text);
    return value && *value >= least && *value <= most ? value : std::nullopt;
}

bool ParseSize(std::string_view text, Host::Options& options) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    // Zero marks a refused side, which works because the least side accepted is 1: "1280x9000"
    // gives a width of 1280 and a height of 0, and so is refused.
    options.width = ParseWhole(text.substr(0, cross), 1, LargestSide).value_or(0);
    options.height = ParseWhole(text.substr(cross + 1), 1, LargestSide).value_or(0);
    return options.width > 0 && options.height > 0;
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME counts as not set, and HOME is tried next.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pet-garden";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/pet-garden";
    throw CLI::ValidationError("--data-dir", "is needed when HOME and XDG_DATA_HOME are not set");
}

/// The build puts a link to the assets beside the folder of the programs.
fs::path DefaultAssetFolder() {
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    // `canonical` fails for a path that does not exist, so this is also the test for the link. A
    // program in /b/bin looks for /b/assets and gets the folder that the link leads to.
    fs::path assets = fs::canonical(programs / ".." / "assets", error);
    if (error) throw CLI::ValidationError("--assets", "is needed away from the build folder");
    return assets;
}

void DeclareOptions(CLI::App& parser, Host::Options& options) {
    using Text = const std::string&;
    // `accept` stores the value and gives something that tests true when it was good. For a number
    // that is an optional, so a seed of 0 passes.
    const auto declare = [&](Text name, Text value, Text help, Text expected, auto accept) {
        // Captures copies, because the parser calls this after the arguments of `declare` are
        // gone.
        const auto parse = [=](Text text) {
            if (accept(text)) return;
            throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
        };
        parser.add_option_function<std::string>(name, parse, help)->type_name(value);
    };

    // An empty name is refused, since `Main` takes an empty folder to mean that the option was not
    // given.
    declare("--data-dir", "DIR", "The saved game and the log ($XDG_DATA_HOME/pet-garden)",
            "a folder's name", [&](Text text) { return !(options.dataFolder = text).empty(); });
    declare("--assets", "DIR", "The assets (those of the source tree)", "a folder", [&](Text text) {
        std::error_code ignored;
        // The folder is listed before it is tested. That does no harm, as a refusal throws and
        // `run` is not reached.
        return fs::is_directory(options.assetFolders.emplace_back(text), ignored);
    });
    const std::string platforms = "android|ios|editor|windows|macos|linux";
    declare("--platform", "NAME", "The device: " + platforms + " (android)", "one of " + platforms,
            [&](Text text) {
                const auto platform = Engine::ParseEnum<Engine::Platform>(text, true);
                options.platform = platform.value_or(options.platform);
                return platform.has_value();
            });
    declare("--language", "NAME", "The device's language, such as Russian",
            "the English name of a known language",
            [&](Text text) { return options.language = Host::FindLanguage(text); });
    declare("--size", "WxH", "The size of the screen (1280x720)",
            fmt::format("a size from 1x1 to {0}x{0}", LargestSide),
            [&](Text text) { return ParseSize(text, options); });
    declare("--seed", "N", "The seed of the random source", "a whole number from 0 up",
            [&](Text text) { return options.seed = Engine::ParseNumber<uint64_t>(text); });
    declare("--now", "UNIX_SECONDS", "What the clock shows at the start",
            "a Unix time between the years 1970 and 3000",
            [&](Text text) { return options.now = ParseWhole<int64_t>(text, 0, LatestStart); });
}

} // namespace

int Main(int argc, const char* const* argv, const ProgramInfo& program,
         const std::function<void(const Host::Options&)>& run) {
    // Declared before the parser, whose option functions hold references to it.
    Host::Options options;
    CLI::App parser(program.description, program.name);
    parser.footer(program.footer);
    parser.set_version_flag("--version", program.name + " " + Engine::Application::Version());
    DeclareOptions(parser, options);

    try {
        parser.parse(argc, argv);
        // Must follow the parsing: --help and --version leave by an exception before this, and so
        // work even where no default folder can be found.
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        if (options.assetFolders.empty()) options.assetFolders = {DefaultAssetFolder()};

        Host::CatchSignals();
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // `CLI::Success` is itself a `ParseError`, so it has to be caught first, or --help would
        // end as a bad option.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << program.name << ": " << error.what() << "\n";
        return BadOptionStatus;
    } catch (const std::exception& error) {
        std::cerr << program.name << ": " << error.what() << "\n";
        return FailureStatus;
    }
}

} // namespace App
