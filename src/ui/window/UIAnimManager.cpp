#include "ui/window/UIAnimManager.h"

#include "kernel/log/Log.h"
#include "ui/window/UISystemEvent.h"
#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

struct UIAnimManager::Direction {
    UIEvent started;
    Routine (UIWindowBase::*animate)(UIAnimCallBack);
    UIEvent completed;
    void (UIWindowBase::*onComplete)();
    WindowStatus outcome;
};

const UIAnimManager::Direction UIAnimManager::Enter{UIEvent::OnStartEnterAnim, &UIWindowBase::EnterAnim,
                                                    UIEvent::OnCompleteEnterAnim,
                                                    &UIWindowBase::OnCompleteEnterAnim, WindowStatus::Open};
const UIAnimManager::Direction UIAnimManager::Exit{UIEvent::OnStartExitAnim, &UIWindowBase::ExitAnim,
                                                   UIEvent::OnCompleteExitAnim,
                                                   &UIWindowBase::OnCompleteExitAnim, WindowStatus::Close};

void UIAnimManager::StartEnterAnim(UIWindowBase& ui, UICallBack callBack, UIParams objs) {
    Begin(Enter, ui, std::move(callBack), std::move(objs));
}

void UIAnimManager::StartExitAnim(UIWindowBase& ui, UICallBack callBack, UIParams objs) {
    Begin(Exit, ui, std::move(callBack), std::move(objs));
}

void UIAnimManager::EndEnterAnim(UIWindowBase& ui, const UICallBack& callBack, const UIParams& objs) {
    End(Enter, ui, callBack, objs);
}

void UIAnimManager::EndExitAnim(UIWindowBase& ui, const UICallBack& callBack, const UIParams& objs) {
    End(Exit, ui, callBack, objs);
}

void UIAnimManager::Begin(const Direction& direction, UIWindowBase& ui, UICallBack callBack, UIParams objs) {
    const Ref opening = *ui.m_opening;
    UISystemEvent::Dispatch(&ui, direction.started);
    if (!opening)
        return;
    const auto end = [&direction, &ui, callBack = std::move(callBack), objs = std::move(objs)] {
        End(direction, ui, callBack, objs);
    };
    Routines::Start(*opening, (ui.*direction.animate)({opening.Get(), end}));
}

void UIAnimManager::End(const Direction& direction, UIWindowBase& ui, const UICallBack& callBack,
                        const UIParams& objs) {
    const Ref opening = *ui.m_opening;
    UISystemEvent::Dispatch(&ui, direction.completed);
    (ui.*direction.onComplete)();
    if (!opening)
        return;
    ui.m_status = direction.outcome;
    try {
        callBack(ui, objs);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

} // namespace sorrelwick
