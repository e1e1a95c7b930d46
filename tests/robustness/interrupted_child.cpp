#include "robustness/interrupted_child.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace kestrune::testing {
namespace {

// No core file for a child that dies on purpose.
void NoCoreFiles() {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

// The game refuses a write past the limit like any other failed write; to stand for a crash at
// that byte the child installs a handler of its own, which the game leaves alone, and dies.
void DieOfFileSize(int) {
    signal(SIGXFSZ, SIG_DFL);
    raise(SIGXFSZ);
}

}  // namespace

void RunWithFileSizeLimit(const std::function<void()>& work, rlim_t bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    work();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
}

Interruption RunUntilFileSize(const std::function<void()>& work, rlim_t bytes) {
    const pid_t pid = fork();
    if (pid < 0) return Interruption::Unavailable;
    if (pid == 0) {
        NoCoreFiles();
        signal(SIGXFSZ, DieOfFileSize);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(99);
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return Interruption::Unavailable;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) return Interruption::Interrupted;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Interruption::Finished;
    return Interruption::Unavailable;
}

Interruption RunUntilSystemCall(const std::function<void()>& work, int stop) {
    const pid_t pid = fork();
    if (pid < 0) return Interruption::Unavailable;
    if (pid == 0) {
        NoCoreFiles();
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(99);
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        if (!WIFEXITED(status) && !WIFSIGNALED(status)) kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return Interruption::Unavailable;
    }
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int stops = 0;
    int signalToDeliver = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, signalToDeliver) != 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Interruption::Unavailable;
        }
        signalToDeliver = 0;
        if (waitpid(pid, &status, 0) != pid) return Interruption::Unavailable;
        if (WIFEXITED(status) || WIFSIGNALED(status)) return Interruption::Finished;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal of the child's own: it gets it.
            signalToDeliver = WSTOPSIG(status);
            continue;
        }
        if (++stops == stop) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Interruption::Interrupted;
        }
    }
}

}  // namespace kestrune::testing
