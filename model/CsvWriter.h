#pragma once

// CSV rows (RFC 4180) in UTF-8, each ended by LF. A field holding a comma, a
// double quote, CR or LF is quoted, with its double quotes doubled. Each field
// is converted once, straight into one buffer that goes out in large writes.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>

namespace fellstride {

class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void Field(std::u16string_view text);
    // Windows-1252 bytes, up to the first NUL, as the text they hold.
    void AnsiField(std::string_view bytes);
    void EndRow();
    // Writes out what the buffer holds; the destructor does it too.
    void Flush();

private:
    // Room for the next field of at most that many bytes, after its comma.
    char* BeginField(std::size_t maxBytes);
    void Reserve(std::size_t bytes);
    // Quotes the field that starts at start when it needs it.
    void EndField(char* start, char* end, bool needsQuotes);

    std::ostream& m_out;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity;
    std::size_t m_size = 0;
    bool m_rowStarted = false;
};

} // namespace fellstride
