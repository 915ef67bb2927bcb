#pragma once

#include "ui/window/UITypes.h"

namespace sorrelwick {

/// Lets anyone follow the life of the windows of one name, or of all windows.
class UISystemEvent {
public:
    static void RegisterEvent(const std::string& uiName, UIEvent event, UICallBack callBack);
    static void RemoveEvent(const std::string& uiName, UIEvent event, const UICallBack& callBack);
    static void RegisterAllUIEvent(UIEvent event, UICallBack callBack);
    static void RemoveAllUIEvent(UIEvent event, const UICallBack& callBack);

    /// Calls those who follow all windows first. What they throw reaches the caller.
    static void Dispatch(UIWindowBase* ui, UIEvent event, const UIParams& objs = {});
};

} // namespace sorrelwick
