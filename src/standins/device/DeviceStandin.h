#pragma once

#include "standins/base/Standin.h"

namespace sorrelwick::standins {

/// The publisher's device tool, the package manager and the missing gyroscope. The facts come from the
/// settings group "device"; asking for one is not journaled.
///
/// Operations: "validity", which can fail.
class DeviceStandin final : public Standin {
public:
    static constexpr std::string_view ToolClass = "cn.marn.hubralib.SystemTool";

    /// Never empty, or the login would be tried for ever.
    static std::string DeviceId();

    DeviceStandin();

private:
    void DefineFacts(NativeObject& tool);
    void DefinePackageManager();
    void CheckValidity(const NativeHandle& listener) const;
    void PromptForUpdate(const std::string& url, const std::string& title, const std::string& content,
                         int isForced) const;
};

} // namespace sorrelwick::standins
