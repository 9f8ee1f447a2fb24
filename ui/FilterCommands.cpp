/*
 * Builds, runs and describes the four filters (category, activity, equipment and event) against a
 * LogContext. Each filter is an int in Filters, reached through FilterValue, with -1 meaning all;
 * any other value is a category position, an activity number or an equipment or event slot. Dialog
 * items come from the document or its AppInfoBlock, and empty names are skipped. The same naming
 * rules decide what a menu item or the list of active filters shows, and which filters
 * ForgetRemovedFilterItems resets. A null filters pointer reads as -1 or makes the function do
 * nothing.
 */
#include "ui/FilterCommands.h"

#include "dialogs/ProgramError.h"
#include "dialogs/RememberedSize.h"
#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "model/EntryFormat.h"
#include "model/Filters.h"
#include "model/LogDocument.h"
#include "res/ProgramErrors.h"
#include "ui/FilterDialog.h"
#include "ui/LogContext.h"

#include <QCoreApplication>

#include <optional>
#include <string>

namespace fellstride {

namespace {

// Activity numbers after the default one; only these are looked up by name.
constexpr int kFirstNamedActivity = kDefaultActivity + 1;

// nullopt without a document, otherwise whatever the document's CategoryName gives for that
// position.
std::optional<std::u16string> CategoryNameAt(const LogContext& log, int position) {
    if (log.document == nullptr) {
        return std::nullopt;
    }
    return log.document->CategoryName(position);
}

// The default activity always has its fixed name, even without an app info block; any other
// activity has an empty name without one.
std::u16string ActivityNameOf(const LogContext& log, int activity) {
    if (activity == kDefaultActivity || log.appInfo == nullptr) {
        return std::u16string(activity == kDefaultActivity ? kDefaultActivityName : u"");
    }
    return log.appInfo->ActivityName(activity);
}

// Positions whose CategoryName is nullopt are left out, and each item's value is its category
// position, so gaps don't shift values.
void AddCategoryItems(FilterDialog& dialog, const LogContext& log) {
    for (int position = 0; position < kCategoryPositions; ++position) {
        if (const auto name = CategoryNameAt(log, position)) {
            dialog.AddItem(*name, position);
        }
    }
}

// The default activity is always listed first; named activities follow only when their name is not
// empty.
void AddActivityItems(FilterDialog& dialog, const LogContext& log) {
    dialog.AddItem(kDefaultActivityName, kDefaultActivity);
    for (int activity = kFirstNamedActivity; activity < kActivityCount; ++activity) {
        const std::u16string name = ActivityNameOf(log, activity);
        if (!name.empty()) {
            dialog.AddItem(name, activity);
        }
    }
}

// Adds each slot from 0 to slotCount - 1 that has a non-empty name, with the slot number as its
// value.
template <typename NameOf> void AddNamedSlots(FilterDialog& dialog, int slotCount, NameOf nameOf) {
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::u16string name = nameOf(slot);
        if (!name.empty()) {
            dialog.AddItem(name, slot);
        }
    }
}

// Equipment and event lists stay empty without an app info block, so the dialog then offers only
// All.
void AddItems(FilterDialog& dialog, FilterKind kind, const LogContext& log) {
    const AppInfoBlock* appInfo = log.appInfo;
    switch (kind) {
    case FilterKind::Category:
        AddCategoryItems(dialog, log);
        break;
    case FilterKind::Activity:
        AddActivityItems(dialog, log);
        break;
    case FilterKind::Equipment:
        if (appInfo != nullptr) {
            AddNamedSlots(dialog, kEquipmentSlots,
                          [appInfo](int slot) { return appInfo->EquipmentName(slot); });
        }
        break;
    case FilterKind::Event:
        if (appInfo != nullptr) {
            AddNamedSlots(dialog, kEventSlots,
                          [appInfo](int slot) { return appInfo->EventName(slot); });
        }
        break;
    }
}

// The name of a filter's choice, or nullopt when the value names nothing.
std::optional<std::u16string> ChoiceName(FilterKind kind, int value, const LogContext& log) {
    switch (kind) {
    case FilterKind::Category:
        return CategoryNameAt(log, value);
    case FilterKind::Activity:
        // Any activity in range, the default included, goes through ActivityNameOf, which may give
        // an empty name rather than nullopt.
        if (value >= 0 && value < kActivityCount) {
            return ActivityNameOf(log, value);
        }
        break;
    case FilterKind::Equipment:
        if (value >= 0 && value < kEquipmentSlots) {
            // An in-range slot without an app info block gives an empty name, not nullopt, so
            // ChoiceText raises no program error for it.
            return log.appInfo ? log.appInfo->EquipmentName(value) : u"";
        }
        break;
    case FilterKind::Event:
        if (value >= 0 && value < kEventSlots) {
            return log.appInfo ? log.appInfo->EventName(value) : u"";
        }
        break;
    }
    return std::nullopt;
}

// The current choice of a filter, or nullopt (after the program error) when the
// value names nothing.
std::optional<std::u16string> ChoiceText(FilterKind kind, int value, const LogContext& log) {
    // -1 becomes the translated All and never reaches ChoiceName.
    if (value == -1) {
        return QCoreApplication::translate("FilterCommands", "All").toStdU16String();
    }
    if (auto name = ChoiceName(kind, value, log)) {
        return name;
    }
    // Only a failed equipment or event value is reported as a selection out of range; a failed
    // category or activity is reported as unexpected.
    const bool slotKind = kind == FilterKind::Equipment || kind == FilterKind::Event;
    ShowProgramError(slotKind ? res::kErrorSelectionOutOfRange : res::kErrorUnexpected);
    return std::nullopt;
}

// True when a filter of that kind with that value names an item the log still
// has; -1 ("all") always does.
bool NamesAnItem(FilterKind kind, int value, const LogContext& log) {
    if (value == -1) {
        return true;
    }
    switch (kind) {
    case FilterKind::Category:
        return CategoryNameAt(log, value).has_value();
    case FilterKind::Activity:
        // Unlike ChoiceName, an activity whose name is empty counts as removed here, so its filter
        // gets reset to all.
        return value == kDefaultActivity ||
               (value >= kFirstNamedActivity && value < kActivityCount &&
                !ActivityNameOf(log, value).empty());
    case FilterKind::Equipment:
        // Without an app info block, no equipment or event value other than -1 survives.
        return log.appInfo != nullptr && value >= 0 && value < kEquipmentSlots &&
               !log.appInfo->EquipmentName(value).empty();
    case FilterKind::Event:
        return log.appInfo != nullptr && value >= 0 && value < kEventSlots &&
               !log.appInfo->EventName(value).empty();
    }
    return false;
}

// Menu order, walked by ActiveFilterNames.
constexpr FilterKind kAllKinds[] = {FilterKind::Category, FilterKind::Activity,
                                    FilterKind::Equipment, FilterKind::Event};

} // namespace

