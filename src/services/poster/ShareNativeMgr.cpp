#include "services/poster/ShareNativeMgr.h"

#include "kernel/json/NativeJson.h"
#include "kernel/log/Log.h"
#include "platform/canvas/Canvas.h"
#include "platform/display/Screen.h"
#include "platform/native/MainThreadCallback.h"
#include "platform/native/Native.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorrelwick {
namespace {

constexpr std::string_view WholeImageName = "shared img.png";
constexpr std::string_view Album = "GalleryTest";
constexpr std::string_view AlbumImageName = "GameImage.png";
constexpr double PickedImageSeconds = 5;

NativeHandle Gallery() {
    return Native::Class("device.Gallery");
}

template <class... Args>
NativeHandle Listener(std::type_identity_t<ActionOf<Args...>> onResult) {
    const NativeHandle listener = NativeObject::Create("device.Listener");
    DefineOnMainThread<Args...>(*listener, "onResult", std::move(onResult));
    return listener;
}

ScreenshotArea WholeScreen() {
    return {.width = Screen::Width(), .height = Screen::Height()};
}

std::string CachePath(std::string_view fileName) {
    return Format("{0}/{1}", Folders::TemporaryCache(), fileName);
}

/// The bytes of a PNG file.
std::string Capture(const ScreenshotArea& area, const Action& screenDone) {
    const Rect visible = area.Visible();
    if (visible.width < 1 || visible.height < 1)
        throw std::runtime_error("its area is empty or off the screen");
    const auto picture = Screen::ReadPixels(visible);
    screenDone();
    return picture->EncodePng();
}

void OpenShareSheet(std::string_view part, std::string_view value, ActionOf<bool> callback) {
    Native::Class("device.ShareSheet")
        ->Call("Open", ToNativeJson(JsonValue().Set(part, value)), Listener<bool>(std::move(callback)));
}

void LogPermission(const NativeValue& result) {
    Console::Log("Permission result: " + result.As<std::string>());
}

/// `onPicked` is skipped when the player cancels.
void Pick(std::string_view types, std::string_view title, std::string logPrefix,
          ActionOf<const std::string&> onPicked) {
    const auto onResult = [logPrefix = std::move(logPrefix),
                           onPicked = std::move(onPicked)](const std::string& path) {
        if (path.empty())
            return;
        Console::Log(logPrefix + path);
        onPicked(path);
    };
    LogPermission(Gallery()->Call("Pick", types, title, Listener<std::string>(onResult)));
}

/// The picture at most `maxSize` texels on its longer side, as a gallery's loader hands it over.
std::shared_ptr<Texture> LoadPicked(const std::string& path, int maxSize) {
    auto picture = Files::Exists(path) ? Texture::Decode(Files::Read(path)) : nullptr;
    const int longer = picture ? std::max(picture->Width(), picture->Height()) : 0;
    if (maxSize <= 0 || longer <= maxSize)
        return picture;
    const double shrink = static_cast<double>(maxSize) / longer;
    const auto side = [shrink](int length) {
        return std::max(1, static_cast<int>(std::lround(length * shrink)));
    };
    const auto fitted = picture->Fitted({picture->Bounds(), side(picture->Width()), side(picture->Height())});
    return std::make_shared<Texture>(fitted->Width(), fitted->Height(),
                                     std::vector<Pixel>(fitted->Pixels().begin(), fitted->Pixels().end()));
}

/// The picture lies on a card one unit wide, 2.5 units before the eye of a camera that sees 60 degrees
/// from bottom to top, and as tall as the picture's shape makes it.
Vector2 PickedImageSize(const Texture& picture) {
    constexpr double Distance = 2.5;
    constexpr double HalfFieldOfView = std::numbers::pi / 6;
    const auto width = static_cast<float>(Screen::Height() / (2 * Distance * std::tan(HalfFieldOfView)));
    return {width, width * static_cast<float>(picture.Height()) / static_cast<float>(picture.Width())};
}

void ShowPickedImage(const std::string& path, int maxSize) {
    const auto picture = LoadPicked(path, maxSize);
    if (!picture) {
        Console::Log("Couldn't load texture from " + path);
        return;
    }

    SceneObject& canvas = SceneObject::Create("PickedImage");
    canvas.AddComponent<Canvas>();
    auto& image = SceneObject::Create("Image", &canvas).AddComponent<Image>();
    image.SetSprite(Sprite::Create(picture));
    image.Transform().SetSizeDelta(PickedImageSize(*picture));
    Application::PostDelayed(PickedImageSeconds, {&canvas, &SceneObject::Destroy});
}

} // namespace

