/*
 * Defines template 2300 for the generic input box: a prompt label, an empty edit, and OK and
 * Cancel buttons, with the visible texts passed through FS_TR_U16 under the "DialogTemplate"
 * context.
 */
#include "platform/qt/InputBoxTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride {

const DialogTemplate& InputBoxTemplate() {
    // This is a function-local static, so it is built once, on the first call, and every later
    // call returns the same object; callers may keep the reference for the program's life.
    static const DialogTemplate kTemplate{
        kIddInputBox,
        FS_TR_U16("DialogTemplate", "Generic Input Box"),
        128,
        67,
        {
            {kInputBoxPrompt,
             ControlKind::Label,
             FS_TR_U16("DialogTemplate", "Prompt:"),
             7,
             7,
             117,
             18,
             StyleNone,
             {}},
            {kInputBoxText, ControlKind::Edit, u"", 7, 29, 114, 14, StyleNone, {}},
            {kInputBoxOk,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "OK"),
             7,
             46,
             50,
             14,
             DefaultButton,
             {}},
            {kInputBoxCancel,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "Cancel"),
             63,
             46,
             50,
             14,
             StyleNone,
             {}},
        },
    };
    return kTemplate;
}

} // namespace fellstride
