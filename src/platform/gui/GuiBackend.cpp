/*
 * Runs the GUI on Dear ImGui, which supplies windows, clipping, scrolling, pointer handling and
 * shapes, while texts are drawn as pictures made elsewhere. The first window of a frame starts a
 * pass, which clears the results of the last one and hands over the input. Drawing or the end of
 * the frame finishes the pass, and `Draw` turns its shapes into triangles for the compositor.
 * Rectangles arrive in a window's units and become pixels through `m_density`, which `BeginWindow`
 * sets, so the calls in between belong to that window.
 */
#include "platform/gui/GuiBackend.h"

#include "platform/canvas/Compositor.h"
#include "platform/display/Screen.h"
#include "platform/loop/Application.h"
#include "platform/loop/FrameTime.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace sorrelwick {
namespace {

constexpr float ScrollBarWidth = 14;
/// Beyond any content, yet safe to round to an integer.
constexpr float FarthestOffset = 1e7f;

ImVec2 ToImGui(Vector2 vector) {
    return {vector.x, vector.y};
}

Vector2 FromImGui(ImVec2 vector) {
    return {vector.x, vector.y};
}

ImU32 ToImGui(Color32 color) {
    return IM_COL32(color.r, color.g, color.b, color.a);
}

// The zoom applies to the position alone. Each colour channel is shifted down to the low byte, and
// the cast drops the rest.
Vertex FromImGui(const ImDrawVert& vertex, float zoom) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(vertex.col >> shift); };
    return {FromImGui(vertex.pos) * zoom,
            FromImGui(vertex.uv),
            {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
             channel(IM_COL32_A_SHIFT)}};
}

Vector2 Rounded(Vector2 vector) {
    return {std::round(vector.x), std::round(vector.y)};
}

// Where the content's top left lies in pixels. The library has already moved it by the scroll, so
// whatever is placed from here scrolls along.
Vector2 ContentOrigin() {
    return FromImGui(ImGui::GetCurrentWindowRead()->DC.CursorStartPos);
}

Rect ClipArea() {
    const ImRect& clip = ImGui::GetCurrentWindowRead()->ClipRect;
    return Rect::FromCorners(FromImGui(clip.Min), FromImGui(clip.Max));
}

ImDrawList& Shapes() {
    return *ImGui::GetWindowDrawList();
}

void AddTriangles(const ImDrawList& shapes, const ImDrawCmd& command, float zoom, DrawList& list) {
    const auto edge = [zoom](float value) { return static_cast<int>(std::lround(value * zoom)); };
    const ImVec4& clip = command.ClipRect;
    list.SetClip({edge(clip.x), edge(clip.y), edge(clip.z), edge(clip.w)});

    // The handle is the pointer that `DrawTexture` put in, or null for plain shapes.
    const auto* texture = static_cast<const Texture*>(command.TextureId);
    const auto corner = [&](unsigned index) {
        // The command's offsets have to be added, because the constructor tells the library that
        // this renderer supports them.
        return FromImGui(shapes.VtxBuffer[command.VtxOffset + shapes.IdxBuffer[command.IdxOffset + index]],
                         zoom);
    };
    for (unsigned i = 0; i < command.ElemCount; i += 3)
        list.AddTriangle(texture, corner(i), corner(i + 1), corner(i + 2));
}

} // namespace

GuiBackend::GuiBackend() : m_context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // The library insists on a font, but writes nothing. Its atlas stays the null texture: plain colour.
    io.Fonts->Build();
    io.Fonts->ClearTexData();

    ImGuiStyle& style = ImGui::GetStyle();
    // Textured lines would need the font atlas, which is not available when drawing.
    style.AntiAliasedLinesUseTex = false;
    // Without padding or spacing, an unscrolled window's content starts exactly at its corner, and
    // places are left to the GUI's own layout.
    style.WindowPadding = style.ItemSpacing = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = style.ChildBorderSize = 0;

    Compositor::Current().drawGui += {this, &GuiBackend::Draw};
    Application::Current().On(Phase::EndOfFrame) += {this, &GuiBackend::OnFrameDrawn};
}

