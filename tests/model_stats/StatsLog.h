#pragma once

// A small log held in a store in memory, built entry by entry, with the
// program's block and display snapshot beside it.

#include "model/AppInfoBlock.h"
#include "model/DisplayPrefs.h"
#include "platform/core/LocalDate.h"
#include "store/CPcMgr.h"

#include <string>

namespace fellstride::test {

struct EntrySpec {
    LocalDate date{2003, 9, 7};
    float distance = 0.0f;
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
    int equipmentSlot = -1;
    int eventSlot = -1;
};

class StatsLog {
public:
    // Categories "Untitled" at 0 and "Hills" at 1; equipment "Shoes A" and
    // "Bike"; events "Marathon" and "10K".
    StatsLog();

    void Add(const EntrySpec& spec);
    const CPcMgr& Store() const { return m_store; }

    AppInfoBlock appInfo;
    DisplayPrefs prefs;

private:
    CPcMgr m_store;
    std::uint32_t m_nextId = 1;
};

} // namespace fellstride::test
