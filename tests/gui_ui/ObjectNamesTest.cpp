// Every control and action a user can reach has an objectName, so that tests,
// styles and accessibility tools can tell them apart.

#include "WindowTestSupport.h"

#include "ui/Command.h"
#include "ui/LogView.h"
#include "ui/MainView.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace fellstride::uitest {
namespace {

// The parts Qt builds inside a combo box, spin box or scroll area (its line
// edit, viewport, header, scroll bars) are reached through that control.
bool InsideCompositeControl(const QWidget* widget, const QWidget& window) {
    // Walks up from the widget's parent and stops at window, so the window itself is never tested
    // as a composite.
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QComboBox*>(parent) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
            qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) {
            return true;
        }
    }
    return false;
}

// A toolbar's button stands for its action, which carries the name.
bool StandsForAnAction(const QWidget* widget) {
    const auto* button = qobject_cast<const QToolButton*>(widget);
    return button != nullptr && button->defaultAction() != nullptr;
}

// A widget counts when all four hold. It would be visible with window, it takes focus or is a
// button, it is not inside a composite control, and it is not a toolbar button for an action.
bool Reachable(const QWidget* widget, const QWidget& window) {
    return widget->isVisibleTo(&window) &&
           (widget->focusPolicy() != Qt::NoFocus ||
            qobject_cast<const QAbstractButton*>(widget) != nullptr) &&
           !InsideCompositeControl(widget, window) && !StandsForAnAction(widget);
}

// A menu of Qt's own, such as a toolbar's or the menu bar's overflow, shows
// actions named elsewhere.
bool IsQtsOwn(const QMenu* menu) {
    // A menu with no parent is never treated as Qt's own.
    if (menu->parent() == nullptr) {
        return false;
    }
    // The menu bar's extension button is found among the parent's direct children by Qt's own
    // object name. A menu is Qt's own if it is that button's menu or its parent's name starts with
    // "qt_".
    const auto* overflow = menu->parent()->findChild<const QToolButton*>(
        QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
    return menu->parent()->objectName().startsWith(QStringLiteral("qt_")) ||
           (overflow != nullptr && overflow->menu() == menu);
}

// Builds text such as a class name followed by the quoted text, for the failure output.
QString Describe(const QObject* object, const QString& text) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object->metaObject()->className()), text);
}

void CheckActions(const QWidget& widget, QStringList& unnamed) {
    for (const QAction* action : widget.actions()) {
        // Separators and actions that open submenus are skipped, because a submenu's name is
        // checked on its QMenu.
        if (!action->isSeparator() && action->menu() == nullptr && action->objectName().isEmpty()) {
            unnamed << Describe(action, action->text());
        }
    }
}

// The reachable controls of window, and the actions of its menus, toolbars and
// shortcuts, that have no objectName. Every page of a tab widget counts.
QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    const auto check = [&] {
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (Reachable(widget, window) && widget->objectName().isEmpty()) {
                const auto* button = qobject_cast<const QAbstractButton*>(widget);
                unnamed << Describe(widget, button != nullptr ? button->text() : QString());
            }
        }
    };
    check();
    // Only a tab widget's current page is visible, so each page is made current and the scan is
    // rerun. Hidden pages would fail isVisibleTo and never be checked.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            check();
        }
    }
    CheckActions(window, unnamed);
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (IsQtsOwn(menu)) {
            continue;
        }
        if (menu->objectName().isEmpty()) {
            unnamed << Describe(menu, menu->title());
        }
        CheckActions(*menu, unnamed);
    }
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        CheckActions(*bar, unnamed);
    }
    // A widget seen on several page scans, or an action shared by a menu and a toolbar, is listed
    // once. Two different unnamed controls with the same class and text also merge.
    unnamed.removeDuplicates();
    return unnamed;
}

class ObjectNamesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SkipWelcome();
        WriteLogFile(DefaultDataPath(), {{.date = {2004, 5, 1}, .hundredths = 500}});
        ASSERT_TRUE(Start());
        // Row 0 is selected so the dialogs opened below start with an entry selected.
        List().SelectRow(0);
    }
};

TEST_F(ObjectNamesTest, EveryReachableControlAndActionHasAName) {
    // Comparing the joined list to "" prints every unnamed control when the check fails.
    EXPECT_EQ(UnnamedControls(Frame()).join(", ").toStdString(), "") << "the Log Screen";
    Frame().OnCommand(Command::SummaryScreen);
    EXPECT_EQ(UnnamedControls(Frame()).join(", ").toStdString(), "") << "the Summary Screen";
    Frame().OnCommand(Command::LogScreen);

    const struct {
        const char* what;
        std::function<void()> open;
    } dialogs[] = {
        {"entry sheet", [this] { Frame().OnCommand(Command::NewEntry); }},
        {"entry detail screen", [this] { View().ShowEntryDetail(); }},
        {"preferences", [this] { Frame().OnCommand(Command::Preferences); }},
        {"data file dialog", [this] { Frame().OnCommand(Command::DataFile); }},
        {"category list", [this] { Frame().OnCommand(Command::CategoryList); }},
        {"activity list", [this] { Frame().OnCommand(Command::ActivityList); }},
        {"filter dialog", [this] { Frame().OnCommand(Command::EquipmentFilter); }},
        {"about box", [this] { Frame().OnCommand(Command::About); }},
    };
    for (const auto& dialog : dialogs) {
        // "(not opened)" stays in the list if no modal dialog appears, so a command that opens
        // nothing fails the check.
        QStringList unnamed{QStringLiteral("(not opened)")};
        // The zero-delay timer fires inside the dialog's modal event loop. It scans the dialog,
        // then rejects it so open() returns. Its ASSERT only leaves the lambda.
        QTimer::singleShot(0, [&unnamed] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(modal, nullptr);
            unnamed = UnnamedControls(*modal);
            modal->reject();
        });
        dialog.open();
        EXPECT_EQ(unnamed.join(", ").toStdString(), "") << dialog.what;
    }
}

} // namespace
} // namespace fellstride::uitest
