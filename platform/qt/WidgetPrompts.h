/*
 * Shows the Prompts interface on screen with Qt widgets. Every method takes the owner widget
 * first. Message answers with an Answer, Choose with a number and Input with text. The file
 * prompts answer with paths: OpenFiles gives a list, and the single-file prompts give an optional
 * that may hold no path.
 */
#pragma once

// The prompts the program shows on screen: QMessageBox, the input box of
// template 2300 and QFileDialog.

#include "platform/qt/Prompts.h"

namespace fellstride {

class WidgetPrompts final : public Prompts {
public:
    Answer Message(QWidget* owner, const QString& text, const QString& caption, Icon icon,
                   Buttons buttons) override;
    // The int that comes back is read against choices, and the optional leaves room for no choice
    // at all.
    std::optional<int> Choose(QWidget* owner, const QString& text, const QString& caption,
                              Icon icon, const QStringList& choices) override;
    std::optional<QString> Input(QWidget* owner, const QString& title, const QString& prompt,
                                 const QString& initialText, int maxChars) override;
    std::optional<QString> OpenFile(QWidget* owner, const QString& startPath,
                                    const QString& filter) override;
    QStringList OpenFiles(QWidget* owner, const QString& startPath, const QString& filter) override;
    std::optional<QString> SaveFile(QWidget* owner, const QString& startPath,
                                    const QString& filter) override;
};

} // namespace fellstride
