/*
 * Implements Prompts with real widgets: QMessageBox for messages and boxes of choices, InputBox
 * for text, and QFileDialog's static functions for files. Each call runs its dialog modally and
 * maps what Qt returns to the Prompts answer, turning Qt's signs of a cancel into nullopt, Cancel
 * or an empty list.
 */
#include "platform/qt/WidgetPrompts.h"

#include "platform/qt/InputBox.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace fellstride {

namespace {

QMessageBox::Icon BoxIcon(Prompts::Icon icon) {
    switch (icon) {
    case Prompts::Icon::None:
        return QMessageBox::NoIcon;
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Error:
        // Error maps to Qt's Critical icon.
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Prompts::Buttons buttons) {
    switch (buttons) {
    case Prompts::Buttons::Ok:
        return QMessageBox::Ok;
    case Prompts::Buttons::YesNo:
    case Prompts::Buttons::YesNoDefaultNo:
        // Both yes/no forms show the same buttons; Message makes No the default for
        // YesNoDefaultNo.
        return QMessageBox::Yes | QMessageBox::No;
    case Prompts::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompts::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// exec() returns the StandardButton pressed; any value not named here is read as Ok.
Prompts::Answer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Prompts::Answer::Yes;
    case QMessageBox::No:
        return Prompts::Answer::No;
    case QMessageBox::Cancel:
        return Prompts::Answer::Cancel;
    default:
        return Prompts::Answer::Ok;
    }
}

} // namespace

Prompts::Answer WidgetPrompts::Message(QWidget* owner, const QString& text, const QString& caption,
                                       Icon icon, Buttons buttons) {
    QMessageBox box(BoxIcon(icon), caption, text, BoxButtons(buttons), owner);
    if (buttons == Buttons::YesNoDefaultNo) {
        box.setDefaultButton(QMessageBox::No);
    }
    // Escape and the window's close button answer No or Cancel: the box picks
    // that button as its escape button.
    return AnswerOf(box.exec());
}

std::optional<int> WidgetPrompts::Choose(QWidget* owner, const QString& text,
                                         const QString& caption, Icon icon,
                                         const QStringList& choices) {
    // Cancel is the only standard button; each choice is added after it as a button of its own.
    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::Cancel, owner);
    QList<QAbstractButton*> buttons;
    // The first choice is the one Enter takes; Escape goes back.
    for (const QString& choice : choices) {
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    }
    if (!buttons.isEmpty()) {
        // addButton returns a QPushButton, so the cast that sets it as the default succeeds.
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    }
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // exec()'s result does not tell which added button was pressed, so the clicked button is
    // looked up among them: Cancel, or no choices at all, gives -1 and so nullopt.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    if (chosen < 0) {
        return std::nullopt;
    }
    return static_cast<int>(chosen);
}

std::optional<QString> WidgetPrompts::Input(QWidget* owner, const QString& title,
                                            const QString& prompt, const QString& initialText,
                                            int maxChars) {
    InputBox dialog(maxChars, owner);
    dialog.SetTitle(title);
    dialog.SetPrompt(prompt);
    dialog.SetText(initialText);
    // Anything but Accepted counts as a cancel; Text() then holds only what OK confirmed.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Text();
}

std::optional<QString> WidgetPrompts::OpenFile(QWidget* owner, const QString& startPath,
                                               const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(owner, QString(), startPath, filter);
    // QFileDialog returns an empty path when the user cancels.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

QStringList WidgetPrompts::OpenFiles(QWidget* owner, const QString& startPath,
                                     const QString& filter) {
    // Passed straight on: QFileDialog already gives an empty list on cancel, matching the Prompts
    // contract.
    return QFileDialog::getOpenFileNames(owner, QString(), startPath, filter);
}

std::optional<QString> WidgetPrompts::SaveFile(QWidget* owner, const QString& startPath,
                                               const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(owner, QString(), startPath, filter);
    // An empty path means cancelled, as for OpenFile.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace fellstride
