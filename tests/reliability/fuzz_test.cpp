/*
 * Feeds the stored inputs of each fuzz target to it as an ordinary test, and replays inputs with
 * extreme numbers; no input may make a target throw.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"
#include "support/project_folder.h"

namespace Fuzz {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TargetKind. It also supplies the test names, which have to be unique and made of letters, digits
// and underscores.
void PrintTo(const TargetKind& kind, std::ostream* stream) {
    *stream << kind.name;
}

namespace {

namespace fs = std::filesystem;

using FuzzTest = testing::TestWithParam<TargetKind>;

TEST_P(FuzzTest, TakesItsFirstInputsWholeCutAndChanged) {
    const fs::path folder = Testing::ProjectFolder() / "tests/fuzz/inputs" / GetParam().name;
    // Directories are listed in no fixed order. The set sorts the files, so they draw from the
    // random stream in the same order each time.
    const std::set<fs::path> files(fs::directory_iterator{folder}, {});
    ASSERT_FALSE(files.empty());

    const std::unique_ptr<Target> target = GetParam().make();
    Engine::RandomStream random;
    for (const fs::path& file : files) {
        const std::string whole = Engine::ReadFile(file);
        // When the mutator has no result, the empty text is fed instead.
        for (const std::string& input :
             {whole, whole.substr(0, whole.size() / 2), MutateJson(whole, random).value_or("")}) {
            EXPECT_NO_THROW(target->Feed(input)) << input;
        }
    }
}

// 2147483647 is the largest 32-bit signed integer, so adding even 1 to it overflows.
TEST(FuzzFindingsTest, NoneDoesHarmAnyMore) {
    const struct {
        const char *target, *input;
    } findings[] = {
        {"templates",
         R"({"components": {"ParticleSystem": {"burst": 2147483647, "maxParticles": 2147483647}}})"},
        {"templates",
         R"({"components": {"Camera": {}, "Environment": {"cloudCount": 2147483647}}})"},
        {"start", R"({"PurchaseLedger:Owed:SKU_EGG_PACK": 2147483647})"},
    };
    for (const auto& [target, input] : findings)
        EXPECT_NO_THROW(MakeTarget(target)->Feed(input)) << input;
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(TargetKinds()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Fuzz
