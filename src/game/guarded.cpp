// Reporting a programming error: abort where someone is looking, log where a player is.
#include "game/guarded.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace kestrune {

namespace {

bool AbortOnBug() {
#ifndef NDEBUG
    return true;
#else
    const char* flag = std::getenv("KESTRUNE_ABORT_ON_BUG");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
#endif
}

}  // namespace

void ProgrammingError(std::string_view what) {
    std::cerr << "kestrune: programming error: " << what << std::endl;
    if (AbortOnBug()) std::abort();
}

}  // namespace kestrune
