/*
 * Gathers the messages of a FIT file and turns them into activities. Add is called for each
 * decoded message and keeps the creation time, the sport, the sessions, the laps, the records and
 * the first timestamp correlation. Build then gives device-relative times a calendar base and
 * shifts all stored times to Unix seconds in place, so a second call would shift them again. It
 * makes one activity per non-transition session, or one from the laps or records when there are no
 * sessions. Each activity takes the laps and records inside its time window, and that window's end
 * becomes the lower bound for the next session's start search.
 */
#include "import/FitActivityBuilder.h"

#include "import/TrackBuilder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace fellstride::import {

namespace {

// FIT times count from 1989-12-31 00:00 UTC.
constexpr double kFitEpochOffset = 631065600.0;
// Below this a FIT time counts seconds since the device was switched on.
constexpr double kFirstCalendarTime = 0x10000000;
// Serves both as an open bound for time windows and as the "none found" starting value for minimum
// searches.
constexpr double kNoBound = std::numeric_limits<double>::infinity();
// 2^31 semicircles make 180 degrees, so a raw latitude of 2^30 becomes 90 degrees.
constexpr double kDegreesPerSemicircle = 180.0 / 2147483648.0;

// Global message numbers handled by Add; every other message is ignored.
enum Message : std::uint16_t {
    kFileId = 0,
    kSport = 12,
    kSession = 18,
    kLap = 19,
    kRecord = 20,
    kTimestampCorrelation = 162,
};

// Fields shared by sessions and laps.
constexpr std::uint8_t kStartTime = 2;
constexpr std::uint8_t kElapsedTime = 7;   // thousandths of a second
constexpr std::uint8_t kTimerTime = 8;     // thousandths of a second
constexpr std::uint8_t kTotalDistance = 9; // hundredths of a metre
// Sessions and laps keep sport and heart rate under different field numbers, so ReadSpan is given
// the numbers to use.
constexpr std::uint8_t kSessionSport = 5;
constexpr std::uint8_t kSessionHeartRate = 16;
constexpr std::uint8_t kLapSport = 25;
constexpr std::uint8_t kLapHeartRate = 15;
// Its number matches "transition" at index 3 of kSportNames.
constexpr int kTransitionSport = 3;

// Indexed by the FIT sport number. A number at or beyond the table's size leaves the activity's
// sport unset.
constexpr std::array<std::u16string_view, 48> kSportNames = {u"generic",
                                                             u"running",
                                                             u"cycling",
                                                             u"transition",
                                                             u"fitness_equipment",
                                                             u"swimming",
                                                             u"basketball",
                                                             u"soccer",
                                                             u"tennis",
                                                             u"american_football",
                                                             u"training",
                                                             u"walking",
                                                             u"cross_country_skiing",
                                                             u"alpine_skiing",
                                                             u"snowboarding",
                                                             u"rowing",
                                                             u"mountaineering",
                                                             u"hiking",
                                                             u"multisport",
                                                             u"paddling",
                                                             u"flying",
                                                             u"e_biking",
                                                             u"motorcycling",
                                                             u"boating",
                                                             u"driving",
                                                             u"golf",
                                                             u"hang_gliding",
                                                             u"horseback_riding",
                                                             u"hunting",
                                                             u"fishing",
                                                             u"inline_skating",
                                                             u"rock_climbing",
                                                             u"sailing",
                                                             u"ice_skating",
                                                             u"sky_diving",
                                                             u"snowshoeing",
                                                             u"snowmobiling",
                                                             u"stand_up_paddleboarding",
                                                             u"surfing",
                                                             u"wakeboarding",
                                                             u"water_skiing",
                                                             u"kayaking",
                                                             u"rafting",
                                                             u"windsurfing",
                                                             u"kitesurfing",
                                                             u"tactical",
                                                             u"jumpmaster",
                                                             u"boxing"};

// Returns raw / scale - offset, or kNoValue when the field is absent. For example, a raw elevation
// of 2600 with scale 5 and offset 500 gives 520 - 500 = 20.
double Scaled(const FitMessage& message, std::uint8_t field, double scale, double offset = 0.0) {
    const std::optional<std::int64_t> value = message.Integer(field);
    return value ? static_cast<double>(*value) / scale - offset : kNoValue;
}

double Time(const std::optional<std::uint32_t>& time) {
    return time ? static_cast<double>(*time) : kNoValue;
}

// Both ends are inclusive.
bool Within(double time, double from, double to) {
    return time >= from && time <= to;
}

// The activity's laps as the track shows them, in Unix time.
ActivityLap LapOf(double start, double duration, double distance, double heartRate) {
    // A heart rate that IsHeartRate rejects is stored as kNoValue.
    return {start, duration, distance, IsHeartRate(heartRate) ? heartRate : kNoValue};
}

} // namespace

