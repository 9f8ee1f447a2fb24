#pragma once

// The filter dialog: "All" and up to 200 named items in a drop-down list; OK hands
// back -1 for "All" or the chosen item's value.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QComboBox;

namespace fellstride {

class FilterDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 200;
    static constexpr std::size_t kMaxNameChars = 29;

    // explanation says what the dialog filters by (FilterExplanation); value
    // is the filter's current value (-1 for all).
    FilterDialog(QWidget* parent, const QString& explanation, int value);

    // Adds one item; names are cut to 29 characters, items past 200 are ignored.
    void AddItem(std::u16string_view name, int value);

    // Fills the list and selects the current value; DoModal calls it first.
    void Load();
    // Takes the selected line as the chosen value and closes with OK.
    void Apply();
    // Runs the dialog; QDialog::Accepted or QDialog::Rejected.
    int DoModal();

    int Value() const { return m_value; }
    const QString& Explanation() const { return m_explanation; }
    QComboBox* Choice() const { return m_choice; }

private:
    void ShowExplanation();
    int FindSlotOfValue() const;

    QString m_explanation;
    int m_value;
    std::array<std::u16string, kMaxItems> m_names;
    std::array<std::int16_t, kMaxItems> m_values{};
    int m_count = 0;
    QComboBox* m_choice = nullptr;
};

} // namespace fellstride
