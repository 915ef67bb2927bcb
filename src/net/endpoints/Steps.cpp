#include "net/endpoints/Steps.h"

#include "kernel/text/ParseNumber.h"
#include "kernel/timer/ITimeManager.h"
#include "kernel/timer/ITimerManager.h"

namespace sorrelwick {

void Later(HTTPNetMgr& net, float seconds, Action step) {
    FrameworkBoot::Timer().Post2Scale({&net, std::move(step)}, seconds);
}

void AnnounceUserData() {
    FrameworkBoot::Event().Fire<RefreshUseInfoDataEventArgs>();
}

RequestPipeline::FailAction WithText(const HTTPNetMgr::TextAction& onFail) {
    return [onFail](const RequestFailure& failure) { onFail(failure.text); };
}

std::uint32_t UnixSeconds() {
    return FrameworkBoot::GetModule<ITimeManager>().GetLocalTimeStampSeconds();
}

std::string PlayTimeSince(std::string_view stamp) {
    const auto now =
        static_cast<std::int64_t>(FrameworkBoot::GetModule<ITimeManager>().GetLocalTimeStampMilliseconds());
    return std::to_string(now - ParseNumber<std::int64_t>(stamp).value_or(now));
}

} // namespace sorrelwick