// Returns the latest of the end and of start plus elapsed or timer time. For example, start 100,
// end 150, elapsed 60 and timer 55 give 160. The negated test also replaces an end that fails the
// comparison for any reason, not just a smaller one.
double FitActivityBuilder::Span::LastTime() const {
    double last = end;
    for (const double length : {elapsed, timer}) {
        if (HasValue(start) && HasValue(length) && !(last >= start + length)) {
            last = start + length;
        }
    }
    return last;
}

void FitActivityBuilder::Add(const FitMessage& message) {
    switch (message.Global()) {
    case kFileId:
        if (const std::optional<std::int64_t> created = message.Integer(4)) {
            // Kept for DeviceTimeOffset, which needs it to be a calendar time.
            m_timeCreated = static_cast<std::uint32_t>(*created);
        }
        break;
    case kSport:
        // -1 when absent. This is the last fallback for an activity's sport.
        m_sport = static_cast<int>(message.Integer(0).value_or(-1));
        break;
    case kSession:
        m_sessions.push_back(ReadSpan(message, kSessionHeartRate, kSessionSport));
        break;
    case kLap:
        m_laps.push_back(ReadSpan(message, kLapHeartRate, kLapSport));
        break;
    case kRecord:
        AddRecord(message);
        break;
    case kTimestampCorrelation: {
        const std::optional<std::int64_t> utc = message.Integer(kFitTimestampField);
        const std::optional<std::int64_t> system = message.Integer(1);
        // Only the first correlation counts. Its offset is UTC minus system time.
        if (utc && system && !m_correlationOffset) {
            m_correlationOffset = static_cast<double>(*utc - *system);
        }
        break;
    }
    default:
        break;
    }
}

// Times in thousandths become seconds, and distances in hundredths of a metre become metres, so
// 1234567 gives 12345.67 m. A missing sport becomes -1.
FitActivityBuilder::Span FitActivityBuilder::ReadSpan(const FitMessage& message,
                                                      std::uint8_t heartRateField,
                                                      std::uint8_t sportField) {
    Span span;
    span.start = Scaled(message, kStartTime, 1.0);
    span.end = Time(message.Timestamp());
    span.elapsed = Scaled(message, kElapsedTime, 1000.0);
    span.timer = Scaled(message, kTimerTime, 1000.0);
    span.distance = Scaled(message, kTotalDistance, 100.0);
    span.heartRate = Scaled(message, heartRateField, 1.0);
    span.sport = static_cast<int>(message.Integer(sportField).value_or(-1));
    return span;
}

void FitActivityBuilder::AddRecord(const FitMessage& message) {
    TrackSample sample;
    sample.time = Time(message.Timestamp());
    sample.latitude = Scaled(message, 0, 1.0 / kDegreesPerSemicircle);
    sample.longitude = Scaled(message, 1, 1.0 / kDegreesPerSemicircle);
    // Field 78 is tried first, and field 2 is the fallback; both use the same scale and offset.
    sample.elevation = Scaled(message, 78, 5.0, 500.0);
    if (!HasValue(sample.elevation)) {
        sample.elevation = Scaled(message, 2, 5.0, 500.0);
    }
    sample.heartRate = Scaled(message, 3, 1.0);
    sample.cadence = Scaled(message, 4, 1.0);
    sample.distance = Scaled(message, 5, 100.0);
    sample.power = Scaled(message, 7, 1.0);
    // Samples are kept in file order. FirstTimeFrom and Build's laps-cover test rely on that order
    // being time order.
    m_records.push_back(sample);
}

bool FitActivityBuilder::NeedsCalendarDate() const {
    // A time below kFirstCalendarTime counts from device power-on rather than the FIT epoch.
    const auto device = [](double time) { return time < kFirstCalendarTime; };
    for (const std::vector<Span>* spans : {&m_sessions, &m_laps}) {
        for (const Span& span : *spans) {
            if (device(span.start) || device(span.end)) {
                return true;
            }
        }
    }
    return std::any_of(m_records.begin(), m_records.end(),
                       [&](const TrackSample& sample) { return device(sample.time); });
}

