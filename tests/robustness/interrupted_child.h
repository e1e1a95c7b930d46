// Runs work in a child process that is stopped short: by a file-size limit at a chosen byte
// (the write past it kills the child, as a crash would), or killed at a chosen system call.
#pragma once

#include <sys/resource.h>

#include <functional>

namespace kestrune::testing {

enum class Interruption {
    Interrupted,  // the child died where it was meant to
    Finished,     // the work was over before that point
    Unavailable,  // the child couldn't be set up (no tracing allowed here)
};

// Runs work here with files allowed to grow to `bytes` and no further: a write past the limit
// fails, as on a full disk.
void RunWithFileSizeLimit(const std::function<void()>& work, rlim_t bytes);

// Files may grow to `bytes` and no further; the write that would pass the limit kills the
// child with SIGXFSZ.
Interruption RunUntilFileSize(const std::function<void()>& work, rlim_t bytes);

// The child is killed at its `stop`-th stop at a system call (entries and exits both count,
// so it dies just before or just after each call). Counting starts where the work starts.
Interruption RunUntilSystemCall(const std::function<void()>& work, int stop);

}  // namespace kestrune::testing
