/*
 * Checks pictures from file to screen: encoding and decoding, scaling, sprites, fills, shaders,
 * overlays and partial redrawing. Most tests place a graphic on the canvas and probe single
 * points, whose coordinates count from the centre of a display 1080 units wide and high. Textures
 * are painted from formulas, so the expected colour of a point can be worked out by hand. The last
 * test keeps one renderer across many frames and compares its piecemeal result with a picture
 * drawn afresh.
 */
#include "CanvasFixture.h"
#include "Showcase.h"
#include "platform/canvas/Compositor.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Text.h"
#include "support/Player.h"

#include <SDL_image.h>

#include <algorithm>
#include <set>

namespace sorrelwick::test {
namespace {

class Pictures : public CanvasFixture {
protected:
    /// Composes frames as a window would, until there is no new one. Returns how many there were.
    int Settle() {
        // The limit of 10 ends the loop even if every frame causes another one. Callers expect
        // fewer, so hitting it fails the test.
        int frames = 0;
        for (const DrawList* frame; frames < 10 && (frame = Compositor::Current().NextFrame()); ++frames)
            renderer.Draw(*frame);
        return frames;
    }

    // Keeps its pixels between calls of Settle, so a part that was wrongly left out of a redraw
    // stays visible as a difference.
    SoftwareRenderer renderer;
};

// Calls paint with x from the left and y from the top, because SetPixels takes the top row first.
// GetPixel and sprite rectangles count y from the bottom, so paint's y = 0 in a texture of 600 is
// GetPixel's y = 599.
template <class Paint>
std::shared_ptr<Texture> Painted(int side, Paint paint) {
    auto texture = std::make_shared<Texture>(side, side);
    std::vector<Color32> colors;
    for (int i = 0; i < side * side; ++i)
        colors.push_back(paint(i % side, i / side));
    texture->SetPixels(colors);
    return texture;
}

TEST_F(Pictures, PicturesSurviveTheirFilesAndDamagedFilesAreRefused) {
    // Only the top row differs from blue, and its first texel is translucent, so a flipped picture
    // or a lost alpha value would show.
    const auto picture = Painted(600, [](int x, int y) {
        return y > 0 ? Blue : x > 0 ? Red : Color32{0, 255, 0, 128};
    });
    const std::string file = picture->EncodePng();
    const auto read = Texture::Decode(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Fitted({read->Bounds(), 30, 30})->GetPixel(5, 5), Blue);
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), picture->Pixels()));
    EXPECT_EQ(read->GetPixel(0, 599), (Color32{0, 255, 0, 128}));

    // Nothing at all, a web page in place of a picture, and a file cut off halfway must each give
    // a null result.
    for (const std::string& bytes : {std::string(), std::string("<html>"), file.substr(0, file.size() / 2)})
        EXPECT_FALSE(Texture::Decode(bytes));
    EXPECT_THROW(Texture(0, 5), std::invalid_argument);
    EXPECT_THROW(read->GetPixel(600, 0), std::out_of_range);
}

TEST_F(Pictures, TheHalfSizeFileServesUntilDetailIsNeeded) {
    // The two files differ in colour only so that the test can tell which of them was used.
    const std::string half = Texture(20, 20, Red).EncodePng();
    const auto picture = Texture::Decode(Texture(40, 40, Blue).EncodePng(), half);
    const auto colorAt = [&](int side) {
        return picture->Fitted({picture->Bounds(), side, side})->GetPixel(1, 1);
    };
    EXPECT_EQ(picture->Width(), 40);
    // A side of 20 is just what the half-size file holds, while 21 needs the full one.
    EXPECT_EQ(colorAt(20), Red);
    EXPECT_EQ(colorAt(7), Red);
    EXPECT_EQ(colorAt(21), Blue);

    // A second file that cannot be decoded is passed over.
    EXPECT_EQ(Texture::Decode(half, "damaged")->Width(), 20);
    // Half of 30 by 40 is 15 by 20, which does not match the 20 by 20 file, so the pixels must not
    // be handed out.
    EXPECT_THROW(Texture::Decode(Texture(30, 40).EncodePng(), half)->Pixels(), std::runtime_error);
}

