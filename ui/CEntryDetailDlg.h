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

class CEntryDetailDlg : public QDialog {
public:
    CEntryDetailDlg(QWidget* owner, const LogContext& log,
                    std::function<int(int row)> recordIndexOfRow);

    // Clamps row to 0..last row and shows its entry; lastRow -1 keeps the last row.
    void ShowRow(int row, int lastRow);
    int Row() const { return m_nRow; }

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
    int m_nRow = 0;
    int m_nLastRow = 0;
    LogEntry m_entry;
    std::u16string m_szNotes;
    std::u16string m_categoryName;
    int m_nRecordIndex = -1;
    bool m_bEntryRead = false;

    QWidget* m_pContent = nullptr;
    QLabel* m_pHeader = nullptr;
    QPlainTextEdit* m_pNotes = nullptr;
    QAction* m_pNext = nullptr;
    QAction* m_pPrevious = nullptr;
};

} // namespace fellstride
