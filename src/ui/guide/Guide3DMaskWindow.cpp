#include "ui/guide/Guide3DMaskWindow.h"

#include "kernel/event/IEventManager.h"
#include "platform/core/TypeName.h"
#include "ui/guide/GuidanceController.h"
#include "ui/guide/GuideEventArgs.h"

namespace sorrelwick {

namespace {

constexpr const char* Marker = "Btn_test";
constexpr const char* Backdrop = "Img_bg";
constexpr const char* HandToTopLeft = "Hand2LeftTop";
constexpr const char* HandToTopRight = "Hand2RTop";

} // namespace

void Guide3DMaskWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    ClearCircleTarget();
}

void Guide3DMaskWindow::SetTargetPosition(Vector3 position) {
    GetTransform(Marker).SetPosition(position);
}

void Guide3DMaskWindow::SetCircleTarget(GuideHand3dMaskType hand2Point, bool isPauseGame, float timer) {
    SetCircleTarget(GetTransform(Marker), isPauseGame, timer);
    m_handTimer.Kill();
    if (hand2Point == GuideHand3dMaskType::NoHand)
        return;
    const char* hand = hand2Point == GuideHand3dMaskType::Point2TopLeft ? HandToTopLeft : HandToTopRight;
    const auto askForHand = [hand] {
        EventMgr().Fire<ShowGuideHandEventArgs>(hand, TypeName<Guide3DMaskWindow>(), Marker);
    };
    m_handTimer = Tween::Start(*this, {}, timer, {}, {.onComplete = askForHand});
}

void Guide3DMaskWindow::SetCircleTarget(const RectTransform& target, bool isPauseGame, float timer) {
    SetActive(Backdrop, true);
    Get<CircleGuidanceController>(Backdrop).SetTarget(target, isPauseGame, timer);
}

void Guide3DMaskWindow::ClearCircleTarget() {
    for (const char* hand : {HandToTopLeft, HandToTopRight})
        EventMgr().Fire<HideGuideHandEventArgs>(hand);
    m_handTimer.Kill();
    Get<CircleGuidanceController>(Backdrop).ClearTaget();
    SetActive(Backdrop, false);
}

} // namespace sorrelwick
