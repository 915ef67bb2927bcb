/*
 * Checks models that a separate camera draws into a texture for a window's image. Prefabs load in
 * the background, so a model is requested once, its pool is awaited, and later requests return a
 * show at once. The tests then read single pixels to tell which model, and which face of it, was
 * drawn. Shows belong to the window that made them and give their models back to a shared pool
 * when they end.
 */
#include "Probes.h"
#include "platform/display/Screen.h"
#include "platform/mesh/MeshPass.h"
#include "platform/pool/PoolGroup.h"
#include "ui/model/UIModelShowTool.h"

namespace sorrelwick::test {
namespace {

// Front and Side are the colours of two faces of GiftBox; Blue is what Tile and Slab show at the
// sampled point.
constexpr Color32 Front{0xE0, 0x2F, 0x28}, Side{0x8E, 0x0F, 0x16}, Blue{0, 0, 255};

class ModelShows : public ProbeFixture {
protected:
    void SetUp() override {
        ProbeFixture::SetUp();
        window = Open("ToolsWindow");
        // Null is expected: the pool does not exist yet, and this call starts the loading that the
        // next line waits for.
        ASSERT_EQ(window->SetRawImageByModelShowCamera("Raw_Model", "GiftBox", {}), nullptr);
        ASSERT_TRUE(WaitUntil([] { return UIManager::UIPoolGroup().HasPool("GiftBox"); }));
    }

    /// Beside the ribbon.
    static Color32 Sample(const Texture& texture) {
        // Draws the models now, so that the pixel reflects changes made since the last frame.
        MeshPass::Current().Run();
        return texture.GetPixel(256 + 70, 256);
    }

    Ref<UIWindowBase> window;
};

TEST_F(ModelShows, AModelIsDrawnIntoItsImageAndTurnsWhenDragged) {
    UIModelShowData& show = *window->SetRawImageByModelShowCamera("Raw_Model", "GiftBox", {});
    const Vector2 centre = Player::CenterOf(player.Get("Raw_Model"));
    const auto onScreen = [&] { return Screen::Capture()->GetPixel(centre.x + 70, centre.y); };
    EXPECT_EQ(onScreen(), Front);
    EXPECT_EQ(show.renderTexture->GetPixel(5, 5).a, 0);

    UIModelShowTool::AddDrag(player.Get("Raw_Model"), *show.model);
    player.TouchDown(centre);
    // The first move begins the drag. The 30 + 60 units after it turn the model by -90 degrees,
    // which reads back as 270.
    for (const float x : {50.f, 80.f, 140.f})
        player.TouchMove(centre + Vector2{x, 0});
    player.TouchUp();
    EXPECT_NEAR(show.model->Transform().LocalEulerAngles().y, 270, 0.01);
    EXPECT_EQ(onScreen(), Side);

    window->RemoveModelShowCamera(show);
    window
        ->SetRawImageByModelShowCamera("Raw_Model", "GiftBox",
                                       {.orthographic = false,
                                        .orthographicSize = 28,
                                        .localPosition = {0, 0, 3},
                                        .eulerAngles = {25, 180, 0}})
        ->model->Transform()
        .SetLocalEulerAngles({0, 35, 0});
    player.Screenshot("model");
}

TEST_F(ModelShows, ShowsAreStackedApartAndEndWithTheirWindow) {
    std::vector<Ref<UIModelShowData>> shows;
    for (int count = 0; count < 3; ++count)
        shows.emplace_back(window->CreateModelShow("GiftBox", {}));
    // Shows stand 20 apart in height, so the third is at 5000 + 2 * 20. Once the first is removed,
    // the others move down to close the gap.
    EXPECT_EQ(shows[2]->top->Transform().Position(), (Vector3{5000, 5040, 5000}));
    window->RemoveModelShowCamera(*shows[0]);
    EXPECT_EQ(shows[2]->top->Transform().Position().y, 5020);

    shows[1]->ChangeModel("Tile");
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(shows[1]->model); }));
    EXPECT_EQ(Sample(*shows[1]->renderTexture), Blue);
    EXPECT_EQ(Sample(*shows[2]->renderTexture), Front);

    UIManager::DestroyUI(*window);
    // These references turn false when their shows are destroyed, so the window's end must have
    // disposed of both.
    EXPECT_FALSE(shows[1] || shows[2] || player.Find("UIShowModelCamera"));
    EXPECT_EQ(UIManager::UIPoolGroup().FindPool("GiftBox")->SpawnedCount(), 0);

    std::shared_ptr<RenderTexture> texture;
    ASSERT_TRUE(UIModelShowTool::Create("GiftBox", texture));
    EXPECT_EQ(Sample(*texture), Front);
    // A texture made without a window has a corner alpha of 5, where a window's show has 0.
    EXPECT_EQ(texture->GetPixel(5, 5).a, 5);
}

TEST_F(ModelShows, AModelIsKnownByItsFileWhateverItsRootIsCalled) {
    ASSERT_EQ(window->SetRawImageByModelShowCamera("Raw_Model", "Slab", {}), nullptr);
    ASSERT_TRUE(WaitUntil([] { return UIManager::UIPoolGroup().HasPool("Slab"); }));
    const UIModelShowData& show = *window->SetRawImageByModelShowCamera("Raw_Model", "Slab", {});
    EXPECT_EQ(Sample(*show.renderTexture), Blue);
}

TEST_F(ModelShows, MissingAndOvertakenModelsLeaveNothingBehind) {
    EXPECT_EQ(window->CreateModelShow("Nothing", {}), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("请先加载prefab"));
    EXPECT_FALSE(player.Find("UIShowModelCamera"));

    UIModelShowData& show = *window->CreateModelShow("GiftBox", {});
    show.ChangeModel("Tile");
    show.ChangeModel("GiftBox");
    Wait(0.5);
    // The change to Tile was overtaken by the one to GiftBox. Had its late model been attached as
    // well, there would be two children.
    EXPECT_EQ(show.root->Children().size(), 1u);
    EXPECT_EQ(show.model->Name(), "GiftBox");

    // The model that the failed change gave back now belongs to another show.
    show.ChangeModel("Nothing");
    const UIModelShowData& heir = *window->CreateModelShow("GiftBox", {});
    Wait(0.5);
    show.Dispose();
    // Disposing of show must not return the same model a second time, or it would vanish from
    // heir's picture.
    EXPECT_EQ(Sample(*heir.renderTexture), Front);
}

} // namespace
} // namespace sorrelwick::test