TEST_F(Pictures, PhotographsAreDecodedToo) {
    // JPEG works in blocks of 8 by 8, so at 17 by 9 the last column and row lie in blocks that are
    // only partly used.
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 17, 9, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 200, 100, 0));
    std::string file(4096, 0);
    // The true closes the memory stream after writing. The whole buffer is decoded later, so zeros
    // may follow the picture.
    IMG_SaveJPG_RW(photo, SDL_RWFromMem(file.data(), static_cast<int>(file.size())), true, 95);
    SDL_FreeSurface(photo);

    const auto read = Texture::Decode(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Bounds(), (PixelRect{0, 0, 17, 9}));
    // JPEG is lossy, hence the tolerance.
    EXPECT_NEAR(read->GetPixel(16, 0).r, 200, 3);
}

TEST_F(Pictures, ShrunkPicturesAreAveragedAndTakeNoColourFromClearTexels) {
    // Each pixel covers four texels, two red and two clear. Weighted by alpha they give
    // half-covering red, which is 127 over black. A plain average would mix in the green and show
    // about 63, 63, 0.
    Add<RawImage>("Chequers", {200, 200}).SetTexture(Painted(400, [](int x, int y) {
        return (x + y) % 2 ? Color32{254, 0, 0} : Color32{0, 255, 0, 0};
    }));
    EXPECT_EQ(Seen({13, 27}), (Color32{127, 0, 0}));
}

TEST_F(Pictures, ARoundedPictureFarBeyondTheDisplayIsCopiedNoLargerThanTheDisplay) {
    const Color32 background = Seen();
    // Its bottom left corner lies at the bottom left of the screen.
    RawImage& image = Add<RawImage>("Huge", {20000, 20000}, Vector2{1, 1} * (10000 - 540));
    image.SetTexture(std::make_shared<Texture>(8, 8, Red));
    // The corner's circle is centred 600 units in from both edges. The point at 50, 50 is about
    // 778 away from it and stays clear, while the point at 1000, 1000 is past the rounding.
    image.SetCornerRadius(600);
    const DrawList* frame = Compositor::Current().NextFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Patches().size(), 1u);
    EXPECT_LE(frame->Patches()[0].texture->Width(), display->PixelSize().x);
    EXPECT_EQ(Seen(Vector2{1, 1} * (50 - 540)), background);
    EXPECT_EQ(Seen(Vector2{1, 1} * (1000 - 540)), Red);
}

TEST_F(Pictures, NineSlicesKeepTheirBordersAndShowNoSeamInAnyPose) {
    Image& image = Add<Image>("Panel", {803, 611}, {1.3f, -2.9f});
    // The panel's right edge is at 1.3 + 401.5 = 402.8, so a border of 40 begins at 362.8: x = 366
    // is blue and 356 is red. A border stretched along with the panel would be about 321 wide and
    // cover both.
    const auto isMiddle = [](int i) { return i >= 40 && i < 60; };
    image.SetSprite(
        Sprite::Create(Painted(100, [&](int x, int y) { return isMiddle(x) && isMiddle(y) ? Red : Blue; }),
                       {40, 40, 40, 40}));
    EXPECT_EQ(Seen({366, 0}), Blue);
    EXPECT_EQ(Seen({356, 256}), Red);

    // A pixel missed or drawn twice stands out from a translucent sprite of one colour.
    image.SetSprite(
        Sprite::Create(std::make_shared<Texture>(50, 50, Color32{255, 255, 255, 100}), {21, 17, 13, 9}));
    for (const auto& [angle, scale] :
         {std::pair{0.f, 1.f}, {0.f, 0.77f}, {33.f, 0.9f}, {45.f, 1.f}, {180.f, -1.f}}) {
        image.Transform().SetLocalEulerAngles({0, 0, angle});
        image.Transform().SetLocalScale({scale, 1, 1});
        const auto shot = Screen::Capture();
        const auto pixels = shot->Pixels();
        // White with alpha 100 over black gives 100, or 0x64. A pixel drawn twice would be
        // brighter and add a third value to the set.
        EXPECT_EQ(std::set(pixels.begin(), pixels.end()), (std::set<Pixel>{0xFF000000, 0xFF646464})) << angle;
        // A missed pixel is black like the background and escapes the set, so this looks for a
        // single dark pixel between two lighter ones.
        for (std::size_t i = 1; i + 1 < pixels.size(); ++i)
            ASSERT_FALSE(pixels[i] < pixels[i - 1] && pixels[i] < pixels[i + 1]) << angle;
    }
}

