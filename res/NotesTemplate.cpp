/*
 * Defines the Notes page once, on the first call. It has a translated title and a single
 * multi-line, vertically scrolling edit that fills nearly all of the page.
 */
#include "res/NotesTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& NotesTemplate() {
    // The edit uses number 1011, as the detail screen's read-only notes do. Here it is editable
    // and carries WantReturn.
    static const DialogTemplate dialogTemplate{kNotesTemplateId,
                                               FS_TR_U16("DialogTemplate", "Notes"),
                                               137,
                                               84,
                                               {{kNotesEditId,
                                                 ControlKind::Edit,
                                                 u"",
                                                 2,
                                                 3,
                                                 133,
                                                 78,
                                                 MultiLine | VScroll | WantReturn,
                                                 {}}}};
    return dialogTemplate;
}

} // namespace fellstride::res
