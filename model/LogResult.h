#pragma once

// The outcome of an operation on the open log: the store's result code and,
// for a failure, one sentence the window translates and shows.

#include "platform/core/UserText.h"

namespace fellstride {

struct LogResult {
    int code = 0;
    UserText message;

    bool Ok() const { return code == 0; }

    static LogResult Success() { return {}; }
    // "<what>: <the code in words>." as the message.
    static LogResult Failure(int code, UserText what);
};

} // namespace fellstride
