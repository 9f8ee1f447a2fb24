/*
 * Writes this process's lock lines and reads them back from a lock file's content, one line at a
 * time.
 */
#include "platform/core/LockHolder.h"

#include "platform/core/ProcessIdentity.h"

#include <charconv>
#include <unistd.h>

namespace fellstride {
namespace {

// The line that starts at start, without its line end; start moves past it.
std::string_view NextLine(std::string_view content, std::size_t& start) {
    // Past the end, every further line is empty: for "123\nprog" the third call gives "" as the
    // host.
    if (start >= content.size()) {
        return {};
    }
    const std::size_t end = content.find('\n', start);
    const std::string_view line =
        content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Without a final line end, start moves to the end, so the next call returns empty.
    start = end == std::string_view::npos ? content.size() : end + 1;
    return line;
}

} // namespace

std::string LockContentOfThisProcess() {
    const long long pid = ::getpid();
    return std::to_string(pid) + "\n" + ProgramNameOfProcess(pid) + "\n" + ThisHostName() + "\n";
}

std::optional<LockHolder> ParseLockContent(std::string_view content) {
    std::size_t start = 0;
    const std::string_view pidLine = NextLine(content, start);
    LockHolder holder;
    const auto [end, error] =
        std::from_chars(pidLine.data(), pidLine.data() + pidLine.size(), holder.pid);
    // The whole first line must be a number above 0. "42" is taken, while "", "42 x", "+42", "-3"
    // and "0" all give nullopt.
    if (pidLine.empty() || error != std::errc() || end != pidLine.data() + pidLine.size() ||
        holder.pid <= 0) {
        return std::nullopt;
    }
    holder.program = std::string(NextLine(content, start));
    holder.host = std::string(NextLine(content, start));
    return holder;
}

} // namespace fellstride
