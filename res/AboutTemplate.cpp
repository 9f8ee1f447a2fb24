#include "res/AboutTemplate.h"

#include "platform/core/UserText.h"

namespace fellstride::res {

const DialogTemplate& AboutTemplate() {
    // The icon has no control id of its own on the old platform; 128 is the icon's
    // resource number, kept so that tests can find it.
    static const DialogTemplate kTemplate{
        kAboutTemplateId,
        FS_TR_U16("DialogTemplate", "About This Program"),
        140,
        135,
        {
            {kAboutIcon, ControlKind::Icon, u"", 11, 17, 21, 20, StyleNone, {}},
            {kAboutProgramName, ControlKind::Label, u"", 40, 10, 93, 8, StyleNone, {}},
            {kAboutVersion, ControlKind::Label, u"", 40, 22, 73, 8, StyleNone, {}},
            {kAboutLicence, ControlKind::Label, u"", 40, 34, 93, 8, StyleNone, {}},
            {kAboutQtVersion, ControlKind::Label, u"", 40, 46, 93, 8, StyleNone, {}},
            {kAboutOk,
             ControlKind::Button,
             FS_TR_U16("DialogTemplate", "Ok"),
             77,
             114,
             56,
             14,
             DefaultButton,
             {}},
        },
    };
    return kTemplate;
}

} // namespace fellstride::res
