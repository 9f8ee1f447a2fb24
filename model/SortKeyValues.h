#pragma once

// The values one Log Screen column sorts by, computed once per row before a
// sort so that the comparisons never decode or format anything.

#include "model/LogColumn.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fellstride {

class LogEntry;

class SortKeyValues {
public:
    // Room for that many rows.
    SortKeyValues(LogColumnId columnId, std::size_t rows);

    // Rows are added in the order the comparisons will name them by.
    // Every column but Notes, which the table sorts in place.
    // category is the record's category number, whose name categoryName is.
    void Add(int recordIndex, const LogEntry& entry, int category,
             std::u16string_view categoryName);
    // One key per row that orders the rows ascending by the column: the number
    // itself, or a text's rank among the column's distinct texts. Once: the
    // values hand over their keys.
    std::vector<std::uint64_t> TakeKeys();

    // The bytes a text column's text is made from, zero-filled.
    using Source = std::array<char, 24>;

private:
    struct SourceHash {
        std::size_t operator()(const Source& source) const;
    };

    bool IsTextColumn() const;
    double NumberOf(int recordIndex, const LogEntry& entry) const;
    Source SourceOf(const LogEntry& entry, int category) const;
    std::u16string TextOf(const LogEntry& entry, std::u16string_view categoryName) const;

    LogColumnId m_columnId;
    std::vector<std::uint64_t> m_keys;   // per row; for text columns, made by TakeKeys
    std::vector<std::u16string> m_texts; // one per distinct source
    std::unordered_map<Source, std::size_t, SourceHash> m_sourceTexts;
    std::vector<std::uint32_t> m_textIndexes; // per row, into m_texts
};

} // namespace fellstride
