/*
 * Builds the Edit List dialog's layout once and hands every caller the same object. The layout has
 * a caption, a scrolling list of names, Add New, Rename and Delete buttons beside it, and OK,
 * Cancel and a hidden Help button below.
 */
#include "res/EditListTemplate.h"

namespace fellstride::res {

const DialogTemplate& EditListTemplate() {
    // A function-local static is initialised on the first call only, and that initialisation is
    // thread-safe. It lives until the program exits, so the returned reference stays valid.
    static const DialogTemplate kTemplate{
        kEditListTemplateId,
        u"Edit List",
        150,
        124,
        {
            {kEditListCaption, ControlKind::Label, u"", 3, 3, 145, 10, StyleNone, {}},
            {kEditListItems, ControlKind::ListBox, u"", 4, 21, 75, 80, VScroll, {}},
            {kEditListAddNew, ControlKind::Button, u"Add &New", 93, 21, 50, 14, StyleNone, {}},
            {kEditListRename, ControlKind::Button, u"&Rename", 93, 39, 50, 14, StyleNone, {}},
            {kEditListDelete, ControlKind::Button, u"&Delete", 93, 58, 50, 14, StyleNone, {}},
            {kEditListOk, ControlKind::Button, u"&OK", 7, 106, 42, 14, DefaultButton, {}},
            {kEditListCancel, ControlKind::Button, u"&Cancel", 56, 106, 41, 14, StyleNone, {}},
            {kEditListHelp, ControlKind::Button, u"&Help", 104, 106, 39, 14, Hidden, {}},
        },
    };
    return kTemplate;
}

} // namespace fellstride::res
