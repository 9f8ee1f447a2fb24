// Undo and redo: each change to an entry or a list is a step on the stack, and
// each step back or forward is saved and shown as the change was.

#include "ui/MainView.h"

#include "platform/qt/Prompts.h"
#include "platform/settings/QtText.h"
#include "ui/FilterCommands.h"
#include "ui/LogView.h"

#include <QUndoStack>

namespace fellstride {

void MainView::Undo() {
    if (!RefuseChange()) {
        m_undoStack->undo();
    }
}

void MainView::Redo() {
    if (!RefuseChange()) {
        m_undoStack->redo();
    }
}

void MainView::PushEntryChange(EntryChangeCommand::Kind kind, std::uint32_t id,
                               std::optional<RecordVersion> before) {
    m_undoStack->push(
        new EntryChangeCommand(kind, Log(), id, std::move(before), Log().RecordById(id),
                               [this](const UndoOutcome& outcome) { ShowUndoStep(outcome); }));
}

void MainView::ShowUndoStep(const UndoOutcome& outcome) {
    if (!outcome.result.Ok()) {
        AppPrompts().Message(this, ToQString(outcome.result.message), tr("Undo"),
                             Prompts::Icon::Warning, Prompts::Buttons::Ok);
        return;
    }
    if (outcome.listsChanged) {
        ForgetRemovedFilterItems(Context());
    }
    CommitChanges(true);
    FillLogList();
    if (outcome.recordId != 0) {
        SelectRecordRow(Log().PositionOfRecordId(outcome.recordId));
    }
}

} // namespace fellstride
