#pragma once

// What a list editor says about its list: whole sentences for each kind of
// list, so that a translation words each as its language needs (its own
// compound for "Category List", the noun's gender in "the new ...").

#include <QString>

namespace fellstride {

struct ListTexts {
    QString caption; // over the list, and the title of its warnings
    QString addTitle;
    QString addPrompt;
    QString renameTitle;
    QString renamePrompt;
    QString removeQuestion; // %1 the item's name
    QString tooLong;        // %1 the most characters a name holds
    QString duplicate;      // %1 the name
};

ListTexts CategoryListTexts();
ListTexts ActivityListTexts();
ListTexts EventListTexts();
ListTexts EquipmentListTexts();

} // namespace fellstride
