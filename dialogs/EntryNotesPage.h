#pragma once

// The "Notes" page of the entry sheet: the free notes of the entry, at most 250
// characters, with Enter as a line break.

#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace fellstride {

class EntryNotesPage : public QWidget {
public:
    static constexpr int kMaxNotesChars = 250;

    explicit EntryNotesPage(QWidget* parent = nullptr);

    // The initial text, given before the page is started.
    void SetNotes(std::u16string notes) { m_notes = std::move(notes); }
    // Shows the notes in the edit; the sheet runs it when the page first shows.
    void Load();
    // Takes the edit's text as the notes; a page never started keeps its text.
    void SaveData();
    const std::u16string& Notes() const { return m_notes; }
    bool IsStarted() const { return m_started; }

private:
    void LimitText();

    QPlainTextEdit* m_edit = nullptr;
    std::u16string m_notes;
    bool m_started = false;
};

} // namespace fellstride
