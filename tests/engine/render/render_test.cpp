/*
 * Checks the camera's arithmetic, the loading and letting go of models, and the pixels that are
 * really drawn. The camera and model tests need no window. The drawing tests open an offscreen one
 * and skip nothing if that fails: they end with the reason. They call Draw for each frame and then
 * read back pixels or the count of triangles. Screen size is shared by everything, so the fixture
 * puts it back after each test.
 */
#include "desktop/window.h"
#include "engine/content/files.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Rendering : public SceneTest {
protected:
    ~Rendering() override { Screen::SetSize(540, 960); }

    // The white sky is the background that the pixel tests expect wherever nothing is drawn.
    Camera& camera = *Spawn(R"({"position": [0, 54, -38], "rotation": [54, 0, 0],
                                "components": {"Camera": {}, "Environment": {"sky": "#ffffff"}}})")
                          .GetComponent<Camera>();
};

TEST_F(Rendering, EveryScreenShapeShowsAllThatTheReferenceDoes) {
    const Vec3 point{12, 1, 7};
    Screen::SetSize(540, 960);
    // Measured from the middle of the screen, at 270 of 540. In pixels it must stay the same on a
    // wider screen and on a taller one.
    const float offCentre = camera.WorldToScreenPoint(point).x - 270;
    EXPECT_GT(offCentre, 0);
    for (const auto [width, height] : {std::pair{720, 960}, {540, 1200}}) {
        Screen::SetSize(width, height);
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_NEAR(onScreen.x - float(width) / 2, offCentre, 0.01f);
        EXPECT_GT(onScreen.y, float(height) / 2);
        // The z of a screen point is its distance ahead, so the result can be turned back into the
        // same world point.
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 0.01f);
    }
    EXPECT_TRUE(camera.IsInView(point));
    EXPECT_FALSE(camera.IsInView({20, 0, 0}));
    // The same point as before, but the margin of 4 reaches into the view.
    EXPECT_TRUE(camera.IsInView({20, 0, 0}, 4));
    // Twice the camera's own position, so it lies as far behind the camera as the origin lies
    // ahead of it.
    EXPECT_FALSE(camera.IsInView({0, 108, -76}));
}

TEST_F(Rendering, AScreenWithWidthToSpareShowsMoreAboveWhatTheInterfaceCovers) {
    constexpr float kCovered = 300;
    // What a 9:16 screen shows from bottom to top, 40 ahead.
    Screen::SetSize(540, 960);
    // Both are taken before coveredTop is set, as they stand for the plain view that must stay
    // visible.
    const Vec3 top = camera.ViewportToWorldPoint({0.5f, 1, 40}), bottom = camera.ViewportToWorldPoint({0.5f, 0, 40});
    camera.coveredTop = kCovered;
    // Column-major, as GL takes it.
    const auto throughMatrix = [&](Vec3 p) {
        const Mat4 m = camera.ViewProjection();
        // Only the rows for y and w are needed. y / w runs from -1 to 1 and is mapped to 0 up to
        // the screen height.
        const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13], w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        return (y / w + 1) / 2 * Screen::Height();
    };
    // A 9:20 screen has height to spare already, and a 3:4 one shows it below the covered part.
    for (const auto [width, height, bottomY, topY] :
         {std::tuple{540, 960, 0.f, 960.f}, {540, 1200, 120.f, 1080.f}, {720, 960, 0.f, 810.f}}) {
        Screen::SetSize(width, height);
        // At 540x1200 the 240 spare rows are split evenly, which gives 120 and 1080. At 720x960
        // the same view shrinks to the lower 810 rows, and the part above shows more of the world.
        EXPECT_NEAR(camera.WorldToScreenPoint(top).y, topY, 0.5f) << width << "x" << height;
        EXPECT_NEAR(camera.WorldToScreenPoint(bottom).y, bottomY, 0.5f) << width << "x" << height;
        // Drawing goes through the matrix and the rules through WorldToScreenPoint, so the two
        // must agree.
        EXPECT_NEAR(throughMatrix(top), topY, 0.5f) << width << "x" << height;
        const Vec3 above = camera.ScreenToWorldPoint({float(width) / 2, float(height) - 2, 40});
        EXPECT_TRUE(camera.IsInView(above));
        // 4 pixels above the upper edge is outside, while 2 below it was inside.
        EXPECT_FALSE(camera.IsInView(camera.ScreenToWorldPoint({float(width) / 2, float(height) + 4, 40})));
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(above)), above), 0.01f);
    }
}

