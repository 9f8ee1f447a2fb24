/*
 * Turns the XML walker's start and end events into activities. m_open is a stack of tags from the
 * current <Activity> down, and everything outside an activity is ignored. Leaf elements are
 * Tag::Other; when one closes, its text is routed by its parent's tag into the current lap
 * (m_lap), track point (m_point) or activity. Closing a Lap adds it to the activity's totals, and
 * closing a Trackpoint hands the point to m_builder. Closing an Activity checks it and either
 * appends it to m_result or notes it as damage, and Finish returns m_result once the walk is over.
 */
#include "import/TcxReader.h"

#include "import/IsoTime.h"
#include "import/TextNumber.h"
#include "platform/core/Utf8.h"

namespace fellstride::import {

namespace {

constexpr std::string_view kTcxNamespace =
    "http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2";

bool ValidAmount(double value) {
    return std::isfinite(value) && value >= 0.0;
}

// Blank-trimmed ISO time in seconds, or kNoValue when it cannot be read.
double TimeOf(std::string_view text) {
    return ParseIsoTime(TrimXmlSpace(text)).value_or(kNoValue);
}

} // namespace

// Both the local name and the namespace must match, so a root of that name in another schema is
// not taken.
bool TcxReader::IsRoot(const XmlName& name) {
    return name.local == "TrainingCenterDatabase" && name.space == kTcxNamespace;
}

TcxReader::Tag TcxReader::TagOf(std::string_view local) const {
    // A "Lap" counts only directly under the Activity; elsewhere it is Other. Trackpoint, the
    // heart-rate wrappers and Position are recognised at any depth inside an activity.
    const bool inActivity = !m_open.empty() || local == "Activity";
    if (!inActivity) {
        return Tag::Other;
    }
    if (local == "Activity") {
        return Tag::Activity;
    }
    if (local == "Lap" && Parent() == Tag::Activity) {
        return Tag::Lap;
    }
    if (local == "Trackpoint") {
        return Tag::Trackpoint;
    }
    if (local == "AverageHeartRateBpm") {
        return Tag::AverageHeartRate;
    }
    if (local == "HeartRateBpm") {
        return Tag::HeartRate;
    }
    if (local == "Position") {
        return Tag::Position;
    }
    return Tag::Other;
}

TcxReader::Tag TcxReader::Parent() const {
    return m_open.empty() ? Tag::Other : m_open.back();
}

// m_open lists the elements from the current activity down; it is empty
// outside any activity (courses, transitions, the file's creator...).
void TcxReader::StartElement(const XmlName& name, const XmlAttributes& attributes) {
    const Tag tag = TagOf(name.local);
    // Elements outside an activity are never pushed, so their EndElement finds m_open empty and
    // returns. Every element inside one is pushed, which keeps the stack balanced.
    if (m_open.empty() && tag != Tag::Activity) {
        return;
    }
    m_open.push_back(tag);
    if (tag == Tag::Activity) {
        StartActivity(attributes);
    } else if (tag == Tag::Lap) {
        m_lap = ActivityLap();
        m_lap.startTime = TimeOf(attributes.Value("StartTime"));
    } else if (tag == Tag::Trackpoint) {
        m_point = TrackSample();
    }
}

void TcxReader::EndElement(const XmlName& name, std::string_view text) {
    if (m_open.empty()) {
        return;
    }
    const Tag tag = m_open.back();
    m_open.pop_back();
    switch (tag) {
    case Tag::Activity:
        EndActivity();
        break;
    case Tag::Lap:
        EndLap();
        break;
    case Tag::Trackpoint:
        m_builder.Add(m_point);
        break;
    case Tag::Other:
        // After the pop, Parent() is the enclosing element's tag.
        // <TotalTimeSeconds>3600</TotalTimeSeconds> inside a Lap thus sets m_lap.durationSeconds
        // to 3600.
        EndValue(Parent(), name.local, text);
        break;
    // The wrapper tags need nothing at their end; their Value or degree children were read while
    // they were open.
    default:
        break;
    }
}

void TcxReader::EndValue(Tag parent, std::string_view local, std::string_view text) {
    switch (parent) {
    case Tag::Activity:
        if (local == "Id") {
            m_idTime = ParseIsoTime(TrimXmlSpace(text));
        }
        break;
    case Tag::Lap:
        if (local == "TotalTimeSeconds") {
            m_lap.durationSeconds = ParseNumber(text);
        } else if (local == "DistanceMeters") {
            m_lap.distanceMetres = ParseNumber(text);
        }
        break;
    case Tag::AverageHeartRate:
        // When Value closes, m_open still ends in [Lap, AverageHeartRate], so this checks that the
        // wrapper sits directly in a lap.
        if (local == "Value" && m_open.size() >= 2 && m_open[m_open.size() - 2] == Tag::Lap) {
            m_lap.averageHeartRate = ParseNumber(text);
        }
        break;
    case Tag::HeartRate:
        if (local == "Value") {
            m_point.heartRate = ParseNumber(text);
        }
        break;
    case Tag::Position:
        if (local == "LatitudeDegrees") {
            m_point.latitude = ParseNumber(text);
        } else if (local == "LongitudeDegrees") {
            m_point.longitude = ParseNumber(text);
        }
        break;
    case Tag::Trackpoint:
        if (local == "Time") {
            m_point.time = TimeOf(text);
        } else if (local == "AltitudeMeters") {
            m_point.elevation = ParseNumber(text);
        } else if (local == "DistanceMeters") {
            m_point.distance = ParseNumber(text);
        } else if (local == "Cadence") {
            m_point.cadence = ParseNumber(text);
        }
        break;
    // Here the parent is Other, such as the element holding extension values. When both Cadence
    // and RunCadence appear, whichever closes last sets the point's cadence.
    default:
        // Extensions of a track point: TPX's Watts and RunCadence.
        if (local == "Watts" || local == "RunCadence") {
            double& value = local == "Watts" ? m_point.power : m_point.cadence;
            value = ParseNumber(text);
        }
        break;
    }
}

void TcxReader::StartActivity(const XmlAttributes& attributes) {
    // Counts every activity begun, including ones later rejected, so messages number activities in
    // file order from 1.
    ++m_activities;
    m_activity = ImportedActivity();
    m_activity.sport = FromUtf8(TrimXmlSpace(attributes.Value("Sport")));
    m_idTime.reset();
    m_builder = TrackBuilder();
    m_badLap = false;
    m_lapHeartRateSum = 0.0;
    m_lapHeartRateWeight = 0.0;
}

void TcxReader::EndLap() {
    // A lap without a finite, non-negative duration and distance marks the whole activity bad and
    // adds nothing.
    if (!ValidAmount(m_lap.durationSeconds) || !ValidAmount(m_lap.distanceMetres)) {
        m_badLap = true;
        return;
    }
    m_activity.distanceMetres += m_lap.distanceMetres;
    m_activity.durationSeconds += m_lap.durationSeconds;
    // Laps of 600 s at 140 and 300 s at 170 give (84000 + 51000) / 900 = 150. A lap without a
    // valid average still counts for distance and duration but carries no weight.
    if (IsHeartRate(m_lap.averageHeartRate)) {
        m_lapHeartRateSum += m_lap.averageHeartRate * m_lap.durationSeconds;
        m_lapHeartRateWeight += m_lap.durationSeconds;
    } else {
        m_lap.averageHeartRate = kNoValue;
    }
    m_activity.laps.push_back(m_lap);
}

// The checks run in this order, so a bad lap is reported even when other laps were fine.
UserText TcxReader::CheckActivity() const {
    if (m_badLap) {
        return FS_TR("Import",
                     "activity %1 has a lap without a valid DistanceMeters or TotalTimeSeconds")
            .Arg(m_activities);
    }
    if (m_activity.laps.empty()) {
        return FS_TR("Import", "activity %1 has no laps").Arg(m_activities);
    }
    if (!m_idTime && !HasValue(m_activity.laps.front().startTime)) {
        return FS_TR("Import", "activity %1 has no valid start time").Arg(m_activities);
    }
    return {};
}

void TcxReader::EndActivity() {
    // Finish runs before the check so the track's distances are filled before the samples are
    // taken.
    m_builder.Finish();
    if (UserText failure = CheckActivity(); !failure.IsEmpty()) {
        m_result.NoteDamage(std::move(failure));
        return;
    }
    // The Id's time wins over the first lap's StartTime. It is floored to whole seconds, so
    // 1700000000.7 becomes 1700000000.
    const double start = m_idTime.value_or(m_activity.laps.front().startTime);
    m_activity.startUtcSeconds = static_cast<std::int64_t>(std::floor(start));
    m_activity.averageHeartRate = m_builder.AverageHeartRate();
    // Track-point rates come first. The lap-weighted average is used only when no point had a
    // rate.
    if (m_activity.averageHeartRate == 0 && m_lapHeartRateWeight > 0.0) {
        m_activity.averageHeartRate =
            static_cast<int>(std::lround(m_lapHeartRateSum / m_lapHeartRateWeight));
    }
    m_activity.track = m_builder.TakeSamples();
    m_result.activities.push_back(std::move(m_activity));
}

ActivityReadResult TcxReader::Finish() {
    // With nothing started the message is "no activity". Otherwise the collected damage explains
    // why every activity was dropped. A result with some activities keeps its damage notes.
    if (m_result.activities.empty()) {
        return ActivityReadResult::Failed(m_activities == 0
                                              ? FS_TR("Import", "no activity in the TCX file")
                                              : std::move(m_result.damage));
    }
    return std::move(m_result);
}

} // namespace fellstride::import
