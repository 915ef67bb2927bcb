#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "platform/math/Rect.h"

namespace sorrelwick {

/// Which point of a `ScreenshotArea` is given.
enum class ScreenshotType { LeftDown, Center };

/// In screen pixels from the bottom left.
struct ScreenshotArea {
    ScreenshotType type = ScreenshotType::LeftDown;
    Vector2 point;
    int width = 0, height = 0;

    /// The part of it that lies on the screen.
    Rect Visible() const;
};

/// Photographs the screen at the end of the frame, for sharing or for the phone's gallery. `screenDone` runs
/// as soon as the pixels are read. What fails is logged.
class ShareNativeMgr final : public TMonoSingleton<ShareNativeMgr> {
public:
    /// In the temporary cache folder.
    static constexpr std::string_view PartImageName = "sharePartImg.png";

    /// These open the system's share sheet. `callback` hears whether anything was shared.
    void ShareCurrentScreenshot(Action screenDone = {}, ActionOf<bool> callback = {});
    void ShareText(std::string_view content, ActionOf<bool> callback = {});
    /// Only writes `PartImageName`, for `saveDone` to share. After a failure there is neither file nor call.
    void ShareCurrentScreenshot(const ScreenshotArea& area, Action screenDone, Action saveDone);

    void SaveCurrentScreenshot(Action screenDone = {});
    /// `saveDone` hears whether the picture is in the gallery.
    void SaveCurrentScreenshot(const ScreenshotArea& area, Action screenDone, ActionOf<bool> saveDone);

    /// These let the player pick from the gallery. A picture is loaded at most `maxSize` texels on its longer
    /// side and shown for five seconds, in its own shape; a video is played; of the mixed picker's answer
    /// only the kind is logged.
    void PickImage(int maxSize);
    void PickVideo();
    void PickImageOrVideo();

private:
    Routine TakeScreenshotAndShare(ScreenshotArea area, std::string path, Action screenDone, Action saveDone);
    Routine TakeScreenshotAndSave(ScreenshotArea area, Action screenDone, ActionOf<bool> saveDone);
};

} // namespace sorrelwick
