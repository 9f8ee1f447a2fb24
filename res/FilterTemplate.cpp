/*
 * Defines the filter dialog once, on the first call. It has an explanation label tall enough for
 * several lines, a scrolling drop-down list, and translated OK and Cancel buttons, with OK as the
 * default.
 */
#include "res/FilterTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& FilterTemplate() {
    // The drop-down's item list is empty here, unlike the week-start list of the summary page, so
    // its choices are not part of the template.
    static const DialogTemplate dialog{
        kFilterTemplateId,
        FS_TR_U16("DialogTemplate", "Filter Option"),
        138,
        103,
        {
            {kFilterExplanationId, ControlKind::Label, u"", 7, 7, 124, 57, StyleNone, {}},
            {kFilterChoiceId, ControlKind::ComboList, u"", 36, 67, 65, 53, VScroll, {}},
            {kFilterOkId,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "OK"),
             13,
             85,
             50,
             14,
             DefaultButton,
             {}},
            {kFilterCancelId,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "Cancel"),
             75,
             85,
             50,
             14,
             StyleNone,
             {}},
        },
    };
    return dialog;
}

} // namespace fellstride::res