// What to add to a device time to make it a calendar time.
std::optional<double> FitActivityBuilder::DeviceTimeOffset() const {
    // A timestamp correlation takes precedence. Otherwise a calendar creation time is needed, or
    // no offset can be found.
    if (m_correlationOffset) {
        return m_correlationOffset;
    }
    if (!m_timeCreated || *m_timeCreated < kFirstCalendarTime) {
        return std::nullopt;
    }
    // The file was created when the recording began.
    double first = kNoBound;
    for (const std::vector<Span>* spans : {&m_sessions, &m_laps}) {
        for (const Span& span : *spans) {
            first = std::min({first, span.start < kFirstCalendarTime ? span.start : kNoBound});
        }
    }
    for (const TrackSample& sample : m_records) {
        first = std::min(first, sample.time < kFirstCalendarTime ? sample.time : kNoBound);
    }
    // This maps the earliest device time onto the creation time. For example, with creation at
    // 1,000,000,000 and an earliest device time of 30, the offset is 999,999,970, so a device time
    // of 90 becomes 1,000,000,060. With no device start or record time found, the offset is the
    // creation time itself.
    return *m_timeCreated - (first == kNoBound ? 0.0 : first);
}

void FitActivityBuilder::MoveTimes(double deviceOffset) {
    const auto move = [deviceOffset](double& time) {
        if (HasValue(time)) {
            // Every present time gets the FIT epoch shift, and device times get deviceOffset
            // first. For example, a FIT time of 1,000,000,000 becomes Unix 1,631,065,600.
            time += kFitEpochOffset + (time < kFirstCalendarTime ? deviceOffset : 0.0);
        }
    };
    for (std::vector<Span>* spans : {&m_sessions, &m_laps}) {
        for (Span& span : *spans) {
            move(span.start);
            move(span.end);
        }
    }
    for (TrackSample& sample : m_records) {
        move(sample.time);
    }
}

// The whole of a file without sessions, as its laps add up.
FitActivityBuilder::Span FitActivityBuilder::SpanOfLaps() const {
    Span all;
    double heartBeats = 0.0;
    double heartSeconds = 0.0;
    for (const Span& lap : m_laps) {
        const auto add = [](double& sum, double value) {
            if (HasValue(value)) {
                sum = HasValue(sum) ? sum + value : value;
            }
        };
        // The start comes from the first lap that has one. The end is the latest LastTime of any
        // lap.
        all.start = HasValue(all.start) ? all.start : lap.start;
        all.end = std::max(HasValue(all.end) ? all.end : lap.LastTime(), lap.LastTime());
        // Lap durations and distances are summed, and a missing value is skipped rather than
        // spoiling the sum.
        add(all.timer, lap.Duration());
        add(all.distance, lap.distance);
        if (IsHeartRate(lap.heartRate) && lap.Duration() > 0.0) {
            // The heart rate is weighted by duration: 600 s at 140 and 1200 s at 150 give (84000 +
            // 180000) / 1800 ≈ 146.7.
            heartBeats += lap.heartRate * lap.Duration();
            heartSeconds += lap.Duration();
        }
        all.sport = all.sport >= 0 ? all.sport : lap.sport;
    }
    all.heartRate = heartSeconds > 0.0 ? heartBeats / heartSeconds : kNoValue;
    return all;
}

// The first record's or lap's time in [lowerBound, upperBound].
double FitActivityBuilder::FirstTimeFrom(double lowerBound, double upperBound) const {
    double first = kNoBound;
    for (const TrackSample& sample : m_records) {
        if (Within(sample.time, lowerBound, upperBound)) {
            first = std::min(first, sample.time);
            // Stops at the first record in range, since records are in time order. Laps are
            // scanned in full.
            break;
        }
    }
    for (const Span& lap : m_laps) {
        if (Within(lap.start, lowerBound, upperBound)) {
            first = std::min(first, lap.start);
        }
    }
    return first == kNoBound ? kNoValue : first;
}

