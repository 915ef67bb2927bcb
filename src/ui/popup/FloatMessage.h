#pragma once

#include "platform/core/RunState.h"
#include "platform/core/TypeName.h"
#include "platform/tween/Tween.h"
#include "ui/popup/Popup.h"

#include <cstdint>

namespace sorrelwick {

class CanvasGroup;
class UIView;

/// One floating message: it rises, fades and returns to its channel.
class FloatingText final : public Popup {
public:
    /// Ends the showing early; with `forbid` the text vanishes at once.
    void Close(bool forbid = false);

    /// Runs once, when the showing ends and before the fade.
    Action completed;

private:
    friend class FloatChannel;

    void Awake() override;
    void Appear(PopupPool& pool, std::string_view content, float showTime);
    void Hide();
    void OnRealClose();

    PopupPool* m_pool = nullptr;
    Ref<CanvasGroup> m_content;
    Vector3 m_restingPosition;
    Ref<UIView> m_rootView;
    Tween m_rise;
    int m_timerId = 0;
    bool m_isHiding = false;
};

/// Shows one message at a time, from the template of its name.
class FloatChannel {
public:
    explicit FloatChannel(std::string name) : m_pool(std::move(name)) {}

    FloatingText* Present(std::string_view content, float showTime, Action completed);
    void CloseShown();
    void DisposeAll() { m_pool.Dispose(); }

private:
    bool IsRepeat(std::string_view content, std::uint64_t now) const;

    PopupPool m_pool;
    std::string m_lastMessage;
    std::uint64_t m_lastTimestamp = 0;
};

template <class Self>
class FloatChannelOf : FloatChannel {
public:
    FloatChannelOf() : FloatChannel(TypeName<Self>()) {}

    /// Replaces the channel's message, for `showTime` seconds of scaled time. The same text again within 300
    /// ms is dropped, and gives null.
    static FloatingText* Show(std::string_view content, float showTime = 2, Action completed = {}) {
        return Channel().Present(content, showTime, std::move(completed));
    }
    static void CloseAll() { Channel().CloseShown(); }
    /// Destroys every instance, and runs no `completed`.
    static void Dispose() { Channel().DisposeAll(); }

private:
    static FloatChannel& Channel() { return RunState::Get<FloatChannelOf>(); }
};

/// The game's floating messages.
class FloatMessage final : public FloatChannelOf<FloatMessage> {};
/// Those of the debugging tools, which leave the game's alone.
class AnotherFloatMessage final : public FloatChannelOf<AnotherFloatMessage> {};

} // namespace sorrelwick
