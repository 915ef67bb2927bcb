#pragma once

#include "net/RequestArguments.h"
#include "platform/http/Reachability.h"
#include "platform/math/Vector.h"

namespace sorrelwick {

class IDataRecordHelper;
struct UserIdCardAuthenticationData;

struct DeviceFlags {
    bool isRooted = false;
    bool isDevMode = false;
    bool isEmulator = false;
    int simCount = 0;
};

/// What the touches since the current question appeared add up to.
struct TouchSums {
    Vector3 screen, gyroscope;
};

/// A message box with one button.
struct Notice {
    std::string title, content, okText;
};

/// All that the game-server client needs of the game around it, so that it also runs without one.
class INetHost {
public:
    static INetHost& Current();
    virtual ~INetHost() = default;

    // The device
    virtual std::string ChannelId() = 0;
    /// The id to send: the device's own, which may still be empty, followed by `suffix`.
    virtual std::string DeviceId(std::string_view suffix) = 0;
    virtual DeviceFlags ReadDeviceFlags() = 0;
    virtual bool IsAccessibilityEnabled() = 0;
    /// The result may come on any thread, or never.
    virtual void CheckDeviceValidity(ActionOf<int> onResult) = 0;
    virtual void WatchReachability(ActionOf<NetworkReachability> onChanged) = 0;
    virtual TouchSums RecordedTouches() = 0;

    // The screen
    virtual void FloatText(std::string_view text) = 0;
    /// `onClosed` runs however the box is closed, so the back key is no way around it.
    virtual void ShowNotice(const Notice& notice, Action onClosed) = 0;
    virtual void ShowNativeUpdatePrompt(const UpdateOffer& offer) = 0;
    virtual void ShowUpdateWindow(const UpdateOffer& offer, Action appShutdown) = 0;
    virtual void CloseWebPage() = 0;
    virtual std::string CustomString(int row) = 0;

    // The game
    virtual void UserLoginDone() = 0;
    virtual void UserInfoDone() = 0;
    virtual void StartEconomy() = 0;
    virtual void ForbidRewarded(int rule) = 0;
    virtual void UnlockForbidRewarded() = 0;
    virtual void SetIdentity(const UserIdCardAuthenticationData& identity) = 0;
    virtual void CountEvent(std::string_view name) = 0;
    virtual IDataRecordHelper& Records() = 0;
    virtual void SaveAppData() = 0;
    virtual void Quit() = 0;
};

} // namespace sorrelwick