Rect ScreenshotArea::Visible() const {
    const Vector2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vector2 half{static_cast<float>(width / 2), static_cast<float>(height / 2)};
    const Vector2 corner = type == ScreenshotType::Center ? point - half : point;
    return Rect::FromCorners(corner, corner + size).Intersection(Rect::FromCorners({}, Screen::Size()));
}

void ShareNativeMgr::ShareCurrentScreenshot(Action screenDone, ActionOf<bool> callback) {
    const std::string path = CachePath(WholeImageName);
    StartRoutine(TakeScreenshotAndShare(WholeScreen(), path, std::move(screenDone),
                                        [path, callback] { OpenShareSheet("imagePath", path, callback); }));
}

void ShareNativeMgr::ShareText(std::string_view content, ActionOf<bool> callback) {
    OpenShareSheet("text", content, std::move(callback));
}

void ShareNativeMgr::ShareCurrentScreenshot(const ScreenshotArea& area, Action screenDone, Action saveDone) {
    StartRoutine(
        TakeScreenshotAndShare(area, CachePath(PartImageName), std::move(screenDone), std::move(saveDone)));
}

void ShareNativeMgr::SaveCurrentScreenshot(Action screenDone) {
    SaveCurrentScreenshot(WholeScreen(), std::move(screenDone), {});
}

void ShareNativeMgr::SaveCurrentScreenshot(const ScreenshotArea& area, Action screenDone,
                                           ActionOf<bool> saveDone) {
    StartRoutine(TakeScreenshotAndSave(area, std::move(screenDone), std::move(saveDone)));
}

Routine ShareNativeMgr::TakeScreenshotAndShare(ScreenshotArea area, std::string path, Action screenDone,
                                               Action saveDone) {
    co_await EndOfFrame();
    try {
        Files::Remove(path);
        Files::WriteAtomically(path, Capture(area, screenDone));
    } catch (const std::runtime_error& error) {
        Log::Error("The screenshot cannot be shared: {0}", error.what());
        co_return;
    }
    saveDone();
}

Routine ShareNativeMgr::TakeScreenshotAndSave(ScreenshotArea area, Action screenDone,
                                              ActionOf<bool> saveDone) {
    co_await EndOfFrame();
    const auto onSaved = [saveDone](bool isSaved, const std::string& path) {
        Console::Log(Format("Media save result: {0} {1}", isSaved, path));
        saveDone(isSaved);
    };
    try {
        LogPermission(Gallery()->Call("SaveImage", Capture(area, screenDone), Album, AlbumImageName,
                                      Listener<bool, std::string>(onSaved)));
    } catch (const std::runtime_error& error) {
        Log::Error("The screenshot cannot be saved: {0}", error.what());
        saveDone(false);
    }
}

void ShareNativeMgr::PickImage(int maxSize) {
    Pick("image/*", {},
         "Image path: ", [maxSize](const std::string& path) { ShowPickedImage(path, maxSize); });
}

void ShareNativeMgr::PickVideo() {
    Pick("video/*", "Select a video", "Video path: ", [](const std::string& path) {
        Gallery()->Call("PlayFullScreen", "file://" + path);
    });
}

void ShareNativeMgr::PickImageOrVideo() {
    if (!Gallery()->Call("CanPickSeveralTypes").As<bool>())
        return;
    Pick("image/* video/*", "Select an image or video", "Media path: ", [](const std::string& path) {
        const auto kind = Gallery()->Call("KindOf", path).As<std::string>();
        Console::Log(kind.empty() ? "Probably picked something else" : "Picked " + kind);
    });
}

} // namespace sorrelwick
