#include "platform/qt/InputBoxTemplate.h"

namespace fellstride {

const DialogTemplate& InputBoxTemplate() {
    static const DialogTemplate kTemplate{
        kIddInputBox,
        u"Generic Input Box",
        128,
        67,
        {
            {kInputBoxPrompt, ControlKind::Label, u"Prompt:", 7, 7, 117, 18, StyleNone, {}},
            {kInputBoxText, ControlKind::Edit, u"", 7, 29, 114, 14, StyleNone, {}},
            {kInputBoxOk, ControlKind::Button, u"OK", 7, 46, 50, 14, DefaultButton, {}},
            {kInputBoxCancel, ControlKind::Button, u"Cancel", 63, 46, 50, 14, StyleNone, {}},
        },
    };
    return kTemplate;
}

} // namespace fellstride
