#include "res/EntryDetailTemplate.h"

namespace fellstride::res {

namespace {

ControlTemplate Text(int id, int x, int y, int width, std::uint32_t style = StyleNone) {
    return {id, ControlKind::Label, u"", x, y, width, 8, style, {}};
}

ControlTemplate Separator(int x, int y, int width, int height) {
    return {kNoControlId, ControlKind::Bitmap, u"", x, y, width, height, StyleNone, {}};
}

DialogTemplate Build() {
    return {kEntryDetailTemplateId,
            u"",
            158,
            125,
            {
                Text(1028, 1, 17, 83),
                Text(1031, 83, 17, 48, RightAlign),
                Text(1035, 1, 26, 112),
                Separator(1, 35, 157, 2),
                Text(1030, 1, 39, 152),
                Text(1032, 1, 49, 127),
                Text(1033, 1, 59, 130),
                Separator(0, 69, 157, 1),
                {1036, ControlKind::Label, u"Notes:", 1, 71, 22, 8, StyleNone, {}},
                {1011, ControlKind::Edit, u"", 1, 79, 131, 37, MultiLine | VScroll | ReadOnly, {}},
            }};
}

} // namespace

const DialogTemplate& EntryDetailTemplate() {
    static const DialogTemplate dialogTemplate = Build();
    return dialogTemplate;
}

} // namespace fellstride::res
