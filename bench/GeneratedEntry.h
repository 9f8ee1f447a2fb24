#pragma once

// One workout of the benchmark's generated log, in plain fields, so that the same
// entries can be written to a data file and to the SQLite reference.

#include <cstdint>
#include <string>

namespace fellstride::bench {

struct GeneratedEntry {
    int year = 0;
    int month = 0;
    int day = 0;
    int category = 0;
    std::string location;
    int activity = 0;
    std::uint16_t distanceHundredths = 0;
    bool distanceInKm = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int conditions = 0;
    int temperatureWord = 0;
    int heartRate = 0;
    int weight = 0; // 0 = not recorded
    bool weightInKg = false;
    std::uint16_t equipmentId = 0;
    std::uint16_t eventId = 0;
    std::string userField;
    std::string notes;
};

} // namespace fellstride::bench
