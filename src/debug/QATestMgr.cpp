/*
 * Stores the QA switch in the data record with a floating notice for each change, and shows QA
 * texts with a prefix.
 */
#include "debug/QATestMgr.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "ui/popup/FloatMessage.h"

namespace sorrelwick {

void QATestMgr::OpenQAMode() {
    AppBoot::DataRecord().SetBool(Constant_IsQAMode, true);
    FloatMessage::Show("QA模式已打开，部分功能重启生效");
}

void QATestMgr::CloseQAMode() {
    AppBoot::DataRecord().SetBool(Constant_IsQAMode, false);
    FloatMessage::Show("QA模式已关闭");
}

void QATestMgr::ShowQAMessage(std::string_view content) {
    AnotherFloatMessage::Show("QA:" + std::string(content));
}

} // namespace sorrelwick
