#pragma once

// The values one Log Screen column sorts by, computed once per row before a
// sort so that the comparisons never decode or format anything.

#include <string>
#include <vector>

namespace fellstride {

class LogEntry;

class SortKeyValues {
public:
    explicit SortKeyValues(int columnId) : m_columnId(columnId) {}

    // Rows are added in the order the comparisons will name them by.
    void Add(int recordIndex, const LogEntry& entry, const std::u16string& notes,
             const std::u16string& categoryName);
    // -1, 0 or 1: the ascending order of rows a and b.
    int Compare(std::size_t a, std::size_t b) const;

private:
    bool IsTextColumn() const;
    double NumberOf(int recordIndex, const LogEntry& entry) const;
    std::u16string TextOf(const LogEntry& entry, const std::u16string& notes,
                          const std::u16string& categoryName) const;

    int m_columnId;
    std::vector<double> m_numbers;
    std::vector<std::u16string> m_texts;
};

} // namespace fellstride
