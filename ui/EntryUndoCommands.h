#pragma once

// The steps the undo stack keeps: a change to one entry (added, edited,
// duplicated or deleted) and a change to the lists. Each holds the log as it
// stood before and after, and is pushed once its change is made and saved; a
// step back or forward puts that state back and hands the outcome to the
// screen, which saves and shows it as it saves every change.

#include "model/LogDocument.h"
#include "model/LogResult.h"
#include "model/RecordMerge.h"

#include <QUndoCommand>

#include <cstdint>
#include <functional>
#include <optional>

namespace fellstride {

// What a step did, for the screen to save and show.
struct UndoOutcome {
    LogResult result;
    std::uint32_t recordId = 0; // the entry to select; 0 for none
    bool listsChanged = false;
};
using ShowUndoOutcome = std::function<void(const UndoOutcome&)>;

class EntryChangeCommand : public QUndoCommand {
public:
    enum class Kind { Add, Edit, Duplicate, Delete };

    // The entry with that id went from before to after (nullopt: no entry).
    EntryChangeCommand(Kind kind, LogDocument& log, std::uint32_t id,
                       std::optional<RecordVersion> before, std::optional<RecordVersion> after,
                       ShowUndoOutcome show);

    void undo() override;
    void redo() override;

private:
    // Refused, and the step dropped, when the entry is no longer as expected:
    // another program changed it, and putting ours back would lose theirs.
    void Put(const std::optional<RecordVersion>& expected,
             const std::optional<RecordVersion>& wanted);

    LogDocument& m_log;
    std::uint32_t m_id;
    std::optional<RecordVersion> m_before;
    std::optional<RecordVersion> m_after;
    ShowUndoOutcome m_show;
    // The change was made before the push: the stack's first redo does nothing.
    bool m_made = true;
};

class ListsChangeCommand : public QUndoCommand {
public:
    // text names the list edited, as its menu command does.
    ListsChangeCommand(const QString& text, LogDocument& log, LogDocument::ListsState before,
                       LogDocument::ListsState after, ShowUndoOutcome show);

    void undo() override;
    void redo() override;

private:
    void Put(const LogDocument::ListsState& state);

    LogDocument& m_log;
    LogDocument::ListsState m_before;
    LogDocument::ListsState m_after;
    ShowUndoOutcome m_show;
    bool m_made = true;
};

} // namespace fellstride
