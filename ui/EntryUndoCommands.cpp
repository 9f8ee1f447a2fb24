/*
 * Undo-stack commands for log changes: EntryChangeCommand moves one record between its before and
 * after versions, ListsChangeCommand restores a whole lists state. While m_made is set, the first
 * redo only clears it. A failed step marks the command obsolete, and every outcome goes to the
 * show callback.
 */
#include "ui/EntryUndoCommands.h"

#include <QCoreApplication>

namespace fellstride {

namespace {

// Delete breaks out to the shared return, so a value outside the enum also reads as Delete.
QString TextOf(EntryChangeCommand::Kind kind) {
    switch (kind) {
    case EntryChangeCommand::Kind::Add:
        return QCoreApplication::translate("EntryUndo", "New Entry");
    case EntryChangeCommand::Kind::Edit:
        return QCoreApplication::translate("EntryUndo", "Edit Entry");
    case EntryChangeCommand::Kind::Duplicate:
        return QCoreApplication::translate("EntryUndo", "Duplicate Entry");
    case EntryChangeCommand::Kind::Delete:
        break;
    }
    return QCoreApplication::translate("EntryUndo", "Delete Entry");
}

} // namespace

EntryChangeCommand::EntryChangeCommand(Kind kind, LogDocument& log, std::uint32_t id,
                                       std::optional<RecordVersion> before,
                                       std::optional<RecordVersion> after, ShowUndoOutcome show)
    : QUndoCommand(TextOf(kind)), m_log(log), m_id(id), m_before(std::move(before)),
      m_after(std::move(after)), m_show(std::move(show)) {}

void EntryChangeCommand::undo() {
    Put(m_after, m_before);
}

void EntryChangeCommand::redo() {
    // QUndoStack::push calls redo once; while m_made is set that call changes nothing and only
    // clears the flag.
    if (m_made) {
        m_made = false;
        return;
    }
    Put(m_before, m_after);
}

void EntryChangeCommand::Put(const std::optional<RecordVersion>& expected,
                             const std::optional<RecordVersion>& wanted) {
    UndoOutcome outcome;
    // The record must still equal the version this step starts from, after for undo and before for
    // redo; an empty optional stands for no record, so an add or delete compares against nothing.
    if (m_log.RecordById(m_id) != expected) {
        outcome.result.code = kErrNoSuchRecord;
        outcome.result.message = FS_TR(
            "EntryUndo", "The entry was changed by another program since, and is left as it is.");
    } else {
        outcome.result = m_log.PutRecord(m_id, wanted);
    }
    if (!outcome.result.Ok()) {
        setObsolete(true);
    }
    // recordId is 0 when the wanted version is empty, that is, when the record is gone after this
    // step.
    outcome.recordId = wanted ? m_id : 0;
    m_show(outcome);
}

ListsChangeCommand::ListsChangeCommand(const QString& text, LogDocument& log,
                                       LogDocument::ListsState before,
                                       LogDocument::ListsState after, ShowUndoOutcome show)
    : QUndoCommand(text), m_log(log), m_before(std::move(before)), m_after(std::move(after)),
      m_show(std::move(show)) {}

void ListsChangeCommand::undo() {
    Put(m_before);
}

void ListsChangeCommand::redo() {
    if (m_made) {
        m_made = false;
        return;
    }
    Put(m_after);
}

void ListsChangeCommand::Put(const LogDocument::ListsState& state) {
    // Lists have no single record, so recordId is 0.
    UndoOutcome outcome{m_log.RestoreLists(state), 0, true};
    if (!outcome.result.Ok()) {
        setObsolete(true);
    }
    m_show(outcome);
}

} // namespace fellstride
