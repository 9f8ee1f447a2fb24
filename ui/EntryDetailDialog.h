#pragma once

// The entry detail screen: one entry of the Log Screen as sentences, with the
// location as a large header and the notes read-only below. The user steps
// through the rows and ends the screen with a command for the view to carry out.

#include "model/LogEntry.h"

#include <QDialog>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace fellstride {

struct LogContext;

class EntryDetailDialog : public QDialog {
public:
    EntryDetailDialog(QWidget* owner, const LogContext& log,
                      std::function<int(int row)> recordIndexOfRow);

    // Clamps row to 0..last row and shows its entry; lastRow -1 keeps the last row.
    void ShowRow(int row, int lastRow);
    int Row() const { return m_row; }

    void OnModifyEntry();
    // Asks first; ends the screen only on Yes.
    void OnDeleteEntry();
    void OnCreateDuplicate();
    void OnNextRow();
    void OnPreviousRow();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildCommandBar();
    QAction* AddCommand(int id, const QString& text);
    void Refresh();
    void RefreshNotes();

    const LogContext& m_log;
    std::function<int(int)> m_recordIndexOfRow;
    int m_row = 0;
    int m_lastRow = 0;
    LogEntry m_entry;
    std::u16string m_notes;
    std::u16string m_categoryName;
    int m_recordIndex = -1;
    bool m_entryRead = false;

    QWidget* m_content = nullptr;
    QLabel* m_header = nullptr;
    QPlainTextEdit* m_notesBox = nullptr;
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
};

} // namespace fellstride