bool ForgetRemovedFilterItems(const LogContext& log) {
    if (log.filters == nullptr) {
        return false;
    }
    bool changed = false;
    for (const FilterKind kind :
         {FilterKind::Category, FilterKind::Activity, FilterKind::Equipment, FilterKind::Event}) {
        // A reference, so the reset below writes straight into the context's filters.
        int& value = FilterValue(*log.filters, kind);
        // Example: an equipment filter of 5 whose slot name was emptied in the list editor becomes
        // -1, and the function returns true.
        if (!NamesAnItem(kind, value, log)) {
            value = -1;
            changed = true;
        }
    }
    return changed;
}

QString FilterKindWord(FilterKind kind) {
    switch (kind) {
    case FilterKind::Category:
        return QCoreApplication::translate("FilterCommands", "Category");
    case FilterKind::Activity:
        return QCoreApplication::translate("FilterCommands", "Activity");
    case FilterKind::Equipment:
        return QCoreApplication::translate("FilterCommands", "Equipment");
    case FilterKind::Event:
        return QCoreApplication::translate("FilterCommands", "Event");
    }
    return {};
}

QString FilterExplanation(FilterKind kind) {
    switch (kind) {
    case FilterKind::Category:
        return QCoreApplication::translate(
            "FilterCommands",
            "Select which Category you want to filter by.  The log screen and the summary "
            "screen will ignore any data which does not match the selected Category.\n"
            "To modify the list items, Select \"Category List...\" from the Edit menu.");
    case FilterKind::Activity:
        return QCoreApplication::translate(
            "FilterCommands",
            "Select which Activity you want to filter by.  The log screen and the summary "
            "screen will ignore any data which does not match the selected Activity.\n"
            "To modify the list items, Select \"Activity List...\" from the Edit menu.");
    case FilterKind::Equipment:
        return QCoreApplication::translate(
            "FilterCommands",
            "Select which Equipment you want to filter by.  The log screen and the summary "
            "screen will ignore any data which does not match the selected Equipment.\n"
            "To modify the list items, Select \"Equipment List...\" from the Edit menu.");
    case FilterKind::Event:
        return QCoreApplication::translate(
            "FilterCommands",
            "Select which Event you want to filter by.  The log screen and the summary "
            "screen will ignore any data which does not match the selected Event.\n"
            "To modify the list items, Select \"Event List...\" from the Edit menu.");
    }
    return {};
}