TEST_F(Rendering, EveryShippedModelLoads) {
    for (const std::string& name : ListContent("models", ".glb")) {
        // One whole island stands for the rest, which take long.
        if (name.starts_with("places/") && !name.starts_with("places/Tutorial")) continue;
        // A model that fails to load has no indices, as the next test shows, so this catches any
        // that cannot be read.
        EXPECT_FALSE(ModelAsset(name).Data().mesh.indices.empty()) << name;
    }
}

TEST_F(Rendering, ABrokenModelIsOneErrorAndNoCrash) {
    const std::string whole = *ReadContentFile("models/props/coin.glb");
    // The first half of a good file starts as a model should and then breaks off.
    SetContentText("models/half_a_coin.glb", whole.substr(0, whole.size() / 2));
    const ModelAsset broken("half_a_coin");
    EXPECT_TRUE(broken.Data().mesh.indices.empty());
    EXPECT_TRUE(broken.Data().nodes.empty());
    // The data was asked for twice above, yet the failure is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("models/half_a_coin.glb")));
}

TEST_F(Rendering, AGroundThatNoModelNamesIsLetGoAtASceneChange) {
    const ModelAsset ground("places/Tutorial"), coin("props/coin");
    const auto show = [](const ModelAsset& asset) {
        Object& object = Spawn(fmt::format(R"({{"components": {{"Model": {{"model": "{}"}}}}}})", asset.Name()));
        // Asking for the data loads the model here, as no window draws it.
        object.GetComponent<Model>()->model.Data();
        return &object;
    };
    show(ground);
    show(coin);
    ASSERT_GT(ground.Data().mesh.vertices.size(), 20000u);
    LoadScene("Empty");
    Step();
    // The local ground still names the model, so a ModelAsset alone does not keep the data in
    // memory. Only a Model in the scene does, and the scene change removed that one.
    EXPECT_FALSE(ground.IsLoaded());
    EXPECT_TRUE(coin.IsLoaded());

    // Read again when wanted, and kept while something persistent shows it.
    MakePersistent(*show(ground));
    LoadScene("Empty");
    Step();
    EXPECT_TRUE(ground.IsLoaded());
    EXPECT_FALSE(ground.Data().mesh.indices.empty());
}

TEST_F(Rendering, AnUploadedGroundKeepsNoVerticesYetIsDrawnAndReadAsBefore) {
    std::string problem;
    const auto window = desktop::Window::OpenOffscreen({270, 480}, problem);
    ASSERT_TRUE(window) << problem;
    // Each call draws one more frame, so even a call whose result is dropped has an effect.
    const auto triangles = [&] {
        window->Draw();
        return window->GetRenderer().LastFigures().triangles;
    };
    Model& ground = *Spawn(R"({"components": {"Model": {"model": "places/Tutorial"}}})").GetComponent<Model>();
    const size_t vertices = ground.model.Data().mesh.vertices.size();

    // The first frame also paints the ground's shadows.
    triangles();
    ASSERT_NE(ground.model.MeshWithoutVertices(), nullptr);
    EXPECT_TRUE(ground.model.MeshWithoutVertices()->vertices.empty());
    // Counted in the second frame, since the first also holds the triangles of the shadows.
    const int drawn = triangles();
    ASSERT_GT(drawn, 0);

    // Faded, it is posed with the figures, which reads its vertices back.
    ground.SetAlpha(0.5f);
    EXPECT_GT(triangles(), 0);
    EXPECT_EQ(ground.model.MeshWithoutVertices(), nullptr);
    ground.SetAlpha(1);
    // The frame after the change is left out of the comparison, as the first one was.
    triangles();
    EXPECT_EQ(triangles(), drawn);
    EXPECT_EQ(ground.model.Data().mesh.vertices.size(), vertices);
    // Once read back, the vertices are kept, even though the ground is drawn as before.
    EXPECT_EQ(ground.model.MeshWithoutVertices(), nullptr);
}

