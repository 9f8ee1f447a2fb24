#include "res/DataEntryTemplate.h"

namespace fellstride::res {

namespace {

ControlTemplate Label(int id, std::u16string text, int x, int y, int width, int height,
                      std::uint32_t style = StyleNone) {
    return {id, ControlKind::Label, std::move(text), x, y, width, height, style, {}};
}

ControlTemplate Control(int id, ControlKind kind, int x, int y, int width, int height,
                        std::uint32_t style = StyleNone) {
    return {id, kind, u"", x, y, width, height, style, {}};
}

ControlTemplate Radio(int id, std::u16string text, int x, int y, int width, int height,
                      std::uint32_t style = StyleNone) {
    return {id, ControlKind::RadioButton, std::move(text), x, y, width, height, style, {}};
}

DialogTemplate Build() {
    return {kDataEntryTemplateId,
            u"Data Entry",
            160,
            148,
            {
                Control(2001, ControlKind::ComboList, 45, 2, 56, 90),
                Control(1015, ControlKind::DatePicker, 103, 2, 52, 12),
                Control(2003, ControlKind::ComboEdit, 45, 15, 78, 82),
                Control(2004, ControlKind::ComboList, 45, 28, 53, 90),
                Control(2005, ControlKind::Edit, 45, 41, 26, 12),
                Radio(2006, u"miles", 77, 43, 31, 10, GroupStart),
                Radio(2007, u"km", 112, 43, 25, 10),
                Control(2008, ControlKind::Edit, 45, 53, 21, 12),
                Control(2009, ControlKind::Edit, 80, 53, 19, 12),
                Control(2010, ControlKind::Edit, 113, 53, 19, 12),
                Control(2011, ControlKind::ComboList, 45, 66, 48, 90),
                Control(2012, ControlKind::ComboList, 97, 66, 48, 90),
                Control(1042, ControlKind::Edit, 98, 66, 24, 12, Hidden),
                Label(1043, u"F", 131, 68, 10, 8, Hidden),
                Control(2015, ControlKind::Edit, 45, 79, 23, 12),
                Control(2016, ControlKind::Edit, 45, 92, 25, 12),
                Radio(2017, u"lbs", 72, 93, 23, 10, GroupStart),
                Radio(2018, u"kg", 98, 93, 24, 10),
                Control(2019, ControlKind::ComboList, 45, 105, 57, 90),
                Control(2020, ControlKind::ComboList, 45, 118, 57, 90),
                Control(2013, ControlKind::Edit, 45, 131, 40, 14),
                Label(2023, u"Heart Rate:", 3, 81, 40, 8),
                Label(2025, u"bpm", 70, 82, 14, 8),
                Label(2024, u"Weight:", 16, 94, 26, 8),
                Label(2026, u"Event:", 5, 107, 37, 8),
                Label(2027, u"Equipment:", 6, 120, 36, 8),
                Label(2028, u"USERFIELD:", 0, 133, 43, 8),
                Label(kNoControlId, u"Category:", 5, 4, 38, 8),
                Label(kNoControlId, u"Location:", 5, 18, 38, 8),
                Label(kNoControlId, u"Activity:", 5, 31, 38, 8),
                Label(kNoControlId, u"Distance:", 5, 43, 38, 8),
                Label(kNoControlId, u"Duration:", 5, 55, 38, 8),
                Label(kNoControlId, u"Conditions:", 4, 68, 39, 8),
                Label(kNoControlId, u"h", 69, 56, 8, 8),
                Label(kNoControlId, u"m", 103, 56, 8, 8),
                Label(kNoControlId, u"s", 136, 56, 8, 8),
            }};
}

} // namespace

const DialogTemplate& DataEntryTemplate() {
    static const DialogTemplate dialogTemplate = Build();
    return dialogTemplate;
}

} // namespace fellstride::res
