#include "services/poster/ShareWindow.h"

#include "app/AppBoot.h"
#include "economy/CashMgr.h"
#include "net/NetData.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UIView.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/poster/QRCode.h"
#include "services/poster/ShareNativeMgr.h"
#include "services/share/ShareMgr.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {
namespace {

constexpr int QrSide = 240;
constexpr float ButtonGuardSeconds = 5;

void SharePoster() {
    ShareMgr::Instance()->WechatShareImage(ShareNativeMgr::PartImageName);
    AppBoot::DataAnalyze().CustomEventCount("game_click_share");
}

} // namespace

void ShareWindow::OnInit() {
    UIAnimatedWindowBase::OnInit();
    m_icon = GetImage("Img_A").GetSprite();
}

void ShareWindow::OnOpen() {
    UIAnimatedWindowBase::OnOpen();
    m_isClosing = false;
    ResetValues();
    AddOnClickListener("Btn_Save", {this, &ShareWindow::On_Btn_Save_Clicked});
    AddOnClickListener("Btn_Share", {this, &ShareWindow::On_Btn_Share_Clicked});
    AddOnClickListener("Btn_close", {this, &ShareWindow::CloseSelfWinodw});
}

void ShareWindow::ResetValues() {
    const NetData& data = NetData::Instance();
    GetUIView("Go_SharePanel").Show();
    GetText("Txt_InviteCode").SetText(data.GetMyInviteCode());
    GetText("Txt_Name").SetText(Format("Hi，我是{0}", data.NickName()));

    const auto code = QRCode::Instance().GenerateQrSprite(QrSide, QrSide);
    GetImage("Img_QRCode").SetSprite(code ? code : GetImage("Img_Tempqrcode").GetSprite());

    Routines::Stop(m_avatarLoad);
    m_avatarLoad =
        StartRoutine(CashMgr::Instance().LoadImage_Sprite(data.AvatarAddress(), {}, GetImage("Img_Avatar")));
}

void ShareWindow::On_Btn_Share_Clicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, ButtonGuardSeconds);
    ShareNativeMgr::Instance()->ShareCurrentScreenshot(PrepareCapture(), {}, &SharePoster);
}

void ShareWindow::On_Btn_Save_Clicked(const InputUIOnClickEvent& click) {
    BtnCanClickControl(click, ButtonGuardSeconds);
    ShareNativeMgr::Instance()->SaveCurrentScreenshot(PrepareCapture(), {}, {this, &ShareWindow::ReportSave});
}

void ShareWindow::ReportSave(bool isSaved) {
    m_saveMessage = FloatMessage::Show(isSaved ? "保存成功" : "保存失败");
}

ScreenshotArea ShareWindow::PrepareCapture() {
    // It floats across the poster, and would be in the picture.
    if (m_saveMessage)
        m_saveMessage->Close(true);

    const Vector2 center = LocalToScreenPoint(GetTransform("Go_SharePanel"));
    const Vector2 size = (center - LocalToScreenPoint(GetTransform("Go_LeftDownObj"))) * 2;
    return {ScreenshotType::Center, center, static_cast<int>(size.x), static_cast<int>(size.y)};
}

void ShareWindow::CloseSelfWinodw() {
    if (!IsOpen() || std::exchange(m_isClosing, true))
        return;
    CashMgr::Instance().BtnClickDelay(GetButton("Btn_close"), 1);
    CashMgr::Instance().CloseUIView(GetUIView("Go_SharePanel"), {this, &ShareWindow::Close});
}

bool ShareWindow::OnEscapeActive() {
    CloseSelfWinodw();
    return true;
}

} // namespace sorrelwick
