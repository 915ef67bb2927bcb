#include "platform/storage/Folders.h"

#include "platform/core/RunState.h"
#include "platform/storage/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace sorrelwick {
namespace {

namespace fs = std::filesystem;

fs::path DataHome() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share";
}

std::string Normalized(const fs::path& folder) {
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

struct FolderPaths {
    std::string packaged = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::string writable = Normalized(DataHome() / "sorrelwick");
};

FolderPaths& Paths() {
    return RunState::Get<FolderPaths>();
}

} // namespace

std::string Folders::Packaged() {
    return Paths().packaged;
}

std::string Folders::Writable() {
    return Paths().writable;
}

std::string Folders::ApplicationData() {
    return fs::path(Packaged()).parent_path();
}

std::string Folders::TemporaryCache() {
    std::string path = Writable() + "/Temp";
    Files::TryCreateFolder(path);
    return path;
}

void Folders::SetPackaged(const std::string& path) {
    Paths().packaged = Normalized(path);
}

void Folders::SetWritable(const std::string& path) {
    Paths().writable = Normalized(path);
}

} // namespace sorrelwick
