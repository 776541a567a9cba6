#include "engine/ui/atlas.h"

#include <gmock/gmock.h>

#include "desktop/window.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace engine {
namespace {

// Sprites and glyphs arrive in any order and in any size. Pictures worth seven tenths of a page fit on one page, each
// picture with its rim of a pixel apart from every other.
TEST(Atlas, PicturesOfMixedSizesPackCloselyAndApart) {
    constexpr float kPage = 2048;
    std::string problem;
    const auto window = desktop::Window::OpenOffscreen({64, 64}, problem);
    ASSERT_TRUE(window) << problem;

    struct Placed {
        TextureRegion region;
        float left, top, right, bottom;
    };
    std::vector<Placed> placed;
    for (int i = 0, area = 0; area < kPage * kPage * 0.7f; ++i) {
        const int width = i % 40 == 0 ? 512 : 6 + i * 37 % 180, height = i % 40 == 0 ? 512 : 6 + i * 53 % 140;
        const TextureRegion region = AddToAtlas({width, height, std::vector<uint32_t>(size_t(width) * height)});
        placed.push_back({region, region.uvBottomLeft.x * kPage, region.uvTopRight.y * kPage,
                          region.uvTopRight.x * kPage, region.uvBottomLeft.y * kPage});
        EXPECT_NEAR(placed.back().right - placed.back().left, float(width), 0.01f);
        EXPECT_NEAR(placed.back().bottom - placed.back().top, float(height), 0.01f);
        area += (width + 2) * (height + 2);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& one = placed[i];
        ASSERT_EQ(one.region.texture, placed.front().region.texture) << "picture " << i << " needed another page";
        EXPECT_TRUE(one.left >= 1 && one.top >= 1 && one.right <= kPage - 1 && one.bottom <= kPage - 1) << i;
        for (size_t j = 0; j < i; ++j) {
            const Placed& other = placed[j];
            const bool isApart = one.left >= other.right + 2 || other.left >= one.right + 2 ||
                                 one.top >= other.bottom + 2 || other.top >= one.bottom + 2;
            ASSERT_TRUE(isApart) << "pictures " << j << " and " << i << " overlap";
        }
    }
}

// The atlas belongs to its GL context: a second window in the same process, whose textures get the names of the
// first's, still draws its sprites and glyphs and not whatever else goes by those names.
class AtlasWindows : public SceneTest {};

TEST_F(AtlasWindows, ASecondContextDrawsItsOwnTextAndSprites) {
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"Rect": {"anchor": "stretch"}, "Image": {"color": "#2040c0"}}},
        {"components": {"Rect": {"size": [1000, 600]}, "Text": {"text": "字王", "fontSize": 420}}}]})");
    std::vector<uint8_t> first;
    for (int window = 0; window < 2; ++window) {
        std::string problem;
        const auto opened = desktop::Window::OpenOffscreen({270, 480}, problem);
        ASSERT_TRUE(opened) << problem;
        opened->Draw();
        const std::vector<uint8_t> pixels = Renderer::ReadPixels({10, 165, 250, 150});
        if (window == 0) {
            int ink = 0, paper = 0;
            for (size_t i = 0; i < pixels.size(); i += 4) {
                ink += pixels[i] > 240 && pixels[i + 1] > 240 && pixels[i + 2] > 240;
                paper += pixels[i] == 0x20 && pixels[i + 1] == 0x40 && pixels[i + 2] == 0xc0;
            }
            EXPECT_GT(ink, 2000);
            EXPECT_GT(paper, 10000);
            first = pixels;
        } else {
            EXPECT_TRUE(pixels == first) << "the second window draws another picture";
        }
    }
}

}  // namespace
}  // namespace engine
