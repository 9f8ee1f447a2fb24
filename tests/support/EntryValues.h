#pragma once

// The values of one log entry as a test writes them down: every field a test
// may set, with the defaults of an empty entry on 2003-09-07.

#include "platform/core/LocalDate.h"

#include <string>

namespace fellstride::test {

struct EntryValues {
    LocalDate date{2003, 9, 7};
    int hundredths = 0; // distance in hundredths of the entry's unit
    bool km = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int weight = 0;
    bool kg = false;
    int activity = 0;
    int category = 0;
    bool deleted = false;
    std::u16string location{};
    std::u16string notes{};
    std::u16string userField{};
    int heartRate = 0;
    int conditions = 0;
    int temperatureWord = 0;
    int equipmentSlot = -1; // slot in the program block's equipment list, -1 none
    int eventSlot = -1;     // slot in the event list, -1 none
};

} // namespace fellstride::test
