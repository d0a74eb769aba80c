/*
 * Checks that pictures survive encoding and that sprites load from image files through Resources.
 * The test pictures hold their coordinates and an owner number in their colours, so a pixel read
 * back from a shared page shows whether it was moved or overwritten. Sprite tests write their
 * files first, load them by path without extension, then look at pixels, lifetime or logged
 * errors.
 */
#include "engine/render/sprite.h"

#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Every pixel tells where it is and whose it is.
Texture Numbered(int width, int height, int owner) {
    Texture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red and green wrap at 256, so column 299 holds 43. An alpha of 200 reveals a lost
            // alpha channel, which 255 would hide.
            picture.SetPixel(x, y, {std::uint8_t(x), std::uint8_t(y), std::uint8_t(owner), 200});
        }
    }
    return picture;
}

TEST(Texture, SurvivesEncodingAndRefusesWhatIsNoSoundPicture) {
    const Texture picture = Numbered(40, 30, 7);
    const std::string png = picture.EncodeToPng();
    EXPECT_TRUE(std::ranges::equal(Texture::Decode(png).Pixels(), picture.Pixels()));
    // JPEG is lossy, so the green of row 25 need only come back near 25.
    EXPECT_NEAR(Texture::Decode(picture.EncodeToJpg(95)).GetPixel(20, 25).g, 25, 4);

    std::string huge = png;
    // Bytes 16 to 19 of a PNG hold its width, high byte first, so this header claims 16384
    // columns. The explicit length keeps the zero bytes in the string.
    huge.replace(16, 4, std::string("\0\0\x40\0", 4));
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, 60), huge}) {
        EXPECT_THROW(Texture::Decode(bytes), std::runtime_error);
    }
}

class SpriteTest : public EngineTest {};

TEST_F(SpriteTest, SmallOnesSharePagesWithoutOverwritingEachOther) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 45; ++i) {
        const std::string path = fmt::format("Picture{}", i);
        // Sizes stay within 143 to 192 by 73 to 192; i = 1 gives 155 by 139.
        WriteAsset(path + ".png", Numbered(192 - i * 37 % 50, 192 - i * 53 % 120, i).EncodeToPng());
        sprites.push_back(Resources::Load<Sprite>(path));
    }
    std::set<const Texture*> pages;
    for (int i = 0; i < 45; ++i) {
        const Texture& page = *sprites[i]->GetTexture();
        const Texture expected = Numbered(sprites[i]->Size().x, sprites[i]->Size().y, i);
        pages.insert(&page);
        EXPECT_TRUE(std::ranges::equal(sprites[i]->TilingTexture()->Pixels(), expected.Pixels()));

        // This point lies outside the sprite's own area. The page must hold there what the lone
        // picture returns for a coordinate far outside it, so blending at the edge picks up no
        // neighbour.
        const Vector2 beyondCorner = sprites[i]->Uv().Max() * page.Size() + 1.0f;
        EXPECT_EQ(page.GetPixel(beyondCorner.x, beyondCorner.y), expected.GetPixel(999, 999));
    }
    EXPECT_THAT(pages.size(), testing::AnyOf(2, 3));
}

TEST_F(SpriteTest, ReadsItsLayoutAndNamesWhatIsBroken) {
    for (std::string name : {"Good", "Wide"})
        WriteAsset(name + ".png", Numbered(8, 8, 0).EncodeToPng());
    WriteAsset("Good.json", R"({"pivot": [0, 1], "border": [1, 2, 3, 4]})");
    // The first and third borders add up to 10, more than the picture's 8 pixels, so the sprite is
    // refused.
    WriteAsset("Wide.json", R"({"border": [5, 0, 5, 0]})");
    WriteAsset("Junk.png", "junk");

    EXPECT_EQ(Resources::Load<Sprite>("Good")->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Resources::Load<Sprite>("Good")->Pivot(), Vector2(0, 1));
    EXPECT_FALSE(Resources::Load<Sprite>("Wide"));
    EXPECT_FALSE(Resources::Load<Sprite>("Junk"));
    ExpectError("Wide.json.border");
    ExpectError("Junk.png: not a PNG or JPEG");
}

TEST_F(SpriteTest, DamageBeyondTheHeaderIsReportedWhenItIsFirstShown) {
    // Ninety bytes keep the header, which gives the size, but cut the pixel data short. Loading
    // therefore succeeds and the damage shows only once pixels are needed.
    WriteAsset("Cut.png", Numbered(40, 30, 0).EncodeToPng().substr(0, 90));
    const Ref<Sprite> sprite = Resources::Load<Sprite>("Cut");
    EXPECT_EQ(sprite->Size(), Vector2(40, 30));
    EXPECT_EQ(sprite->TilingTexture()->GetPixel(5, 5).a, 0);
    ExpectError("Cut.png: the picture is damaged");
}

TEST_F(SpriteTest, ALargeOneGivesUpItsPixelsOnlyWhileNothingShowsIt) {
    WriteAsset("Large.png", Numbered(300, 20, 9).EncodeToPng());
    const Ref<Sprite> sprite = Resources::Load<Sprite>("Large");
    std::shared_ptr<const Texture> shown = sprite->GetTexture();
    Step(60);
    EXPECT_EQ(sprite->GetTexture(), shown);

    // The exchange drops the test's own hold on the pixels, while the weak pointer watches them
    // without keeping them alive.
    const std::weak_ptr<const Texture> pixels = std::exchange(shown, nullptr);
    Step(60);
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(sprite->GetTexture()->GetPixel(3, 4), (Color32{3, 4, 9, 200}));
}

TEST_F(SpriteTest, EveryShippedSpriteLoads) {
    const std::vector<Ref<Sprite>> sprites = Resources::LoadAll<Sprite>("Sprites");
    EXPECT_FALSE(sprites.empty());
    for (const Ref<Sprite>& sprite : sprites) EXPECT_TRUE(sprite->GetTexture());
}

} // namespace
} // namespace Engine
