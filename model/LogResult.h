#pragma once

// The outcome of an operation on the open log: the store's result code and,
// for a failure, one sentence the window can show as it stands.

#include <string>
#include <string_view>

namespace fellstride {

struct LogResult {
    int code = 0;
    std::u16string message;

    bool Ok() const { return code == 0; }

    static LogResult Success() { return {}; }
    // "<what>: <the code in words>." as the message.
    static LogResult Failure(int code, std::u16string_view what);
};

} // namespace fellstride
