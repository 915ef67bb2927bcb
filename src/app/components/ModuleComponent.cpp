#include "app/components/ModuleComponent.h"

#include "kernel/FrameworkException.h"
#include "platform/core/Console.h"

namespace sorrelwick::detail {
namespace {
constexpr std::string_view MissingModule = "{0} manager is invalid.";
}

// A fatal entry is an exception: the boundaries turn it into a line, so that start-up goes on.

void ReportDirtySingleton() {
    Guarded([] { Log::Fatal("dirty singleton, using appboot to call me"); });
}

void ReportMissingModule(LogLevel level, std::string_view moduleName) {
    Guarded([&] { Log::Write(level, MissingModule, {moduleName}); });
}

void ThrowMissingModule(std::string_view moduleName) {
    throw FrameworkException(MissingModule, moduleName);
}

} // namespace sorrelwick::detail