TEST_F(Pictures, FillsGrowFromTheirOwnSide) {
    Image& image = Add<Image>("Bar", {400, 400});
    // 0.3 of 400 is 120 units, so the fill from the left ends at -200 + 120 = -80, between the two
    // probes. Round fills start at the top and sweep 108 degrees. Clockwise that is 18 degrees
    // below the horizontal, and the probes lie about 12 and 25 degrees below it.
    image.SetFillAmount(0.3f);
    using enum FillDirection;
    const std::tuple<FillDirection, Vector2, Vector2> insideAndOutside[] = {
        {Right, {-90, 0}, {-70, 0}},
        {Left, {90, 0}, {70, 0}},
        {Up, {0, -90}, {0, -70}},
        {Down, {0, 90}, {0, 70}},
        {Clockwise, {190, -40}, {190, -90}},
        {Anticlockwise, {-190, 190}, {20, 190}}};
    for (const auto& [direction, inside, outside] : insideAndOutside) {
        image.SetFillDirection(direction);
        EXPECT_EQ(Seen(inside), White) << static_cast<int>(direction);
        EXPECT_EQ(Seen(outside), Black) << static_cast<int>(direction);
    }
}

TEST_F(Pictures, SpritesShowTheirOwnPartShapeAndPivot) {
    const auto texture = Painted(200, [](int, int y) { return y < 100 ? Red : Green; });
    // The rectangle counts from the bottom, so it takes the rows that were painted green.
    const auto lowerHalf = std::make_shared<Sprite>(Sprite{texture, {0, 0, 200, 100}, {0, 0}});
    Image& image = Add<Image>("Image", {400, 400}, {-300, 0});
    image.SetSprite(lowerHalf);
    image.SetPreserveAspect(true);
    Add<SpriteRenderer>("Sprite", {}).SetSprite(lowerHalf);

    // Keeping the aspect of 200 by 100 leaves a strip 200 high, which ends at y = 100. The image
    // ignores the sprite's pivot, whereas the sprite renderer puts that corner at its own origin.
    EXPECT_EQ(Seen({-300, 96}), Green);
    EXPECT_EQ(Seen({-300, 104}), Black);
    EXPECT_EQ(Seen({196, 96}), Green);
    EXPECT_EQ(Seen({-4, -4}), Black);
    image.SetOverrideSprite(Sprite::Create(texture));
    image.SetNativeSize();
    EXPECT_EQ(Seen({-300, 96}), Red);
    EXPECT_EQ(image.Transform().Size(), (Vector2{200, 200}));
}

