/*
 * Renders coloured squares through a camera into a 100 by 100 texture and checks the result pixel
 * by pixel. Squares are children of the camera, so their positions are given in its view, and a
 * wrong camera transform shows up as a wrong picture. Asking for the picture runs the mesh pass
 * directly, without stepping a frame, so a change to the scene has to be followed by a new request
 * before its pixels are read.
 */
#include "platform/mesh/MeshPass.h"
#include "platform/mesh/MeshRenderer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "support/RunFixture.h"

#include <algorithm>

namespace sorrelwick::test {
namespace {

constexpr Color32 Red{255, 0, 0}, Green{0, 255, 0}, Nothing{0, 0, 0, 0};

/// A camera far from the origin, which sees from -1 to 1 in 100 pixels: in perspective, at a distance of 1.
class Meshes : public RunFixture {
protected:
    void OnRunStarted() override {
        camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->Transform().SetPosition(Vector3::All(5000));
        // The turn and the distant position make a renderer that ignores the camera's pose fail
        // each comparison.
        camera->Transform().SetLocalEulerAngles({0, 90, 0});
        camera->orthographicSize = 1;
        camera->fieldOfView = 90;
        camera->farClipPlane = 10;
        camera->SetClearColor(Color::Clear());
        camera->targetTexture = std::make_shared<Texture>(100, 100);
    }

    /// A square of side 2.
    SceneObject& Square(Color32 color, Vector3 position, Vector3 angles = {}) {
        SceneObject& object = SceneObject::Create("Square", &camera->Object());
        object.Transform().SetLocalPosition(position);
        object.Transform().SetLocalEulerAngles(angles);
        // The two triangles share a diagonal and wind in opposite directions, so a full square
        // appears only if both windings are drawn.
        object.AddComponent<MeshRenderer>().triangles = {{{{{-1, -1}, {1, -1}, {1, 1}}}, color},
                                                         {{{{-1, -1}, {-1, 1}, {1, 1}}}, color}};
        return object;
    }

    const Texture& Picture() {
        MeshPass::Current().Run();
        return *camera->targetTexture;
    }

    Ref<Camera> camera;
};

TEST_F(Meshes, ProjectionAndClippingDecideWhatIsCovered) {
    struct Case {
        const char* what;
        bool isOrthographic;
        Vector3 position, angles;
        int pixels;
    };
    // One unit is 50 pixels at orthographic size 1. Partly out of view: x runs from 0.5 to 2.5 and
    // is seen up to 1, which gives 25 columns, and y from 0 to 1 gives 50 rows. Far plane: half of
    // the turned square lies beyond 10, and the rest is cos 60° = 0.5 wide, 25 columns. Floor: it
    // appears at -0.5 / z, so depths from 0.5 to 1 fill the heights from -1 to -0.5, 25 rows.
    const Case cases[] = {
        {"flat, with no seam", true, {0, 0, 5}, {}, 100 * 100},
        {"partly out of view", true, {1.5f, 1, 5}, {}, 25 * 50},
        {"half the size at twice the distance", false, {0, 0, 2}, {}, 50 * 50},
        {"behind", false, {0, 0, -2}, {}, 0},
        {"too far", true, {0, 0, 11}, {}, 0},
        {"cut by the far plane", true, {0, 0, 10}, {0, 60, 0}, 25 * 100},
        {"a floor through the eye's plane", false, {0, -0.5f, 0}, {90, 0, 0}, 100 * 25},
    };
    for (const Case& c : cases) {
        camera->orthographic = c.isOrthographic;
        SceneObject& square = Square(Red, c.position, c.angles);
        // Pixels hold alpha in the top byte, then red, green and blue, so this counts opaque red.
        EXPECT_EQ(std::ranges::count(Picture().Pixels(), 0xFFFF0000), c.pixels) << c.what;
        // Must be gone at once, or it would be counted in the next case.
        square.DestroyImmediate();
    }
}

TEST_F(Meshes, TheNearestSurfaceOnASeenLayerWins) {
    // The squares cross at x = 0, and the turn brings the right half of the green one nearer.
    // Whichever is drawn first, the depth has to be compared per pixel to get red on the left and
    // green on the right.
    SceneObject& slanted = Square(Green, {0, 0, 2}, {0, 45, 0});
    Square(Red, {0, 0, 2});
    for (const bool isOrthographic : {false, true}) {
        camera->orthographic = isOrthographic;
        EXPECT_EQ(Picture().GetPixel(48, 50), Red);
        EXPECT_EQ(Picture().GetPixel(51, 50), Green);
    }
    camera->cullingMask = 1 << 5;
    slanted.SetLayer(5);
    EXPECT_EQ(Picture().GetPixel(48, 50), Green);
    // The camera is orthographic after the loop, so the slanted square spans cos 45° = 0.71 to
    // each side, columns 15 to 85. Column 2 was covered by the red square, which the mask now
    // hides.
    EXPECT_EQ(Picture().GetPixel(2, 50), Nothing);
}

TEST_F(Meshes, OnlyAChangedViewIsDrawnAgain) {
    SceneObject& square = Square(Red, {0, 0, 2});
    const unsigned drawn = Picture().Revision();
    // An unchanged revision means that the second run of the pass left the texture alone.
    EXPECT_EQ(Picture().Revision(), drawn);
    square.Transform().SetLocalPosition({0, 1, 2});
    // Rows count from the bottom: raised by 1, the square covers the upper half. Row 40 was red
    // before the move, so it also shows that the old picture was cleared.
    EXPECT_EQ(Picture().GetPixel(50, 90), Red);
    EXPECT_EQ(Picture().GetPixel(50, 40), Nothing);
}

} // namespace
} // namespace sorrelwick::test
