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

class CFilterDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 200;
    static constexpr std::size_t kMaxNameChars = 29;

    // kindWord is "Category", "Activity", "Equipment" or "Event"; value is the
    // filter's current value (-1 for all).
    CFilterDlg(QWidget* parent, const QString& kindWord, int value);

    // Adds one item; names are cut to 29 characters, items past 200 are ignored.
    void AddItem(std::u16string_view name, int value);

    // Fills the list and selects the current value; DoModal calls it first.
    void OnInitDialog();
    // Takes the selected line as the chosen value and closes with OK.
    void OnOK();
    // Runs the dialog; QDialog::Accepted or QDialog::Rejected.
    int DoModal();

    int Value() const { return m_nValue; }
    const QString& Explanation() const { return m_strExplanation; }
    QComboBox* Choice() const { return m_pChoice; }

private:
    void ShowExplanation();
    int FindSlotOfValue() const;

    QString m_strExplanation;
    int m_nValue;
    std::array<std::u16string, kMaxItems> m_aszNames;
    std::array<std::int16_t, kMaxItems> m_anValues{};
    int m_nCount = 0;
    QComboBox* m_pChoice = nullptr;
};

} // namespace fellstride
