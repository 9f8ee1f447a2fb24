#pragma once

// The entry detail screen: one entry of the Log Screen as sentences, with the
// location as a large header and the notes read-only below. The user steps
// through the rows and ends the screen with a command for the view to carry out.

#include "model/LogEntry.h"
#include "ui/Command.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QSpacerItem;

namespace fellstride {

class CommandActions;
class WorkoutPanel;
struct LogContext;

class EntryDetailDialog : public QDialog {
public:
    // While readOnly, the commands that change the log are disabled.
    EntryDetailDialog(QWidget* owner, const LogContext& log,
                      std::function<int(int row)> recordIndexOfRow, bool readOnly = false);

    // Clamps row to 0..last row and shows its entry; lastRow -1 keeps the last row.
    void ShowRow(int row, int lastRow);
    int Row() const { return m_row; }
    bool HasNextRow() const { return m_row != m_lastRow; }
    bool HasPreviousRow() const { return m_row != 0; }
    bool ReadOnly() const { return m_readOnly; }
    // The command the screen was ended with, for the view to carry out.
    std::optional<Command> Chosen() const { return m_chosen; }

    // Ends the screen with a command on the shown entry.
    void Finish(Command command);
    // Asks first; ends the screen only on Yes.
    void OnDeleteEntry();
    void OnNextRow();
    void OnPreviousRow();
    // The screen's commands: its "Edit" menu and its bar.
    CommandActions& Commands() const { return *m_commands; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildCommandBar();
    void Refresh();
    void RefreshNotes();
    void RefreshWorkout();

    const LogContext& m_log;
    std::function<int(int)> m_recordIndexOfRow;
    int m_row = 0;
    int m_lastRow = 0;
    LogEntry m_entry;
    std::u16string m_notes;
    std::u16string m_categoryName;
    int m_recordIndex = -1;
    bool m_entryRead = false;
    bool m_readOnly = false;
    std::optional<Command> m_chosen;

    QWidget* m_content = nullptr;
    QLabel* m_header = nullptr;
    QPlainTextEdit* m_notesBox = nullptr;
    QSpacerItem* m_noNotesRoom = nullptr;
    CommandActions* m_commands = nullptr;
    WorkoutPanel* m_workout = nullptr;
};

} // namespace fellstride