GuiBackend::~GuiBackend() {
    ImGui::DestroyContext(m_context);
}

void GuiBackend::BeginWindow(int id, const Rect& rect, float scale, bool takesInput) {
    if (!m_isInPass)
        StartPass();
    // Pixels to one of the window's units: a scale of 1.5 on a screen with 2 pixels to a unit
    // gives 3. Set first, since the conversions below use it.
    m_density = scale * Screen::PixelScale();
    ImGui::SetNextWindowPos(ToImGui(Rounded(rect.Min() * m_density)));
    ImGui::SetNextWindowSize(ToImGui(Rounded(rect.Size() * m_density)));
    ImGui::Begin(std::to_string(id).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                     (takesInput ? 0 : ImGuiWindowFlags_NoInputs));
    // One counter for each open window or scroll view, from which `Sense` numbers the controls.
    // `FinishPass` also takes an empty stack to mean that nothing is open.
    m_controlCounts.push_back(0);
    if (takesInput)
        input.windows.push_back(ScreenAreaOf(Rect::FromCorners({}, rect.Size())));
}

void GuiBackend::EndWindow() {
    m_controlCounts.pop_back();
    ImGui::End();
}

float GuiBackend::BeginScrollView(const Rect& rect, float& offset, const GuiSkin& skin) {
    ImGuiStyle& style = ImGui::GetStyle();
    // Set anew for each view, as the density and the skin may differ between windows.
    style.ScrollbarSize = std::round(ScrollBarWidth * m_density);
    style.GrabMinSize = 2 * style.ScrollbarSize;
    style.Colors[ImGuiCol_ScrollbarBg] = ImColor(ToImGui(skin.field));
    style.Colors[ImGuiCol_ScrollbarGrab] = ImColor(ToImGui(skin.hovered));
    style.Colors[ImGuiCol_ScrollbarGrabActive] = ImColor(ToImGui(skin.accent));

    // The wheel and the bar move the view; the caller does only when it has changed the offset.
    const ImGuiID id = ImGui::GetID(&offset);
    // Fetched before the child begins, because the storage belongs to the current window. It must
    // be the parent's both here and when the offset is written back.
    ImGuiStorage& reported = *ImGui::GetStateStorage();
    // If 40 was reported and the caller has set 100, the view goes to 200 pixels at a density of
    // 2. The -1 leaves the horizontal scroll alone.
    if (offset != reported.GetFloat(id))
        ImGui::SetNextWindowScroll({-1, std::clamp(offset, 0.f, FarthestOffset) * m_density});

    const Rect pixels = ToPixels(rect);
    ImGui::SetCursorScreenPos(ToImGui(pixels.Min()));
    // At least one pixel, since the library takes a size of 0 to mean all the space that is left.
    ImGui::BeginChild(id, {std::max(pixels.width, 1.f), std::max(pixels.height, 1.f)}, false,
                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav);
    m_controlCounts.push_back(0);
    // Reads back where the view really is, after the library's own limits. Storing the same value
    // lets the next pass tell a change by the caller from a scroll by the user.
    offset = ImGui::GetScrollY() / m_density;
    reported.SetFloat(id, offset);
    // The bar and a gap of 2 take 16, so a view 200 wide leaves 184 for the content.
    return rect.width - (ImGui::GetCurrentWindowRead()->ScrollbarY ? ScrollBarWidth + 2 : 0);
}

void GuiBackend::EndScrollView(float contentHeight) {
    // Moving the cursor to the end tells the library how tall the content is. Rounding down keeps
    // a fraction of a pixel from counting as something to scroll: 100.4 units at a density of 2
    // make 200 pixels.
    ImGui::SetCursorPos({0, std::floor(contentHeight * m_density)});
    m_controlCounts.pop_back();
    ImGui::EndChild();
}

