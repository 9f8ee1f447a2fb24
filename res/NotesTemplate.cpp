#include "res/NotesTemplate.h"

namespace fellstride::res {

const DialogTemplate& NotesTemplate() {
    static const DialogTemplate dialogTemplate{kNotesTemplateId,
                                               u"Notes",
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
