/*
 * Looks up windows in the open and hidden tables and moves them in and out, keeping visibility in
 * step: entering the open table shows a window and entering the hidden one hides it. HideUI and
 * ShowUI change a window that stays in the open table, so GetUI finds it and the limits count it
 * either way. Lookups of a window by name return null on a miss, while those by event key throw.
 */
#include "kernel/FrameworkException.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIStackManager.h"
#include "ui/window/UISystemEvent.h"
#include "ui/window/WindowTable.h"

#include <algorithm>

namespace sorrelwick {

namespace {

WindowTable& OpenWindows() {
    return WindowTables::Current().open;
}

WindowTable& HiddenWindows() {
    return WindowTables::Current().hidden;
}

// Spares every open window of the name, not just one. The type of `change` also picks the
// overloads of HideUI and ShowUI that take a window.
void ForOthers(const std::string& uiName, UIWindowBase& (*change)(UIWindowBase&)) {
    for (const Ref<UIWindowBase>& ui : OpenWindows().All())
        if (ui && ui->IsOpen() && ui->UIName() != uiName)
            change(*ui);
}

} // namespace

UIWindowBase& UIManager::HideUI(UIWindowBase& ui) {
    // The status is set first, so that listeners and OnHide already see it.
    ui.m_status = WindowStatus::Hide;
    UISystemEvent::Dispatch(&ui, UIEvent::OnHide);
    ui.Hide();
    ui.OnHide();
    return ui;
}

UIWindowBase& UIManager::ShowUI(UIWindowBase& ui) {
    ui.m_status = WindowStatus::Open;
    UISystemEvent::Dispatch(&ui, UIEvent::OnShow);
    ui.Show();
    ui.OnShow();
    return ui;
}

UIWindowBase* UIManager::HideUI(const std::string& uiName) {
    UIWindowBase* ui = GetUI(uiName);
    return ui ? &HideUI(*ui) : nullptr;
}

UIWindowBase* UIManager::ShowUI(const std::string& uiName) {
    UIWindowBase* ui = GetUI(uiName);
    return ui ? &ShowUI(*ui) : nullptr;
}

void UIManager::HideOtherUI(const std::string& uiName) {
    ForOthers(uiName, &HideUI);
}

void UIManager::ShowOtherUI(const std::string& uiName) {
    ForOthers(uiName, &ShowUI);
}

UIWindowBase* UIManager::GetUI(const std::string& uiName) {
    return OpenWindows().Last(uiName);
}

UIWindowBase* UIManager::GetHideUI(const std::string& uiName) {
    return HiddenWindows().Last(uiName);
}

bool UIManager::GetIsExits(const UIWindowBase& ui) {
    return OpenWindows().Contains(ui);
}

bool UIManager::GetIsExitsHide(const UIWindowBase& ui) {
    return HiddenWindows().Contains(ui);
}

bool UIManager::GetIsExits(const std::string& uiName) {
    return OpenWindows().HasName(uiName);
}

// A window stays on the stack until its close ends, so one still playing its exit animation
// counts.
int UIManager::GetNormalUICount() {
    return GetUIStackManager().Count(UIType::Normal);
}

// Starts at the number of open namesakes and skips ids in use: with id 0 destroyed and id 1 open,
// it starts at 1, finds it taken and gives 2.
int UIManager::GetUIID(const std::string& uiName) {
    const WindowTable::Windows namesakes = WindowTables::Current().Named(uiName);
    int id = OpenWindows().Count(uiName);
    while (std::ranges::count(namesakes, id, &UIWindowBase::UIID) > 0)
        ++id;
    return id;
}

UIWindowBase& UIManager::GetUIWindowByEventKey(std::string_view eventKey) {
    const std::string_view uiName = eventKey.substr(0, eventKey.find('@'));
    for (const Ref<UIWindowBase>& ui : OpenWindows().Named(uiName))
        if (ui->UIEventKey() == eventKey)
            return *ui;
    throw FrameworkException("UIManager: GetUIWindowByEventKey error dont find UI name: ->{0}<-  {1}",
                             eventKey, uiName);
}

UIBase& UIManager::GetUIBaseByEventKey(std::string_view eventKey) {
    const std::string_view path = eventKey.substr(0, eventKey.find('.'));
    // A name may hold "_" too: only the one after an "@id" leads on to an item.
    const auto endOfKeyFrom = [path](std::size_t start) { return path.find('_', path.find('@', start)); };

    std::size_t end = endOfKeyFrom(0);
    UIBase* element = &GetUIWindowByEventKey(path.substr(0, end));
    while (end != std::string_view::npos) {
        end = endOfKeyFrom(end);
        element = &element->GetItemByKey(path.substr(0, end));
    }
    return *element;
}

void UIManager::AddUI(UIWindowBase& ui) {
    OpenWindows().Add(ui);
    ui.Show();
}

void UIManager::AddHideUI(UIWindowBase& ui) {
    HiddenWindows().Add(ui);
    ui.Hide();
}

// Leaves the window visible, so that an exit animation can be seen. The last check catches a
// window that is not open although a namesake is.
void UIManager::RemoveUI(UIWindowBase* ui) {
    if (!ui)
        throw FrameworkException("UIManager: RemoveUI error UI is null: !");
    if (!OpenWindows().HasName(ui->Name()))
        throw FrameworkException("UIManager: RemoveUI error dont find UI name: ->{0}<-  {1}", ui->Name(),
                                 ui->UIEventKey());
    if (!OpenWindows().Remove(*ui))
        throw FrameworkException("UIManager: RemoveUI error dont find UI: ->{0}<-  {1}", ui->Name(),
                                 ui->UIEventKey());
}

void UIManager::RemoveHideUI(UIWindowBase* ui) {
    if (!ui)
        throw FrameworkException("UIManager: RemoveUI error l_UI is null: !");
    if (!HiddenWindows().Remove(*ui))
        throw FrameworkException("UIManager: RemoveUI error dont find: {0}  {1}", ui->Name(),
                                 ui->UIEventKey());
}

} // namespace sorrelwick
