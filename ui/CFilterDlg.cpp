#include "ui/CFilterDlg.h"

#include "dialogs/ProgramError.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/RememberedSize.h"
#include "res/FilterTemplate.h"
#include "res/ProgramErrors.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace fellstride {

namespace {

QString ExplanationText(const QString& kindWord) {
    // arg replaces all three %1 markers, so "Category" gives both "the selected Category" and
    // "Category List...".
    return QStringLiteral("Select which %1 you want to filter by.  The log screen and the summary "
                          "screen will ignore any data which does not match the selected %1.\n"
                          "To modify the list items, Select \"%1 List...\" from the Edit menu.")
        .arg(kindWord);
}

} // namespace

CFilterDlg::CFilterDlg(QWidget* parent, const QString& kindWord, int value)
    : QDialog(parent), m_strExplanation(ExplanationText(kindWord)), m_nValue(value) {
    const DialogTemplate& dialogTemplate = res::FilterTemplate();
    setWindowTitle(QString::fromStdU16String(dialogTemplate.caption));
    BuildControls(dialogTemplate, this);
    m_pChoice = FindControl<QComboBox>(this, res::kFilterChoiceId);
    if (auto* ok = FindControl<QPushButton>(this, res::kFilterOkId)) {
        connect(ok, &QPushButton::clicked, this, &CFilterDlg::OnOK);
    }
    if (auto* cancel = FindControl<QPushButton>(this, res::kFilterCancelId)) {
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    RememberSize(this, QStringLiteral("FilterSize"));
}

void CFilterDlg::AddItem(std::u16string_view name, int value) {
    // Once kMaxItems slots are filled, further items are dropped without a word.
    if (m_nCount >= kMaxItems) {
        return;
    }
    m_aszNames[m_nCount] = std::u16string(name.substr(0, kMaxNameChars));
    // Values are kept in 16 bits, and Value hands the stored number back.
    m_anValues[m_nCount] = static_cast<std::int16_t>(value);
    ++m_nCount;
}

void CFilterDlg::OnInitDialog() {
    ShowExplanation();
    m_pChoice->clear();
    m_pChoice->addItem(QStringLiteral("All"));
    // Every added item gets its line, so that line k + 1 always belongs to slot k.
    for (int k = 0; k < m_nCount; ++k) {
        m_pChoice->addItem(QString::fromStdU16String(m_aszNames[k]));
    }
    // -1 stands for "All" and needs no slot lookup.
    if (m_nValue == -1) {
        m_pChoice->setCurrentIndex(0);
        return;
    }
    const int slot = FindSlotOfValue();
    // A value that matches no slot is reported and left with no line selected; OnOK then yields -1
    // unless the user picks a line.
    if (slot < 0) {
        ShowProgramError(res::kErrorSelectionOutOfRange);
        m_pChoice->setCurrentIndex(-1);
        return;
    }
    m_pChoice->setCurrentIndex(slot + 1);
}

void CFilterDlg::ShowExplanation() {
    if (auto* explanation = FindControl<QLabel>(this, res::kFilterExplanationId)) {
        explanation->setText(m_strExplanation);
    }
}

// Only filled slots count: an empty slot's value 0 would otherwise pass for a
// match and leave nothing selected without a word.
int CFilterDlg::FindSlotOfValue() const {
    for (int k = 0; k < m_nCount; ++k) {
        if (m_anValues[k] == m_nValue) {
            return k;
        }
    }
    return -1;
}

void CFilterDlg::OnOK() {
    const int line = m_pChoice->currentIndex();
    m_nValue = (line >= 1 && line <= m_nCount) ? m_anValues[line - 1] : -1;
    accept();
}

int CFilterDlg::DoModal() {
    // Filling the list must come before exec, so that items added after construction appear in it.
    OnInitDialog();
    return exec();
}

} // namespace fellstride
