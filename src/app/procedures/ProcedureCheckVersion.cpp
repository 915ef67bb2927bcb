/*
 * Brings the resource versions and the changed bundles up to date before the start goes on to
 * ProcedureHotFix, or goes there at once when no check is needed. The straight path runs through
 * OpenWindow, StartUpdate, OnVersions, StartDownload and OnComplete, with callbacks linking the
 * steps that have to wait. A failure branches into a two-button question, whose retry answer leads
 * back to StartUpdate. The window may be absent throughout, so every use of m_window is checked
 * and the update runs without it.
 */
#include "app/procedures/ProcedureCheckVersion.h"

#include "app/AppBoot.h"
#include "app/AppPlayMgr.h"
#include "app/StartUpValues.h"
#include "app/procedures/ProcedureHotFix.h"
#include "app/windows/StartUpWindows.h"
#include "platform/loop/Application.h"
#include "resources/Assets.h"
#include "resources/bundles/Versions.h"
#include "resources/download/Downloader.h"
#include "resources/download/NetworkMonitor.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

struct Choice {
    std::string_view caption;
    Action action;
};

Choice Quit() {
    return {"退出", [] { Application::Current().Quit(); }};
}

/// The back key takes the second choice.
void Ask(std::string_view question, const Choice& first, const Choice& second) {
    // Copies both actions, so that the callback does not depend on the Choice arguments, which may
    // be temporaries that end with the call.
    const auto choose = [onFirst = first.action, onSecond = second.action](bool isFirst) {
        (isFirst ? onFirst : onSecond)();
    };
    MessageBox::Show("提示", question, choose, first.caption, second.caption);
}

} // namespace

void ProcedureCheckVersion::OnEnter(ProcedureOwner&) {
    m_monitor = NetworkMonitor::Instance();
    // Subscribed ahead of the GoTo below, so that OnLeave has a matching handler to remove even
    // when the procedure is left at once.
    m_monitor->onReachabilityChanged += {this, &ProcedureCheckVersion::OnReachabilityChanged};

    // If CreateUIWindow returns a load request, opening waits for its completed event; without one
    // the window is opened directly.
    if (!AppBoot::Instance()->NeedCheckVersion())
        GoTo<ProcedureHotFix>();
    else if (const auto load = UIManager::CreateUIWindow<CheckVersionWindow>())
        load->completed += {this, [this](AssetRequest&) { OpenWindow(); }};
    else
        OpenWindow();
}

void ProcedureCheckVersion::OnLeave(ProcedureOwner&, bool) {
    if (m_monitor)
        m_monitor->onReachabilityChanged -= {this, &ProcedureCheckVersion::OnReachabilityChanged};
}

void ProcedureCheckVersion::OpenWindow() {
    m_window = UIManager::OpenUIWindow<CheckVersionWindow>(
        {}, [](UIWindowBase&, const UIParams&) { AppPlayMgr::Instance().CloseProcedureSplashWindow(); });
    if (m_window)
        m_window->SetVersionString(Assets::CurrentVersions()->ver);
    StartUpdate();
}

// Where every attempt begins, the first and the retried ones. A retry after a failed store
// therefore asks for the versions again as well, and works out anew what has to be downloaded.
void ProcedureCheckVersion::StartUpdate() {
    ShowMessage("正在获取版本信息...");
    if (Reachability::Current() == NetworkReachability::NotReachable)
        Ask("请检查网络连接状态", {"重试", {this, &ProcedureCheckVersion::StartUpdate}}, Quit());
    else
        Assets::DownloadVersions({this, &ProcedureCheckVersion::OnVersions});
}

// An empty error string means success.
void ProcedureCheckVersion::OnVersions(const std::string& error) {
    const StartUpValues& values = AppBoot::Instance()->Values();
    if (!error.empty()) {
        // Going on with the versions at hand is offered only if noUpdateCanPlay is set. Otherwise
        // the second choice, and with it the back key, quits.
        const Choice enter{"直接进入", {this, [this] { GoTo<ProcedureHotFix>(); }}};
        return Ask(Format("获取服务器版本失败：{0}", error),
                   {"重试", {this, &ProcedureCheckVersion::StartUpdate}},
                   values.noUpdateCanPlay ? enter : Quit());
    }

    // No downloader means that there is nothing to fetch, which counts as a completed update.
    const auto downloader = Assets::DownloadAll(values.patches4Init);
    if (!downloader)
        return OnComplete();
    // Only carrier data asks the player first, because of the volume; otherwise the download
    // starts without a question.
    if (Reachability::Current() != NetworkReachability::ViaCarrierDataNetwork)
        return StartDownload(*downloader);
    Ask(Format("发现内容更新，总计需要下载 {0} 内容", Downloader::GetDisplaySize(downloader->Size())),
        {"下载", {this, [this, downloader] { StartDownload(*downloader); }}}, Quit());
}

// The handlers are attached before Start, so that an event raised early in the download is not
// missed.
void ProcedureCheckVersion::StartDownload(Downloader& downloader) {
    downloader.onUpdate += {this, &ProcedureCheckVersion::OnProgress};
    downloader.onFinished += {this, &ProcedureCheckVersion::OnComplete};
    downloader.onFailed += {this, &ProcedureCheckVersion::OnStoringFailed};
    downloader.Start();
}

void ProcedureCheckVersion::OnStoringFailed(const std::string&) {
    // The update can wait: what is not on the disk is read from the server, or else as shipped. The log has
    // the error itself.
    Ask("更新内容无法保存，请检查存储空间", {"重试", {this, &ProcedureCheckVersion::StartUpdate}},
        {"直接进入", {this, [this] { GoTo<ProcedureHotFix>(); }}});
}

void ProcedureCheckVersion::OnProgress(std::int64_t downloaded, std::int64_t total, float speed) {
    ShowMessage(Format("下载中...{0}/{1}, 速度：{2}", Downloader::GetDisplaySize(downloaded),
                       Downloader::GetDisplaySize(total), Downloader::GetDisplaySpeed(speed)));
    // A total of zero would divide by zero, so the bar then stays where it is and only the text
    // changes. With 5 of 20 bytes the bar gets 0.25.
    if (m_window && total > 0)
        m_window->SetProgressValue(static_cast<float>(downloaded) / static_cast<float>(total));
}

// Also called directly by OnVersions when nothing had to be downloaded. No progress was reported
// then, so the bar is filled here, and the version is read again in case the update changed it.
void ProcedureCheckVersion::OnComplete() {
    if (m_window) {
        m_window->SetProgressValue(1);
        m_window->SetVersionString(Assets::CurrentVersions()->ver);
    }
    ShowMessage("更新完成");
    GoTo<ProcedureHotFix>();
}

// Only tells the player. What happens next is decided by the outcome of the request or download
// itself.
void ProcedureCheckVersion::OnReachabilityChanged(NetworkReachability reachability) {
    if (reachability == NetworkReachability::NotReachable)
        ShowMessage("网络错误");
}

void ProcedureCheckVersion::ShowMessage(std::string_view message) {
    if (m_window)
        m_window->SetMessageString(message);
}

} // namespace sorrelwick
