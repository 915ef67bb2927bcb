/*
 * Plays the game's part towards the network client. Calls that would change something in the game
 * are written down as short texts, which a test compares after Take. Questions are answered from
 * public members or fixed values and leave no note. Callbacks for a closed notice and for the
 * validity check are kept, so that the test decides when they run.
 */
#pragma once

#include "kernel/record/DefaultDataRecordHelper.h"
#include "net/INetHost.h"
#include "net/records/UserRecords.h"

#include <utility>

namespace sorrelwick::test {

using Lines = std::vector<std::string>;

/// Stands where the game would, and writes down what the client asks of it.
class RecordingHost final : public INetHost {
public:
    /// The calls since the last `Take`.
    Lines Take() { return std::exchange(m_calls, {}); }
    // The stored action is emptied before it runs, so an action that shows another notice keeps
    // the new callback, and none runs twice.
    void CloseNotice() { std::exchange(m_onNoticeClosed, {})(); }

    // The client's suffix is appended to it, so "phone-1" becomes "phone-1qzVersionTwo".
    std::string deviceId = "phone-1";
    DeviceFlags flags{.isDevMode = true, .simCount = 2};
    bool isAccessibilityEnabled = false;
    // Set once the client has asked for a check; a later check replaces it. The test may call it
    // from another thread.
    ActionOf<int> answerValidity;

    std::string ChannelId() override { return "store"; }
    std::string DeviceId(std::string_view suffix) override { return deviceId + std::string(suffix); }
    DeviceFlags ReadDeviceFlags() override { return flags; }
    bool IsAccessibilityEnabled() override { return isAccessibilityEnabled; }
    void CheckDeviceValidity(ActionOf<int> onResult) override { answerValidity = onResult; }
    // Forwards the callback to the platform's event, so a change raised there reaches the client
    // without passing through this class.
    void WatchReachability(ActionOf<NetworkReachability> onChanged) override {
        Reachability::Changed() += onChanged;
    }
    TouchSums RecordedTouches() override { return {.screen = {541.5f, 1235, 0}}; }

    void FloatText(std::string_view text) override { Note("float ", text); }
    // The title comes first, so a test can pick out a notice by how its text begins.
    void ShowNotice(const Notice& notice, Action onClosed) override {
        Note("notice ", notice.title + "|" + notice.content + "|" + notice.okText);
        m_onNoticeClosed = onClosed;
    }
    void ShowNativeUpdatePrompt(const UpdateOffer& offer) override {
        Note(offer.isForced ? "force update " : "offer update ",
             offer.appUrl + "|" + offer.title + "|" + offer.content);
    }
    // The closing action is dropped, so whatever the client does after this window never starts.
    void ShowUpdateWindow(const UpdateOffer&, Action) override { Note("update window"); }
    void CloseWebPage() override { Note("close page"); }
    // Row 12 gives "row 12: {0}"; the placeholder shows whether the client fills in the text.
    std::string CustomString(int row) override { return "row " + std::to_string(row) + ": {0}"; }

    void UserLoginDone() override { Note("logged in"); }
    void UserInfoDone() override { Note("checked"); }
    void StartEconomy() override { Note("economy"); }
    void ForbidRewarded(int rule) override { Note("forbid ", std::to_string(rule)); }
    void UnlockForbidRewarded() override { Note("unlock"); }
    void SetIdentity(const UserIdCardAuthenticationData& identity) override {
        Note("age ", std::to_string(identity.age));
    }
    void CountEvent(std::string_view name) override { Note("count ", name); }
    IDataRecordHelper& Records() override { return m_records; }
    void SaveAppData() override { Note("save"); }
    void Quit() override { Note("quit"); }

private:
    // The detail is joined on without a separator, so names that take one end in a space, as in
    // "float ".
    void Note(std::string call, std::string_view detail = {}) { m_calls.push_back(call.append(detail)); }

    Lines m_calls;
    Action m_onNoticeClosed;
    DefaultDataRecordHelper m_records;
};

} // namespace sorrelwick::test