GuiBackend::Touch GuiBackend::Sense(const Rect& rect) {
    // A control is known by its number within its window or view. The count goes up even for one
    // that is clipped away, so scrolling does not change the ids of those after it.
    m_lastControl = ImGui::GetCurrentWindow()->GetID(m_controlCounts.back()++);
    const Rect pixels = ToPixels(rect);
    const ImRect bounds(ToImGui(pixels.Min()), ToImGui(pixels.Max()));
    Touch touch;
    // False for a clipped control unless it is the active one, so a held control keeps its hold
    // out of view.
    if (ImGui::ItemAdd(bounds, m_lastControl)) {
        touch.isClicked = ImGui::ButtonBehavior(bounds, m_lastControl, &touch.isHovered, &touch.isHeld);
        touch.isPressed = ImGui::IsItemActivated();
    }
    return touch;
}

Vector2 GuiBackend::PointerPosition() const {
    return (FromImGui(ImGui::GetIO().MousePos) - ContentOrigin()) / m_density;
}

Vector2 GuiBackend::PointerMotion() const {
    return FromImGui(ImGui::GetIO().MouseDelta) / m_density;
}

Rect GuiBackend::ScreenAreaOf(const Rect& rect) const {
    const Rect shown = ToPixels(rect).Intersection(ClipArea());
    const Vector2 bottomLeft = Vector2{shown.x, shown.Max().y} / Screen::PixelScale();
    const Vector2 size = shown.Size() / Screen::PixelScale();
    // Turns pixels that run down into screen units that run up. On a screen 720 high with 2 pixels
    // to a unit, pixels 100 to 140 become a bottom of 650 and a height of 20.
    return {bottomLeft.x, Screen::Size().y - bottomLeft.y, size.x, size.y};
}

bool GuiBackend::Report(GuiItem::Kind kind, std::string_view text, const Rect& rect) {
    // Listed even when out of view, with an empty area. The result tells the caller whether
    // drawing is worth it.
    m_items.push_back({kind, std::string(text), ScreenAreaOf(rect)});
    return !m_items.back().area.IsEmpty();
}

void GuiBackend::Fill(const Rect& rect, Color32 color, float rounding) {
    const Rect pixels = ToPixels(rect);
    Shapes().AddRectFilled(ToImGui(pixels.Min()), ToImGui(pixels.Max()), ToImGui(color),
                           rounding * m_density);
}

void GuiBackend::Outline(const Rect& rect, Color32 color, float rounding) {
    const Rect pixels = ToPixels(rect);
    Shapes().AddRect(ToImGui(pixels.Min()), ToImGui(pixels.Max()), ToImGui(color), rounding * m_density);
}

void GuiBackend::DrawCheckMark(const Rect& rect, Color32 color) {
    const Rect pixels = ToPixels(rect);
    ImGui::RenderCheckMark(&Shapes(), ToImGui(pixels.Min()), ToImGui(color), pixels.width);
}

void GuiBackend::DrawPicture(const Rect& rect, const Texture& picture) {
    // Scaled to the very pixels it will cover, because `DrawTexture` draws texel for pixel. Less
    // than one pixel is not drawn.
    const Vector2 size = Rounded(rect.Size() * m_density);
    if (size.x >= 1 && size.y >= 1)
        DrawTexture(picture.Fitted({picture.Bounds(), static_cast<int>(size.x), static_cast<int>(size.y)}),
                    ToPixels(rect).Min());
}

GuiText& GuiBackend::SetText(std::string_view text, const TextStyle& style, Vector2 box, Color32 color) {
    return m_texts.Get(text, {style, box, {m_density, color}});
}

void GuiBackend::DrawText(GuiText& text, Vector2 position, const std::optional<Rect>& clip) {
    // Intersected by hand, since `PushClipRect` replaces the current clip by default.
    const Rect shown = clip ? ToPixels(*clip).Intersection(ClipArea()) : ClipArea();
    if (shown.IsEmpty())
        return;
    Shapes().PushClipRect(ToImGui(shown.Min()), ToImGui(shown.Max()));
    const auto& lines = text.Layout().Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Rect& box = lines[i].box;
        // Skipped before its picture is asked for, so lines out of view cost no drawing.
        if (ToPixels(Rect::FromCorners(position + box.Min(), position + box.Max()))
                .Intersection(shown)
                .IsEmpty())
            continue;
        // Rounded to a whole pixel, so that the line's picture stays sharp.
        const Vector2 pen =
            ContentOrigin() + Rounded((position + Vector2{box.x, lines[i].baseline}) * m_density);
        if (const LinePicture& picture = text.Picture(i); picture.texture)
            DrawTexture(picture.texture, pen + picture.offset);
    }
    Shapes().PopClipRect();
}

