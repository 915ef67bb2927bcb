#pragma once

#include "economy/common/Flows.h"
#include "net/HTTPNetMgr.h"
#include "ui/window/UIManager.h"

namespace sorrelwick::Flows {

using DataRequest = void (HTTPNetMgr::*)(const Action& onSuccess, const Action& onFail);

/// Opens a window once `request` has brought what it shows.
template <class Window>
void FetchAndOpen(DataRequest request) {
    (HTTPNetMgr::Instance()->*request)([] { UIManager::OpenUIWindow<Window>(); }, &FloatRequestFailed);
}

/// The same, but without asking while the stored reply is fresh.
template <class Window>
void OpenWithData(bool isFresh, DataRequest request) {
    if (isFresh)
        UIManager::OpenUIWindow<Window>();
    else
        FetchAndOpen<Window>(request);
}

} // namespace sorrelwick::Flows