// Event is reached by the fall-through, so a value outside the four kinds also lands on
// filters.event.
int& FilterValue(Filters& filters, FilterKind kind) {
    switch (kind) {
    case FilterKind::Category:
        return filters.category;
    case FilterKind::Activity:
        return filters.activity;
    case FilterKind::Equipment:
        return filters.equipment;
    case FilterKind::Event:
        break;
    }
    return filters.event;
}

std::unique_ptr<FilterDialog> MakeFilterDialog(QWidget* owner, FilterKind kind,
                                               const LogContext& log) {
    // The dialog gets the current value so that it can select it; -1 when there are no filters.
    const int value = log.filters ? FilterValue(*log.filters, kind) : -1;
    auto dialog = std::make_unique<FilterDialog>(owner, FilterExplanation(kind), value);
    AddItems(*dialog, kind, log);
    // The dialog's size is remembered under the "Filter" key only when settings exist.
    if (log.settings != nullptr) {
        RememberSize(dialog.get(), *log.settings, u"Filter");
    }
    return dialog;
}

bool RunFilterCommand(QWidget* owner, FilterKind kind, const LogContext& log) {
    if (log.filters == nullptr) {
        return false;
    }
    const std::unique_ptr<FilterDialog> dialog = MakeFilterDialog(owner, kind, log);
    // A cancelled dialog leaves the filter as it was.
    if (dialog->DoModal() != QDialog::Accepted) {
        return false;
    }
    // The dialog's value is -1 for All or the chosen item's value.
    FilterValue(*log.filters, kind) = dialog->Value();
    return true;
}

QString FilterMenuText(FilterKind kind, const LogContext& log) {
    const int value = log.filters ? FilterValue(*log.filters, kind) : -1;
    // A value that names nothing raises a program error inside ChoiceText and leaves empty
    // parentheses in the text.
    const std::optional<std::u16string> choice = ChoiceText(kind, value, log);
    // A name's own "&" is shown, not taken as the item's mnemonic.
    QString name = QString::fromStdU16String(choice.value_or(std::u16string()));
    // Example: "Trail & Road" becomes "Trail && Road", which the menu draws with one ampersand.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    switch (kind) {
    case FilterKind::Category:
        return QCoreApplication::translate("Command", "&Category (%1)...").arg(name);
    case FilterKind::Activity:
        return QCoreApplication::translate("Command", "Ac&tivity (%1)...").arg(name);
    case FilterKind::Equipment:
        return QCoreApplication::translate("Command", "E&quipment (%1)...").arg(name);
    case FilterKind::Event:
        return QCoreApplication::translate("Command", "E&vent (%1)...").arg(name);
    }
    return {};
}

QStringList ActiveFilterNames(const LogContext& log) {
    QStringList names;
    if (log.filters == nullptr) {
        return names;
    }
    // Filters at -1 are skipped. An out-of-range or empty choice falls back to its kind word (an
    // unnamed equipment slot gives "Equipment"), with no program error here.
    for (FilterKind kind : kAllKinds) {
        const int value = FilterValue(*log.filters, kind);
        if (value == -1) {
            continue;
        }
        const std::optional<std::u16string> name = ChoiceName(kind, value, log);
        names << (name && !name->empty() ? QString::fromStdU16String(*name) : FilterKindWord(kind));
    }
    // A set period comes last, formatted with the prefs' date format, or with format 0 when there
    // are no prefs.
    if (const auto& period = log.filters->period) {
        const int format = log.prefs != nullptr ? log.prefs->dateFormat : 0;
        names << QCoreApplication::translate("Filters", "%1 to %2")
                     .arg(QString::fromStdU16String(FormatDate(period->first, format)),
                          QString::fromStdU16String(FormatDate(period->last, format)));
    }
    return names;
}

} // namespace fellstride
