/*
 * Checks an address, then passes it to the opener installed in `RunState`, or to a temporary
 * desktop one if there is none. The desktop opener spawns its program directly and leaves a
 * background thread to collect the exit status.
 */
#include "platform/native/AddressOpener.h"

#include "platform/core/Console.h"
#include "platform/core/RunState.h"
#include "platform/http/Url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <thread>

namespace sorrelwick {
namespace {

// The bytes are compared as unsigned, since a signed char would make the bytes of UTF-8 text
// beyond ASCII negative and so refuse them as control characters.
bool IsAllowed(std::string_view address, AllowedSchemes allowed) {
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }))
        return false;
    const std::string scheme = Url::Scheme(address);
    const bool isStore = scheme == "market" || scheme == "taptap";
    return Url::IsWeb(address) || (isStore && allowed == AllowedSchemes::WebAndStore);
}

} // namespace

bool OpenAddress(std::string_view address, AllowedSchemes allowed) {
    if (!IsAllowed(address, allowed)) {
        Console::Warning("Refused to open an address of this kind.");
        return false;
    }
    DesktopAddressOpener desktop;
    IAddressOpener* installed = RunState::Find<IAddressOpener>();
    return (installed ? *installed : desktop).Open(std::string(address));
}

bool DesktopAddressOpener::Open(const std::string& address) {
    // The argument array wants pointers to mutable chars, hence the copy, and a null pointer to
    // end it.
    std::string argument = address;
    const std::array<char*, 3> arguments{m_program.data(), argument.data(), nullptr};

    // In a session of its own, so that the browser does not get the game's Ctrl-C.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The call returns the error number itself instead of setting `errno`.
    const int error =
        posix_spawnp(&child, m_program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);

    if (error != 0) {
        Console::Error("Cannot start " + m_program + ": " + std::generic_category().message(error));
        return false;
    }
    // Without a wait the finished child would stay a zombie. The thread captures only the process
    // id, because the opener may be gone before the program ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace sorrelwick
