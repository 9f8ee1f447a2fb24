/*
 * Parses ISO 8601 date-times with a small Cursor that walks a string_view from left to right.
 * Digits and Take each move the cursor forward only as far as they match. ParseIsoTime requires
 * the fixed fields in order, then an optional fraction and offset, and then the end of the text.
 * Only after that does it check the ranges. It turns the date into days with DaysFromCivil, adds
 * the time of day and subtracts the offset. DaysInMonth supplies the limit for the day check.
 */
#include "import/IsoTime.h"

#include "platform/core/LocalDate.h"

namespace fellstride::import {

namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    // Reads exactly count digits, with no sign: "2024" gives 2024, while "20a4" fails after taking
    // two digits. Callers give up on any failure, so the partly moved position does not matter.
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_pos >= m_text.size() || m_text[m_pos] < '0' || m_text[m_pos] > '9') {
                return false;
            }
            value = value * 10 + (m_text[m_pos++] - '0');
        }
        return true;
    }
    bool Take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Fractions of a second after a '.', any number of digits.
    double Fraction() {
        double value = 0.0;
        double scale = 0.1;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            value += scale * (m_text[m_pos++] - '0');
            scale /= 10.0;
        }
        return value;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// "Z", "+hh:mm", "-hh:mm", "+hhmm" or nothing; the offset in seconds east.
bool ReadOffset(Cursor& cursor, int& offsetSeconds) {
    offsetSeconds = 0;
    // No offset at all counts as UTC, the same as "Z".
    if (cursor.AtEnd() || cursor.Take('Z')) {
        return true;
    }
    int sign = 0;
    if (cursor.Take('+')) {
        sign = 1;
    } else if (cursor.Take('-')) {
        sign = -1;
    } else {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, hours)) {
        return false;
    }
    // The colon is optional, so both "+02:00" and "+0200" are read.
    cursor.Take(':');
    if (!cursor.Digits(2, minutes) || hours > 23 || minutes > 59) {
        return false;
    }
    // "+02:00" gives 7200 and "-05:30" gives -19800; the caller subtracts this, so 08:30+02:00
    // becomes 06:30 UTC.
    offsetSeconds = sign * (hours * 3600 + minutes * 60);
    return true;
}

} // namespace

std::optional<double> ParseIsoTime(std::string_view text) {
    Cursor cursor(text);
    LocalDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Every field has a fixed width, so "2024-5-1T6:30:00Z" is refused.
    if (!cursor.Digits(4, date.year) || !cursor.Take('-') || !cursor.Digits(2, date.month) ||
        !cursor.Take('-') || !cursor.Digits(2, date.day) || !cursor.Take('T') ||
        !cursor.Digits(2, hour) || !cursor.Take(':') || !cursor.Digits(2, minute) ||
        !cursor.Take(':') || !cursor.Digits(2, second)) {
        return std::nullopt;
    }
    const double fraction = cursor.Take('.') ? cursor.Fraction() : 0.0;
    int offset = 0;
    if (!ReadOffset(cursor, offset) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    // A leap second (60) is kept as the next second's start.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month) || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    const double days = static_cast<double>(DaysFromCivil(date));
    // 1970-01-02T00:00:01.5+01:00 gives 1 * 86400 + 1 + 0.5 - 3600 = 82801.5. A second of 60 adds
    // a full 60, landing on the next minute's start.
    return days * 86400.0 + hour * 3600.0 + minute * 60.0 + second + fraction - offset;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace fellstride::import
