/*
 * Asks the player questions in pooled boxes. Show fills a box, subscribes it to the frame update
 * for Escape and makes it appear; a button or Escape leads to HandleEvent, which closes the box
 * and then reports the answer. A closed box returns to the pool at once, while its hide may still
 * be running, so it can be shown again before that ends.
 */
#include "ui/popup/MessageBox.h"

#include "kernel/singleton/UniUpdater.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UIView.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

// RunState finds its object by type and builds it without arguments, so this pool needs a type
// that supplies the name.
struct MessageBoxPool : PopupPool {
    MessageBoxPool() : PopupPool("MessageBox") {}
};

PopupPool& Pool() {
    return RunState::Get<MessageBoxPool>();
}

} // namespace

MessageBox& MessageBox::Show(std::string_view title, std::string_view content, ActionOf<bool> completed,
                             std::string_view ok, std::string_view no, MessageBoxShowStyle showType) {
    MessageBox& box = Pool().Take<MessageBox>();
    box.completed = std::move(completed);
    box.SetCaption("root/Title/Text", title);
    box.SetCaption("root/Content/Text", content);
    box.SetCaption("root/Buttons/Ok/Text", ok);
    box.SetCaption("root/Buttons/No/Text", no);
    box.UpdateShowStyle(showType);
    box.m_shownInFrame = FrameTime::FrameCount();
    box.WatchEscape(true);
    box.Appear();
    return box;
}

void MessageBox::Close() {
    // A box that is not shown stops here, so a second Close neither hides it again nor turns the
    // windows' Escape back on.
    if (!Pool().Return(*this))
        return;
    m_shownInFrame.reset();
    Hide();
    WatchEscape(false);
}

void MessageBox::CloseAll() {
    for (const Ref<Popup>& box : Pool().Shown())
        static_cast<MessageBox&>(*box).Close();
}

void MessageBox::Dispose() {
    // Destroying the boxes bypasses Close, so the update subscription and the hold on Escape are
    // ended here first.
    for (const Ref<Popup>& box : Pool().Shown())
        static_cast<MessageBox&>(*box).WatchEscape(false);
    Pool().Dispose();
}

void MessageBox::Awake() {
    // Subscribed once for the life of the instance; HandleEvent reads whichever callback the
    // current showing has set.
    Part("root/Buttons/Ok").RequireComponent<Button>().clicked += {this, [this] { HandleEvent(true); }};
    Part("root/Buttons/No").RequireComponent<Button>().clicked += {this, [this] { HandleEvent(false); }};
    m_rootView = Part("root").GetComponent<UIView>();
    m_backgroundView = Part("BG").GetComponent<UIView>();
}

void MessageBox::SetCaption(std::string_view path, std::string_view text) const {
    Part(path).RequireComponent<Text>().SetText(text);
}

void MessageBox::UpdateShowStyle(MessageBoxShowStyle style) const {
    using enum MessageBoxShowStyle;
    const auto has = [style](MessageBoxShowStyle flag) {
        return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
    };
    // Every part is set each time, since a reused box keeps its last style. Title_Ok is 1 + 4 = 5,
    // which shows the title and OK; Default is 1 + 2 + 8 = 11, where the 8 alone brings up both
    // buttons.
    Part("root/Title").SetActive(has(ShowTitle));
    Part("root/Content").SetActive(has(ShowContent));
    Part("root/Buttons/Ok").SetActive(has(ShowOk) || has(ShowOkNo));
    Part("root/Buttons/No").SetActive(has(ShowOkNo));
}

void MessageBox::Appear() {
    SetVisible(true);
    // The instant hide also ends the last showing's hide, should that still be running.
    for (const Ref<UIView>& view : {m_rootView, m_backgroundView}) {
        if (view) {
            view->InstantHide();
            view->Show();
        }
    }
}

void MessageBox::Hide() {
    if (m_backgroundView)
        m_backgroundView->Hide();
    if (!m_rootView)
        return SetVisible(false);
    // Only the root's hide is waited for; the background goes inactive with the whole object when
    // that ends.
    m_rootView->onHidden = {this, [this] { SetVisible(false); }};
    m_rootView->Hide();
}

void MessageBox::HandleEvent(bool isOk) {
    // The buttons can still be clicked while the box hides, and such a click must not answer
    // again.
    if (!m_shownInFrame)
        return;
    // The box closes first because the callback may show another, which can be this same instance.
    // The callback is moved out before it runs, so one set by that new showing survives.
    Close();
    std::exchange(completed, {})(isOk);
}

void MessageBox::WatchEscape(bool isWatching) {
    if (UIManager* manager = UIManager::Instance())
        manager->SetIsEscapeWork(!isWatching);
    auto& update = UniUpdater::Instance().Uni_Update;
    if (isWatching)
        update += {this, &MessageBox::MyUpdate};
    else
        update -= {this, &MessageBox::MyUpdate};
}

void MessageBox::MyUpdate(const UpdateEventArgs&) {
    // The press that brought a box up does not answer it.
    if (Input::Current().WasEscapePressed() && m_shownInFrame != FrameTime::FrameCount())
        HandleEvent(false);
}

} // namespace sorrelwick
