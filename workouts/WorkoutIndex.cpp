/*
 * Keeps the links from record ids to kept workout files in one vector, and reads and writes them
 * as the index text. Parse clears the vector, needs the exact first line, and reads each later
 * line through ParseLink, adding it with Link so that a later line for the same record id replaces
 * an earlier one. Text writes the links in vector order in the same format, so Parse reads back
 * what Text wrote.
 */
#include "workouts/WorkoutIndex.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace fellstride::workouts {

namespace {

constexpr std::string_view kFirstLine = "fellstride workouts 1";

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsExtensionChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Skips leading spaces, then needs the number to end at a space or at the line's end. For example,
// " 12 a" leaves " a", while "12x", a negative value for an unsigned type, or an overflow all
// fail.
template <typename Number> bool ReadNumber(std::string_view& line, Number& value) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    line.remove_prefix(start);
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || (end != line.data() + line.size() && *end != ' ')) {
        return false;
    }
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
}

// Takes everything up to the next space, so the word is never empty when this returns true.
bool ReadWord(std::string_view& line, std::string& word) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    word = std::string(line.substr(0, end));
    line.remove_prefix(end);
    return true;
}

// Refuses record id 0 and a negative activity index; only spaces may follow the start seconds.
bool ParseLink(std::string_view line, WorkoutLink& link) {
    return ReadNumber(line, link.recordId) && link.recordId != 0 && ReadWord(line, link.file) &&
           WorkoutIndex::IsKeptFileName(link.file) && ReadNumber(line, link.activityIndex) &&
           link.activityIndex >= 0 && ReadNumber(line, link.startUtcSeconds) &&
           line.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

const WorkoutLink* WorkoutIndex::Find(std::uint32_t recordId) const {
    const auto found = std::ranges::find(m_links, recordId, &WorkoutLink::recordId);
    return found == m_links.end() ? nullptr : &*found;
}

void WorkoutIndex::Link(const WorkoutLink& link) {
    const auto found = std::ranges::find(m_links, link.recordId, &WorkoutLink::recordId);
    if (found != m_links.end()) {
        *found = link;
    } else {
        m_links.push_back(link);
    }
}

bool WorkoutIndex::KeepOnly(const std::vector<std::uint32_t>& liveIds) {
    // Sorts a copy so that each link's check is a binary search; an empty liveIds drops every
    // link.
    std::vector<std::uint32_t> sorted = liveIds;
    std::ranges::sort(sorted);
    const auto gone = [&sorted](const WorkoutLink& link) {
        return !std::ranges::binary_search(sorted, link.recordId);
    };
    return std::erase_if(m_links, gone) > 0;
}

std::string WorkoutIndex::Text() const {
    std::ostringstream text;
    text << kFirstLine << '\n';
    for (const WorkoutLink& link : m_links) {
        text << link.recordId << ' ' << link.file << ' ' << link.activityIndex << ' '
             << link.startUtcSeconds << '\n';
    }
    return text.str();
}

bool WorkoutIndex::Parse(std::string_view text, int* skipped) {
    m_links.clear();
    int unread = 0;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Stepping past the newline but never past the end lets a last line without a newline
        // still be read.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Accepts lines ending in "\r\n".
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (first) {
            if (line != kFirstLine) {
                return false;
            }
            first = false;
            continue;
        }
        WorkoutLink link;
        if (ParseLink(line, link)) {
            Link(link);
        } else if (!line.empty()) {
            ++unread;
        }
    }
    if (skipped != nullptr) {
        *skipped = unread;
    }
    // Empty text also gives false, and then the index is left empty.
    return !first;
}

bool WorkoutIndex::IsKeptFileName(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view stem = name.substr(0, dot);
    // The stem before the first dot must be lowercase hex, so "3A.fit" fails, and "ab.tar.gz"
    // fails because its extension holds a dot.
    if (stem.empty() || !std::ranges::all_of(stem, IsHex)) {
        return false;
    }
    if (dot == std::string_view::npos) {
        return true;
    }
    const std::string_view extension = name.substr(dot + 1);
    return !extension.empty() && extension.size() <= kMaxExtension &&
           std::ranges::all_of(extension, IsExtensionChar);
}

} // namespace fellstride::workouts