TEST_F(Rendering, ThingsAreDrawnWhereTheCameraSaysAndOnlyWhenSeen) {
    std::string problem;
    const auto window = desktop::Window::OpenOffscreen({270, 480}, problem);
    ASSERT_TRUE(window) << problem;
    // Draws first, so that the pixel comes from the present scene, and packs red, green and blue
    // like a hex colour.
    const auto colorAt = [&](Vec3 world) {
        window->Draw();
        const Vec3 point = camera.WorldToScreenPoint(world);
        const std::vector<uint8_t> pixel = Renderer::ReadPixels({int(point.x), int(point.y), 1, 1});
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    };
    const auto triangles = [&] {
        window->Draw();
        return window->GetRenderer().LastFigures().triangles;
    };

    Spawn(
        R"({"position": [-9, 0, 12], "components": {"SpriteRenderer": {"sprite": "ui/square", "size": 4, "color": "#00ff00"}}})");
    Model& goblin =
        *Spawn(R"({"position": [8, 0, -10], "scale": 2, "components": {"Model": {"model": "creatures/goblin"}}})")
             .GetComponent<Model>();
    // Turns the whole figure red, so its pixels can be told from the white background and the dark
    // line.
    goblin.Flash(Color::Hex(0xff0000));
    for (const Smoothing smoothing : {Smoothing::EdgeFilter, Smoothing::Multisampling}) {
        window->GetRenderer().smoothing = smoothing;
        EXPECT_EQ(colorAt({-9, 0, 12}), 0x00ff00);
        EXPECT_EQ(colorAt(goblin.JointPose("chest")->position), 0xff0000);
        // The sprite's place mirrored in x: it would be green if the picture were drawn the wrong
        // way round.
        EXPECT_EQ(colorAt({9, 0, 12}), 0xffffff);
    }

    // A figure is ringed by a dark line, and the ground a few pixels out is untouched.
    const auto isDark = [](const uint8_t* pixel) { return std::max({pixel[0], pixel[1], pixel[2]}) < 90; };
    for (const Smoothing smoothing : {Smoothing::EdgeFilter, Smoothing::Multisampling}) {
        window->GetRenderer().smoothing = smoothing;
        window->Draw();
        const Vec3 chest = camera.WorldToScreenPoint(goblin.JointPose("chest")->position);
        // 60 pixels to the right from the chest, 4 bytes each. The loop below walks over the red
        // ones to the edge of the figure.
        const std::vector<uint8_t> row = Renderer::ReadPixels({int(chest.x), int(chest.y), 60, 1});
        int edge = 0;
        while (edge < 60 && row[edge * 4] > 200 && row[edge * 4 + 1] < 80) ++edge;
        // Keeps the reads at edge + 1 and edge + 8 within the row.
        ASSERT_LT(edge + 10, 60);
        // Either of two pixels may be dark, as smoothing can blend the first with the red beside
        // it.
        EXPECT_TRUE(isDark(&row[edge * 4]) || isDark(&row[(edge + 1) * 4]));
        // Green is full in white but not in the red figure or the dark line, so 255 means bare
        // background.
        EXPECT_EQ(row[(edge + 8) * 4 + 1], 255);
    }

    const int whole = triangles();
    goblin.SetNodeHidden("head", true);
    EXPECT_THAT(triangles(), testing::AllOf(testing::Gt(0), testing::Lt(whole)));
    goblin.SetPosition({60, 0, 0});
    // The sprite is still in view, so 0 means that the goblin is left out entirely and that
    // sprites are not part of this count.
    EXPECT_EQ(triangles(), 0);
}

}  // namespace
}  // namespace engine