void GuiBackend::StartPass() {
    m_isInPass = m_isUsed = m_isShown = true;
    m_texts.StartPass();
    // The last pass's shapes hold bare pointers to these, so they are released no sooner than
    // here.
    m_textures.clear();
    m_items.clear();
    input.windows.clear();

    ImGuiIO& io = ImGui::GetIO();
    const Vector2 screen = Screen::Size();
    const GuiInput::Pointer pointer = input.NextPointer();
    io.DisplaySize = ToImGui(Rounded(screen * Screen::PixelScale()));
    // The library requires a step above zero, even for a frame that took no time.
    io.DeltaTime = std::max(FrameTime::UnscaledDelta(), 1e-4f);
    io.MouseDown[0] = pointer.isHeld;
    io.MouseWheel = pointer.wheel;
    // The library's mark for having no pointer.
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    // The screen runs up and the library down: on a screen 720 high, a y of 700 becomes 20.
    if (pointer.position) {
        // Kept on the screen, or a window could be dragged out of reach.
        const Vector2 position{std::clamp(pointer.position->x, 0.f, screen.x - 1),
                               std::clamp(screen.y - pointer.position->y, 0.f, screen.y - 1)};
        io.MousePos = ToImGui(position * Screen::PixelScale());
    }
    ImGui::NewFrame();
    Compositor::RequestRedraw();
}

void GuiBackend::FinishPass() {
    // A picture of the screen may be taken while a window is still open.
    if (!m_isInPass || !m_controlCounts.empty())
        return;
    m_isInPass = false;
    ImGui::Render();
    // With no field left to take it, the focus would hold on to typing.
    if (std::ranges::count(m_items, GuiItem::Kind::Field, &GuiItem::kind) == 0)
        input.DropFocus();
}

void GuiBackend::OnFrameDrawn() {
    FinishPass();
    // After a frame with a pass, the first test returns and leaves `m_isShown` set. The first
    // frame without one goes on to clean up and to redraw the screen without the GUI; later ones
    // return at the second test.
    if (std::exchange(m_isUsed, false) || !std::exchange(m_isShown, false))
        return;
    m_items.clear();
    input.windows.clear();
    input.DropFocus();
    Compositor::RequestRedraw();
}

void GuiBackend::Draw(DrawList& list) {
    FinishPass();
    const ImDrawData* data = ImGui::GetDrawData();
    // A new pass invalidates the old draw data, so while a window is still open there is none and
    // nothing is drawn.
    if (!m_isShown || !data)
        return;
    for (const ImDrawList* shapes : std::span(data->CmdLists, data->CmdListsCount))
        for (const ImDrawCmd& command : shapes->CmdBuffer)
            AddTriangles(*shapes, command, list.Scale() / Screen::PixelScale(), list);
}

Rect GuiBackend::ToPixels(const Rect& rect) const {
    const Vector2 origin = ContentOrigin();
    // Rounds the corners and not the size, so neighbours meet without a gap. At a density of 1.5,
    // units 0 to 7 and 7 to 14 become pixels 0 to 11 and 11 to 21.
    return Rect::FromCorners(origin + Rounded(rect.Min() * m_density),
                             origin + Rounded(rect.Max() * m_density));
}

void GuiBackend::DrawTexture(const std::shared_ptr<const Texture>& texture, Vector2 pixel) {
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    Shapes().AddImage(const_cast<Texture*>(texture.get()), ToImGui(pixel), ToImGui(pixel + size));
    // The shapes keep just a bare pointer, so the texture is held here until the next pass starts.
    m_textures.push_back(texture);
}

} // namespace sorrelwick
