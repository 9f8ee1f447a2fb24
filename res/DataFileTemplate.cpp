/*
 * Builds template 152 once and returns it by reference: a fixed label, the path field and the
 * choose button.
 */
#include "res/DataFileTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& DataFileTemplate() {
    // The path field combines the ReadOnly and HScroll flags. It shares the label's x of 7 and
    // width of 112.
    static const DialogTemplate dialog{
        kDataFileTemplateId,
        FS_TR_U16("DialogTemplate", "Data File"),
        126,
        90,
        {
            {kNoControlId,
             ControlKind::Label,
             FS_TR_U16("DialogTemplate",
                       "Your data file is currently set to the file shown below:"),
             7,
             7,
             112,
             16,
             StyleNone,
             {}},
            {kDataFilePathId, ControlKind::Edit, u"", 7, 27, 112, 14, ReadOnly | HScroll, {}},
            {kDataFileChooseId,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "Use different file..."),
             21,
             70,
             79,
             14,
             StyleNone,
             {}},
        },
    };
    return dialog;
}

} // namespace fellstride::res
