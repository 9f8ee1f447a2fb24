#pragma once

// The program's settings, read and written by their rows (model/SettingsTable.h):
// each read gives the row's value as its kind takes effect, each write stores
// the text the kind writes. Every read goes to the profile, so a value written
// anywhere is seen at once.

#include "model/DisplayPrefs.h"
#include "model/NumberText.h"
#include "model/SettingsTable.h"
#include "platform/core/SettingsProfile.h"

#include <string>
#include <string_view>

namespace fellstride {

class SettingsStore {
public:
    explicit SettingsStore(SettingsProfile& profile) : m_profile(profile) {}

    template <class Row> typename Row::Value Read(const Row& row) const {
        return ReadAt(row, row.name.key, RowFallback(row));
    }
    template <class Row> void Write(const Row& row, const typename Row::Value& value) {
        WriteAt(row, row.name.key, value);
    }

    // A row of a numbered family; a number outside it reads the fallback and
    // writes nothing.
    template <class Row> typename Row::Value Read(const NumberedRows<Row>& rows, int n) const {
        if (!rows.Holds(n)) {
            return rows.FallbackOf(n);
        }
        return ReadAt(rows.row, KeyOf(rows, n), rows.FallbackOf(n));
    }
    template <class Row>
    void Write(const NumberedRows<Row>& rows, int n, const typename Row::Value& value) {
        if (rows.Holds(n)) {
            WriteAt(rows.row, KeyOf(rows, n), value);
        }
    }

    template <class Row>
    typename Row::Value Read(const NamedRows<Row>& rows, std::u16string_view name) const {
        return ReadAt(rows.row, KeyOf(rows, name), RowFallback(rows.row));
    }
    template <class Row>
    void Write(const NamedRows<Row>& rows, std::u16string_view name,
               const typename Row::Value& value) {
        WriteAt(rows.row, KeyOf(rows, name), value);
    }

    // The key of one row of a family.
    template <class Row> static std::u16string KeyOf(const NumberedRows<Row>& rows, int n) {
        return FillKey(rows.row.name.key, IntText(n));
    }
    template <class Row>
    static std::u16string KeyOf(const NamedRows<Row>& rows, std::u16string_view name) {
        return FillKey(rows.row.name.key, name);
    }

private:
    template <class Row>
    typename Row::Value ReadAt(const Row& row, std::u16string_view key,
                               const typename Row::Value& fallback) const {
        return DecodeSetting(row, m_profile.ReadValue(row.name.section, key), fallback);
    }
    template <class Row>
    void WriteAt(const Row& row, std::u16string_view key, const typename Row::Value& value) {
        m_profile.WriteValue(row.name.section, key, EncodeSetting(row, value));
    }
    SettingsProfile& m_profile;
};

DisplayPrefs LoadDisplayPrefs(const SettingsStore& settings);

} // namespace fellstride
