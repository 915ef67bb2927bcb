#pragma once

#include "platform/core/Delegate.h"
#include "ui/popup/Popup.h"

#include <cstdint>
#include <optional>

namespace sorrelwick {

class UIView;
struct UpdateEventArgs;

/// The parts of a message box that are visible, as flags.
enum class MessageBoxShowStyle {
    ShowTitle = 1,
    ShowContent = 2,
    ShowOk = 4,
    ShowOkNo = 8,
    Default = ShowTitle | ShowContent | ShowOkNo,
    Title_Content_Ok = ShowTitle | ShowContent | ShowOk,
    Title_Ok = ShowTitle | ShowOk,
    Title_OkNo = ShowTitle | ShowOkNo,
    Content_Ok = ShowContent | ShowOk,
    Content_OkNo = ShowContent | ShowOkNo,
};

/// A question with OK and No. Any number may be shown at once; Escape answers them all with No, and is kept
/// from the windows meanwhile.
class MessageBox final : public Popup {
public:
    /// `completed` is given true for OK. It runs once, after the box has closed, and may show another.
    static MessageBox& Show(std::string_view title, std::string_view content, ActionOf<bool> completed = {},
                            std::string_view ok = "确定", std::string_view no = "取消",
                            MessageBoxShowStyle showType = MessageBoxShowStyle::Default);

    /// These three run no `completed`.
    void Close();
    static void CloseAll();
    /// Destroys every box, shown or not.
    static void Dispose();

    ActionOf<bool> completed;

private:
    void Awake() override;
    void SetCaption(std::string_view path, std::string_view text) const;
    void UpdateShowStyle(MessageBoxShowStyle style) const;
    void Appear();
    void Hide();
    void HandleEvent(bool isOk);
    void WatchEscape(bool isWatching);
    void MyUpdate(const UpdateEventArgs&);

    Ref<UIView> m_rootView;
    Ref<UIView> m_backgroundView;
    /// None while it is closed.
    std::optional<std::uint64_t> m_shownInFrame;
};

} // namespace sorrelwick
