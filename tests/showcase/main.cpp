// Shows the platform's widgets in a real window, to be tried by hand: sorrelwick-showcase [width height].
// A click on the button prints what the field and the slider hold.

#include "platform/core/RunState.h"
#include "platform/display/WindowDisplay.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UIView.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace sorrelwick {
namespace {

/// Answers every name with a white nine-slice disc, so that no content has to be packed.
class DiscSource final : public ISpriteSource {
public:
    DiscSource() {
        // Two radii plus a core two pixels wide, 82 in all. The core is the part that a nine-slice
        // sprite stretches.
        constexpr int Radius = 40, Side = 2 * Radius + 2;
        auto texture = std::make_shared<Texture>(Side, Side);
        // Distance of a pixel's centre from the core along one axis, and 0 within it. Pixel 0
        // gives |0.5 - 41| - 1 = 39.5, pixel 40 gives 0.
        const auto fromCore = [](int at) { return std::max(0.f, std::abs(at + 0.5f - Side / 2.f) - 1); };
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Fades the edge over one pixel. In the middle of the left side the distance is
                // 39.5, so 40.5 - 39.5 gives full cover. In the corner it is about 55.9, which is
                // clamped to 0.
                const float cover = Clamp01(Radius + 0.5f - Vector2{fromCore(x), fromCore(y)}.Length());
                texture->SetPixel(x, y, Color::White().WithAlpha(cover).ToColor32());
            }
        }
        // The borders are as wide as the radius, so the round corners keep their shape at any size
        // of the widget that leaves room for them.
        m_disc = Sprite::Create(texture, {Radius, Radius, Radius, Radius});
    }

    std::shared_ptr<const Sprite> FindSprite(std::string_view) override { return m_disc; }

private:
    std::shared_ptr<const Sprite> m_disc;
};

class Line final : public GridCell<int> {
    void UpdateContent(const int& number) override {
        Object().GetComponentInChildren<Text>()->SetText(fmt::format("第 {} 行", number));
    }
};

class LineList final : public GridView<int> {};

void ShowControls() {
    // The sprite source and the two component types have to be known before the template is
    // instantiated, since its objects are built from them.
    RunState::Install<ISpriteSource>(std::make_unique<DiscSource>());
    ComponentRegistry::Register<Line, LineList>();
    SceneObject& root = Template::Parse(Files::Read(SHOWCASE_TEMPLATE), SHOWCASE_TEMPLATE).Instantiate();

    std::vector<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 1);
    root.GetComponentInChildren<LineList>()->UpdateContents(numbers);
    root.GetComponentInChildren<UIView>()->Show();
    // Field and slider are looked up at each click, so the line shows what they hold at that
    // moment. The root is the owner of the subscription and is also captured by reference.
    root.GetComponentInChildren<Button>()->clicked +=
        {&root, [&root] {
             Console::Log(fmt::format("clicked: \"{}\", {:.2f}",
                                      root.GetComponentInChildren<InputField>()->GetText(),
                                      root.GetComponentInChildren<Slider>()->Value()));
         }};
}

} // namespace
} // namespace sorrelwick

// The try block spans the whole body, so a failure while starting up, a size that is no number or
// an error in the running loop all end in the handler, with exit code 1.
int main(int count, char** arguments) try {
    using namespace sorrelwick;
    Application application(std::make_unique<SystemClock>());
    // Both sizes count only when exactly two arguments are given. With one argument or none, width
    // and height are both 0.
    const auto number = [&](int index) { return count == 3 ? std::stoi(arguments[index]) : 0; };
    OpenWindowDisplay({.title = "Showcase", .width = number(1), .height = number(2)});
    ShowControls();
    application.Run();
} catch (...) {
    sorrelwick::Console::WriteCurrentException();
    return 1;
}
