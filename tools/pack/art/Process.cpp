/*
 * Runs a child process with memory files as its three standard streams. RunProcess stores the
 * input before the child starts, waits for it to end and only then reads the output and errors. A
 * child that fails is reported in the result, while a system call that fails throws.
 */
#include "art/Process.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sorrelwick::pack {
namespace {

// Call it directly on the result of a system call, before anything else can change errno.
void Check(bool succeeded, const char* action) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), action);
}

/// Stands in for one of a child's standard streams. Unlike a pipe it never fills up, so nobody has to drain
/// it.
class MemoryFile {
public:
    // MFD_CLOEXEC keeps the descriptor out of children that other threads start meanwhile. The
    // copies that dup2 makes for our own child lack the flag, so its streams stay open.
    MemoryFile() : m_descriptor(memfd_create("sorrelwick-pack", MFD_CLOEXEC)) {
        Check(m_descriptor >= 0, "cannot make a memory file");
    }
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_descriptor); }

    int Descriptor() const { return m_descriptor; }

    // The child shares this file's position. pwrite leaves it at the start, so the child reads the
    // input from its first byte.
    void Write(std::string_view bytes) const {
        Check(pwrite(m_descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes), "cannot write");
    }

    std::string Read() const {
        std::string bytes(lseek(m_descriptor, 0, SEEK_END), '\0');
        Check(pread(m_descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes), "cannot read");
        return bytes;
    }

private:
    int m_descriptor;
};

} // namespace

ProcessResult RunProcess(std::vector<std::string> command, std::string_view input) {
    const MemoryFile in, out, errors;
    in.Write(input);

    // The child's argument list is an array of pointers that ends in null. They point into
    // `command`, which must not change until the child has been started.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error code, so Check, which looks at errno, does not fit here.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + command.front());

    int status = 0;
    // A signal can interrupt the wait; that is no failure, so it starts again.
    while (waitpid(child, &status, 0) < 0)
        Check(errno == EINTR, "cannot wait for a child process");
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, out.Read(), errors.Read()};
}

} // namespace sorrelwick::pack
