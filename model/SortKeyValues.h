#pragma once

// The values one Log Screen column sorts by, computed once per row before a
// sort so that the comparisons never decode or format anything.

#include "model/LogColumn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fellstride {

class LogEntry;

class SortKeyValues {
public:
    explicit SortKeyValues(LogColumnId columnId) : m_columnId(columnId) {}

    // Rows are added in the order the comparisons will name them by.
    // Every column but Notes, which the table sorts in place.
    void Add(int recordIndex, const LogEntry& entry, const std::u16string& categoryName);
    // One key per row that orders the rows ascending by the column: the number
    // itself, or a text's rank among the column's distinct texts.
    std::vector<std::uint64_t> Keys() const;

private:
    bool IsTextColumn() const;
    double NumberOf(int recordIndex, const LogEntry& entry) const;
    std::u16string TextOf(const LogEntry& entry, const std::u16string& categoryName) const;

    LogColumnId m_columnId;
    std::vector<double> m_numbers;
    std::vector<std::u16string> m_texts;
};

} // namespace fellstride
