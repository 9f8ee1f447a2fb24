#pragma once

// Turns the messages of one FIT file into activities once the whole file has
// been read. Each session is one activity (each leg of a multisport file);
// a file without sessions is built from its laps, or else from its records.
// A session's track and laps are the records and laps within its time.
//
// Totals come from the session as the device wrote them; whatever it lacks
// comes from its laps and records: timer time falls back to elapsed time, a
// missing start to its first record or lap.
//
// Files recorded on device time (seconds since power-on, below 0x10000000)
// are dated from a timestamp correlation message or the file's time_created.

#include "import/FitDecoder.h"
#include "import/ImportedActivity.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fellstride::import {

class FitActivityBuilder {
public:
    // The failure of a file that records no activity at all (settings, a
    // workout plan, a device's own file in a chain).
    static UserText NoActivity() {
        return FS_TR("Import", "no session, lap or record in the FIT file");
    }

    void Add(const FitMessage& message);
    // True when no message made a session, lap or record: Build fails with
    // NoActivity().
    bool RecordsNothing() const {
        return m_sessions.empty() && m_laps.empty() && m_records.empty();
    }
    // Every activity the messages make, with notes on what was left out; a
    // failure when they make none.
    ActivityReadResult Build();

private:
    // A session's or lap's totals, times in FIT seconds; kNoValue where the
    // file has none.
    struct Span {
        double start = kNoValue;
        double end = kNoValue;
        double timer = kNoValue;
        double elapsed = kNoValue;
        double distance = kNoValue;
        double heartRate = kNoValue;
        int sport = -1;

        double Duration() const { return HasValue(timer) ? timer : elapsed; }
        double LastTime() const;
    };

    static Span ReadSpan(const FitMessage& message, std::uint8_t heartRateField,
                         std::uint8_t sportField);
    void AddRecord(const FitMessage& message);
    bool NeedsCalendarDate() const;
    std::optional<double> DeviceTimeOffset() const;
    void MoveTimes(double offset);
    Span SpanOfLaps() const;
    double FirstTimeFrom(double lowerBound, double upperBound) const;
    // Builds the activity that starts at or after lowerBound and ends before
    // nextStart, the next leg's start; its end in end.
    void BuildActivity(const Span& span, double lowerBound, double nextStart, double& end,
                       ActivityReadResult& result) const;

    std::vector<Span> m_sessions;
    std::vector<Span> m_laps;
    std::vector<TrackSample> m_records;
    std::optional<std::uint32_t> m_timeCreated;
    std::optional<double> m_correlationOffset;
    int m_sport = -1;
};

} // namespace fellstride::import
