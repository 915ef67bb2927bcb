#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

enum class AllowedSchemes { Web, WebAndStore };

/// Hands an address to the system's browser or app store. Addresses often come from a server, so one with
/// another scheme, or with control characters, is refused with a warning. False when nothing was opened.
bool OpenAddress(std::string_view address, AllowedSchemes allowed = AllowedSchemes::Web);

/// Takes the addresses that `OpenAddress` lets through. Unless one is installed in `RunState`, the desktop's
/// does.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    virtual bool Open(const std::string& address) = 0;
};

/// Starts a program with the address as its only argument, without a shell, and does not wait for it.
class DesktopAddressOpener final : public IAddressOpener {
public:
    explicit DesktopAddressOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}

    bool Open(const std::string& address) override;

private:
    std::string m_program;
};

class RecordingAddressOpener final : public IAddressOpener {
public:
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }

    std::vector<std::string> opened;
};

} // namespace sorrelwick