TEST_F(Pictures, ShadersGreyAnImageOrCutAHoleInCanvasUnits) {
    Image& image = Add<Image>("Veil", {900, 900}, {50, 50});
    image.SetSprite(Sprite::Create(std::make_shared<Texture>(4, 4, Red)));
    const auto material = std::make_shared<Material>(Material::GreyShader);
    image.SetMaterial(material);
    // The weight of red is 0.299, and 0.299 * 255 is about 76.
    EXPECT_EQ(Seen(), (Color32{76, 76, 76}));

    // The centre is measured on the canvas, not from the image, which stands at 50, 50 to tell the
    // two apart.
    material->SetVector("_Center", {100, -200});
    material->SetFloat("_Slider", 100);
    material->SetFloat("_SliderX", 100);
    material->SetFloat("_SliderY", 90);
    for (const auto& [shader, corner] :
         {std::pair{Material::CircleHoleShader, White}, {Material::RectHoleShader, Black}}) {
        material->SetShader(shader);
        EXPECT_EQ(Seen({190, -200}), Black);
        EXPECT_EQ(Seen({210, -200}), White);
        // This point is 82 units off in both directions. Its distance of about 116 puts it outside
        // the circle of 100, but it is within the rectangle's 100 by 90.
        EXPECT_EQ(Seen({182, -118}), corner);
        EXPECT_EQ(Seen({-420, 0}), Black);
    }
}

TEST_F(Pictures, ReadingBackGivesScreenPixelsFromTheBottomLeftWithOverlaysOnTop) {
    Add<Image>("Box", {100, 100}, {-490, -490});
    Compositor::Current().drawGui += [](DrawList& list) {
        // Draw lists count y downwards, so 1030 lies 50 above the bottom of the screen.
        const Vector2 corner{50 * list.Scale(), 1030 * list.Scale()};
        list.AddTriangle(nullptr, {corner, {}, Red}, {corner + Vector2{900, 0}, {}, Blue},
                         {corner + Vector2{0, 900}, {}, Red});
    };
    // The area begins 10 pixels left of the screen, so column 10 is the screen's first and those
    // before it read as black.
    const auto part = Screen::ReadPixels({-10, 0, 600, 120});
    EXPECT_EQ(part->GetPixel(9, 99), Black);
    EXPECT_EQ(part->GetPixel(10, 99), White);
    EXPECT_EQ(part->GetPixel(10, 100), Black);
    EXPECT_EQ(part->GetPixel(60, 0), Red);
    // Column 240 is 180 of 900 units along the edge, a fifth of the way from red to blue.
    EXPECT_EQ(part->GetPixel(240, 0), (Color32{204, 0, 51}));
}

TEST_F(Pictures, OnlyChangesAreRedrawnAndTheResultMatchesAFreshPicture) {
    display->Resize(243, 432);
    SceneObject& showcase = CreateShowcase();
    const auto changing = std::make_shared<Texture>(8, 8, Red);
    Add<RawImage>("Changing", {100, 100}, {}, &showcase).SetTexture(changing);
    // The first entry changes nothing and covers the first full picture. The last one alters a
    // texture in place, without telling the image that shows it.
    const Action changes[] = {
        [] {},
        [] {
            Player::Get("Turned").Transform().SetLocalEulerAngles({0, 0, 71});
        },
        [] { Player::Get("Question").Transform().SetLocalScale(Vector3::All(0.8f)); },
        [] {
            Player::Get("Content").Transform().SetAnchoredPosition({0, 77});
        },
        [] { Player::Get("Content/2").SetActive(false); },
        [] { Player::Get("Wheels").SetAsFirstSibling(); },
        [] { Player::Get<Text>("Title").SetText("换了"); },
        [] { Player::Get<Text>("Title").SetColor(Color::From(Green)); },
        [&] { changing->SetPixel(3, 3, Blue); },
    };
    for (const Action& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        Step(2);
        EXPECT_THAT(Settle(), testing::AllOf(testing::Gt(0), testing::Lt(5)));
        const auto fresh = Screen::Capture();
        EXPECT_TRUE(std::ranges::equal(renderer.Pixels(), fresh->Pixels()));
        // With nothing changed since, there must be no further frame at all.
        Step();
        EXPECT_EQ(Settle(), 0);
    }

    // Moving a small handle must repaint one small rectangle, not the whole display.
    Player::Get("Handle").Transform().SetAnchoredPosition({10, 0});
    const auto damage = renderer.Draw(*Compositor::Current().NextFrame());
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_LT(damage[0].Width() * damage[0].Height(), 25 * 25);
}

} // namespace
} // namespace sorrelwick::test
