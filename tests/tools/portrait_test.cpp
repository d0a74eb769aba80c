/*
 * Runs the built portrait program as a child process on small JSON assets written to a temporary
 * folder, then checks its exit status, its error text and the picture it leaves. That folder is
 * both the first asset folder and the output, so a test writes its input before it calls Take.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "support/child_process.h"
#include "support/project_folder.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

using namespace Engine;

class PortraitTest : public testing::Test {
protected:
    ProgramResult Take(const std::string& path) {
        return RunProgram({BuiltProgram("garden-portrait"), path, "--assets", folder.Path(),
                           "--assets", ProjectFolder() / "tests/assets", "--transparent", "--size",
                           "100", "--separate", "-o", folder.Path()});
    }

    TemporaryFolder folder;
};

TEST_F(PortraitTest, ATemplateFillsItsPictureWithoutItsHiddenObjects) {
    WriteFile(folder / "Pet.json", R"({"children": [
        {"position": [30, 2, 0], "components": {"MeshRenderer": {"model": "Models/Kitten"}}},
        {"active": false, "components": {"MeshRenderer": {"model": "Models/Tree"}}}]})");
    ASSERT_EQ(Take("Pet").status, 0);

    const Texture picture = Texture::Decode(ReadFile(folder / "Pet.png"));
    std::vector<int> rows;
    for (int i = 0; i < 100 * 100; ++i) {
        if (picture.GetPixel(i % 100, i / 100).a > 0) rows.push_back(i / 100);
    }
    // Pixels were scanned row by row, so front and back are the outermost painted rows; this check
    // also keeps them from being read on an empty list.
    ASSERT_GT(rows.size(), 3000);
    // The default margin of 0.05 leaves 5 of the 100 rows free at each end.
    EXPECT_NEAR(rows.front(), 5, 2);
    EXPECT_NEAR(rows.back(), 94, 2);
}

TEST_F(PortraitTest, ABrokenModelIsAFailureThatNamesTheField) {
    WriteFile(folder / "Bad.json", R"({"shape": "Cone", "radius": 1})");
    const ProgramResult result = Take("Bad");
    // A failure while loading or drawing gives 1, whereas a command line that cannot be parsed
    // gives 2.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, testing::HasSubstr("Bad.json: height"));
}

} // namespace
} // namespace Testing
