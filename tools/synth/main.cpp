// Bakes the recipes of art/sounds into the game's clips. docs/sound.md describes the recipes.

#include <exception>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "mixdown.h"
#include "ogg_writer.h"
#include "recipe.h"

namespace {

using std::filesystem::path;

// Turns one recipe into one clip, named after it. The sound is complete before the folder or file
// is touched, so a faulty recipe leaves no output behind. The instruments are looked up one folder
// above the recipe's own.
void Bake(const path& recipeFile, const path& folder) {
    const path instruments = recipeFile.parent_path() / ".." / "instruments.json";
    const Synth::Channels sound = Synth::MixDown(Synth::ReadRecipe(recipeFile, instruments));

    std::filesystem::create_directories(folder);
    Synth::WriteOgg(folder / recipeFile.filename().replace_extension(".ogg"), sound);
    fmt::print("{:<22}{:6.2f} s   loudness {:5.1f} dB   peak {:5.1f} dB\n",
               recipeFile.stem().string(), Synth::ToSeconds(sound.front().size()),
               Synth::Loudness(sound), Synth::Peak(sound));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: synth OUTPUT_FOLDER RECIPE...\n");
        return 2;
    }
    int status = 0;
    // A recipe that fails is reported and the rest are still baked; the exit status of 1 then
    // tells the caller that at least one is missing.
    for (const path& recipe : std::vector<path>(argv + 2, argv + argc)) {
        try {
            Bake(recipe, argv[1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", recipe.string(), error.what());
            status = 1;
        }
    }
    return status;
}