void FitActivityBuilder::BuildActivity(const Span& span, double lowerBound, double nextStart,
                                       double& end, ActivityReadResult& result) const {
    const double upperBound = HasValue(span.end) ? span.end : kNoBound;
    // Without a session start, the first record or lap time between the previous activity's end
    // and this span's end is used.
    const double start = HasValue(span.start) ? span.start : FirstTimeFrom(lowerBound, upperBound);
    if (!HasValue(start)) {
        result.NoteDamage(FS_TR("Import", "a session has no start time"));
        return;
    }
    // end is an out-parameter that Build passes on as the next call's lowerBound. It never
    // precedes start, and it is unbounded when unknown.
    end = HasValue(span.LastTime()) ? std::max(span.LastTime(), start) : kNoBound;
    // Legs do not share records, even where a device's totals overlap them.
    // FIT times are whole seconds: the next leg's first second is its own.
    if (nextStart > start) {
        // For example, with the next leg at 2000, end becomes 1999.5, so a record at 2000 goes to
        // the next leg and one at 1999 stays in this one.
        end = std::min(end, nextStart - 0.5);
    }

    ImportedActivity activity;
    int lapSport = -1;
    for (const Span& lap : m_laps) {
        // A lap without a start is placed by its end time.
        const double lapStart = HasValue(lap.start) ? lap.start : lap.end;
        if (Within(lapStart, start, end)) {
            activity.laps.push_back(LapOf(lapStart, lap.Duration(), lap.distance, lap.heartRate));
            lapSport = lapSport >= 0 ? lapSport : lap.sport;
        }
    }
    TrackBuilder track;
    for (const TrackSample& sample : m_records) {
        if (Within(sample.time, start, end)) {
            track.Add(sample);
        }
    }
    track.Finish();

    // Refused only when the span gives no distance of its own, because then the distance would
    // come from this track.
    if (!HasValue(span.distance) && track.OnlyGlitches()) {
        result.NoteDamage(
            FS_TR("Import", "an activity moves only in jumps no one can make (GPS glitches)"));
        return;
    }
    // Flooring keeps the start in whole seconds, e.g. 1631065600.7 becomes 1631065600.
    activity.startUtcSeconds = static_cast<std::int64_t>(std::floor(start));
    activity.distanceMetres = HasValue(span.distance) ? span.distance : track.DistanceMetres();
    activity.durationSeconds =
        HasValue(span.Duration()) ? span.Duration() : track.DurationSeconds();
    activity.averageHeartRate = IsHeartRate(span.heartRate)
                                    ? static_cast<int>(std::lround(span.heartRate))
                                    : track.AverageHeartRate();
    // The sport comes from the session first, then from the first lap in the window, then from the
    // sport message.
    const int sport = span.sport >= 0 ? span.sport : lapSport >= 0 ? lapSport : m_sport;
    if (sport >= 0 && static_cast<std::size_t>(sport) < kSportNames.size()) {
        activity.sport = std::u16string(kSportNames[static_cast<std::size_t>(sport)]);
    }
    activity.track = track.TakeSamples();
    result.activities.push_back(std::move(activity));
}

ActivityReadResult FitActivityBuilder::Build() {
    // A file that records nothing fails before any time is converted.
    if (RecordsNothing()) {
        return ActivityReadResult::Failed(NoActivity());
    }
    double deviceOffset = 0.0;
    if (NeedsCalendarDate()) {
        const std::optional<double> offset = DeviceTimeOffset();
        if (!offset) {
            return ActivityReadResult::Failed(FS_TR("Import", "the file has no calendar date"));
        }
        deviceOffset = *offset;
    }
    MoveTimes(deviceOffset);

    ActivityReadResult result;
    // Starting at minus infinity leaves the first start search unbounded below.
    double end = -kNoBound;
    if (!m_sessions.empty()) {
        for (std::size_t i = 0; i < m_sessions.size(); ++i) {
            const double nextStart = i + 1 < m_sessions.size() && HasValue(m_sessions[i + 1].start)
                                         ? m_sessions[i + 1].start
                                         : kNoBound;
            // A multisport file's transitions between legs are no workouts.
            if (m_sessions[i].sport == kTransitionSport) {
                // The transition's end still advances the lower bound, so the next leg's start
                // search begins after it. A transition without an end leaves the bound as it was.
                end = HasValue(m_sessions[i].LastTime()) ? m_sessions[i].LastTime() : end;
                continue;
            }
            BuildActivity(m_sessions[i], end, nextStart, end, result);
        }
    } else {
        // Laps stand for the whole only when they reach the last record: a
        // file cut short may have lost its last laps but kept their records.
        const Span laps = SpanOfLaps();
        // This compares against the last record, which is taken as the latest one because records
        // are in file order.
        const bool lapsCoverRecords =
            !m_laps.empty() && (m_records.empty() || laps.LastTime() >= m_records.back().time);
        // When the laps do not reach the last record, a default Span is passed, so whatever it
        // lacks is taken from the records.
        BuildActivity(lapsCoverRecords ? laps : Span(), end, kNoBound, end, result);
    }
    if (result.activities.empty()) {
        // With no activity built, the damage notes gathered while building become the failure's
        // reasons.
        return ActivityReadResult::Failed(std::move(result.damage));
    }
    return result;
}

} // namespace fellstride::import
