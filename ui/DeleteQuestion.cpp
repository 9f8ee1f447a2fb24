/*
 * Asks through the application's prompts whether to delete one log entry, wording the question
 * with or without a location, and turns the answer into a bool.
 */
#include "ui/DeleteQuestion.h"

#include "platform/qt/Prompts.h"

#include <QCoreApplication>

namespace fellstride {

bool ConfirmEntryDelete(QWidget* owner, const QString& date, const QString& location) {
    // An empty location picks the shorter sentence, so the question never holds a bare "at".
    const QString question =
        location.isEmpty()
            ? QCoreApplication::translate("DeleteQuestion", "Delete the entry of %1 from the log?")
                  .arg(date)
            : QCoreApplication::translate("DeleteQuestion",
                                          "Delete the entry of %1 at %2 from the log?")
                  .arg(date, location);
    // Any answer other than Yes returns false.
    return AppPrompts().Message(
               owner, question, QCoreApplication::translate("DeleteQuestion", "Delete Entry"),
               Prompts::Icon::Question, Prompts::Buttons::YesNoDefaultNo) == Prompts::Answer::Yes;
}

} // namespace fellstride
