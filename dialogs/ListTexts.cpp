/*
 * Builds the texts a list editor shows, one ListTexts per kind of list, each field a whole
 * sentence looked up in the "ListTexts" translation context when the function is called. The
 * arguments follow the field order of ListTexts: caption, add title and prompt, rename title and
 * prompt, removal question, too-long warning, duplicate warning. The %1 placeholders are left for
 * the caller to fill with arg().
 */
#include "dialogs/ListTexts.h"

#include <QCoreApplication>

namespace fellstride {

// Translation happens on each call, so the texts come from whatever translator is installed at
// that moment. The strings fill the struct by position, so reordering them here or reordering the
// struct's fields swaps the texts without any compile error.
ListTexts CategoryListTexts() {
    return {QCoreApplication::translate("ListTexts", "Category List"),
            QCoreApplication::translate("ListTexts", "Add New Category"),
            QCoreApplication::translate("ListTexts", "Please enter a name for the new Category:"),
            QCoreApplication::translate("ListTexts", "Rename Category"),
            QCoreApplication::translate("ListTexts", "Please enter a new name for the Category:"),
            QCoreApplication::translate(
                "ListTexts", "Are you sure you want to remove \"%1\" from the Category list?"),
            QCoreApplication::translate("ListTexts",
                                        "A name in the Category list holds at most %1 characters."),
            QCoreApplication::translate("ListTexts", "The Category list already holds \"%1\".")};
}

// The same eight sentences as for categories, with "Activity" in each. Each sentence is kept whole
// rather than built from a shared pattern, so a translator can word each list's sentences on their
// own.
ListTexts ActivityListTexts() {
    return {QCoreApplication::translate("ListTexts", "Activity List"),
            QCoreApplication::translate("ListTexts", "Add New Activity"),
            QCoreApplication::translate("ListTexts", "Please enter a name for the new Activity:"),
            QCoreApplication::translate("ListTexts", "Rename Activity"),
            QCoreApplication::translate("ListTexts", "Please enter a new name for the Activity:"),
            QCoreApplication::translate(
                "ListTexts", "Are you sure you want to remove \"%1\" from the Activity list?"),
            QCoreApplication::translate("ListTexts",
                                        "A name in the Activity list holds at most %1 characters."),
            QCoreApplication::translate("ListTexts", "The Activity list already holds \"%1\".")};
}

// Event list texts. In removeQuestion and duplicate, %1 is the item's name; in tooLong, %1 is the
// character limit.
ListTexts EventListTexts() {
    return {QCoreApplication::translate("ListTexts", "Event List"),
            QCoreApplication::translate("ListTexts", "Add New Event"),
            QCoreApplication::translate("ListTexts", "Please enter a name for the new Event:"),
            QCoreApplication::translate("ListTexts", "Rename Event"),
            QCoreApplication::translate("ListTexts", "Please enter a new name for the Event:"),
            QCoreApplication::translate(
                "ListTexts", "Are you sure you want to remove \"%1\" from the Event list?"),
            QCoreApplication::translate("ListTexts",
                                        "A name in the Event list holds at most %1 characters."),
            QCoreApplication::translate("ListTexts", "The Event list already holds \"%1\".")};
}

// Equipment list texts in the same field order. The tooLong entry's %1 is a number, not a name, so
// the caller fills it from the list's character limit.
ListTexts EquipmentListTexts() {
    return {QCoreApplication::translate("ListTexts", "Equipment List"),
            QCoreApplication::translate("ListTexts", "Add New Equipment"),
            QCoreApplication::translate("ListTexts", "Please enter a name for the new Equipment:"),
            QCoreApplication::translate("ListTexts", "Rename Equipment"),
            QCoreApplication::translate("ListTexts", "Please enter a new name for the Equipment:"),
            QCoreApplication::translate(
                "ListTexts", "Are you sure you want to remove \"%1\" from the Equipment list?"),
            QCoreApplication::translate(
                "ListTexts", "A name in the Equipment list holds at most %1 characters."),
            QCoreApplication::translate("ListTexts", "The Equipment list already holds \"%1\".")};
}

} // namespace fellstride
