#include "ui/FilterDialog.h"

#include "dialogs/ProgramError.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/settings/QtText.h"
#include "res/FilterTemplate.h"
#include "res/ProgramErrors.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace fellstride {

FilterDialog::FilterDialog(QWidget* parent, const QString& explanation, int value)
    : QDialog(parent), m_explanation(explanation), m_value(value) {
    const DialogTemplate& dialogTemplate = res::FilterTemplate();
    setWindowTitle(ToTranslatedQString(kTemplateTextContext, dialogTemplate.caption));
    BuildControls(dialogTemplate, this);
    m_choice = FindControl<QComboBox>(this, res::kFilterChoiceId);
    // A screen reader reads the choice by the dialog's title, and the
    // explanation, which names the kind, with it.
    m_choice->setAccessibleName(windowTitle());
    m_choice->setAccessibleDescription(m_explanation);
    setAccessibleDescription(m_explanation);
    if (auto* ok = FindControl<QPushButton>(this, res::kFilterOkId)) {
        connect(ok, &QPushButton::clicked, this, &FilterDialog::Apply);
    }
    if (auto* cancel = FindControl<QPushButton>(this, res::kFilterCancelId)) {
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
}

void FilterDialog::AddItem(std::u16string_view name, int value) {
    if (m_count >= kMaxItems) {
        return;
    }
    m_names[m_count] = std::u16string(name.substr(0, kMaxNameChars));
    m_values[m_count] = static_cast<std::int16_t>(value);
    ++m_count;
}

void FilterDialog::Load() {
    ShowExplanation();
    m_choice->clear();
    m_choice->addItem(tr("All"));
    // Every added item gets its line, so that line k + 1 always belongs to slot k.
    for (int k = 0; k < m_count; ++k) {
        m_choice->addItem(QString::fromStdU16String(m_names[k]));
    }
    if (m_value == -1) {
        m_choice->setCurrentIndex(0);
        return;
    }
    const int slot = FindSlotOfValue();
    if (slot < 0) {
        ShowProgramError(res::kErrorSelectionOutOfRange);
        m_choice->setCurrentIndex(-1);
        return;
    }
    m_choice->setCurrentIndex(slot + 1);
}

void FilterDialog::ShowExplanation() {
    if (auto* explanation = FindControl<QLabel>(this, res::kFilterExplanationId)) {
        explanation->setText(m_explanation);
    }
}

// Only filled slots count: an empty slot's value 0 would otherwise pass for a
// match and leave nothing selected without a word.
int FilterDialog::FindSlotOfValue() const {
    for (int k = 0; k < m_count; ++k) {
        if (m_values[k] == m_value) {
            return k;
        }
    }
    return -1;
}

void FilterDialog::Apply() {
    const int line = m_choice->currentIndex();
    m_value = (line >= 1 && line <= m_count) ? m_values[line - 1] : -1;
    accept();
}

int FilterDialog::DoModal() {
    Load();
    return exec();
}

} // namespace fellstride
