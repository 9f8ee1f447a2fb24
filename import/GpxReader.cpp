/*
 * Turns the element events of a GPX document into activities. m_open mirrors the nesting below the
 * root, so a trk opens a track, a trkpt two levels in opens a point, and elements ending inside a
 * point fill it in. Each point with a readable time goes to the track's TrackBuilder, and each
 * ending track becomes an activity or a damage note. Finish names the tracks left out for want of
 * time and fails when no track made an activity.
 */
#include "import/GpxReader.h"

#include "import/IsoTime.h"
#include "import/TextNumber.h"
#include "platform/core/Utf8.h"

namespace fellstride::import {

namespace {

constexpr std::string_view kGpxNamespaceStart = "http://www.topografix.com/GPX/";

// "track 1 has ...", "tracks 1, 2 and 5 have ...".
UserText TimelessTracks(const std::vector<int>& numbers) {
    // Example: 1, 2, 5 build 1, then 1, 2, then 1, 2 and 5; only the last number joins with and.
    // The list must not be empty.
    if (numbers.size() == 1) {
        return FS_TR("Import", "track %1 has no point with a valid time").Arg(numbers[0]);
    }
    UserText list = UserText::Plain(FromUtf8(std::to_string(numbers[0])));
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        list = (i + 1 == numbers.size() ? FS_TR("Import", "%1 and %2") : FS_TR("Import", "%1, %2"))
                   .Arg(std::move(list))
                   .Arg(numbers[i]);
    }
    return FS_TR("Import", "tracks %1 have no point with a valid time").Arg(std::move(list));
}

} // namespace

bool GpxReader::IsRoot(const XmlName& name) {
    // Any namespace starting with the GPX prefix is accepted, as is none.
    return name.local == "gpx" &&
           (name.space.empty() || name.space.starts_with(kGpxNamespaceStart));
}

bool GpxReader::InTrack() const {
    // The front entry is the root's child, so this holds anywhere inside a trk.
    return !m_open.empty() && m_open.front() == Tag::Track;
}

void GpxReader::StartElement(const XmlName& name, const XmlAttributes& attributes) {
    // m_open lists the elements below the root; a track is only one of its children.
    if (m_open.empty() && name.local == "trk") {
        m_open.push_back(Tag::Track);
        StartTrack();
    } else if (m_open.size() == 2 && InTrack() && name.local == "trkpt") {
        m_open.push_back(Tag::Point);
        m_point = TrackSample();
        m_point.latitude = ParseNumber(attributes.Value("lat"));
        m_point.longitude = ParseNumber(attributes.Value("lon"));
        // Reset here so that a bad time of an earlier point does not carry over.
        m_pointBadTime = false;
    } else {
        m_open.push_back(Tag::Other);
    }
}

void GpxReader::EndElement(const XmlName& name, std::string_view text) {
    if (m_open.empty()) {
        return; // the root
    }
    // Popped first, so m_open holds only the elements around the one ending.
    const Tag tag = m_open.back();
    m_open.pop_back();
    if (tag == Tag::Track) {
        EndTrack();
    } else if (tag == Tag::Point) {
        // A point is dropped only when its time failed to parse; one with no time element is added
        // as it is.
        if (!m_pointBadTime) {
            m_builder.Add(m_point);
        }
    } else if (m_open.size() >= 3 && m_open[2] == Tag::Point) {
        EndInsidePoint(name.local, text);
    } else if (m_open.size() == 1 && InTrack() && name.local == "name") {
        m_activity.name = FromUtf8(TrimXmlSpace(text));
    } else if (m_open.size() == 1 && InTrack() && name.local == "type") {
        m_activity.sport = FromUtf8(TrimXmlSpace(text));
    }
}

void GpxReader::EndInsidePoint(std::string_view local, std::string_view text) {
    // Only the local name is matched, so prefixed extension elements are read too; a later element
    // of the same name overwrites an earlier one.
    if (local == "time") {
        const std::optional<double> time = ParseIsoTime(TrimXmlSpace(text));
        m_point.time = time.value_or(kNoValue);
        m_pointBadTime = !time.has_value();
    } else if (local == "ele") {
        m_point.elevation = ParseNumber(text);
    } else if (local == "hr") {
        m_point.heartRate = ParseNumber(text);
    } else if (local == "cad" || local == "cadence") {
        m_point.cadence = ParseNumber(text);
    } else if (local == "power" || local == "PowerInWatts") {
        m_point.power = ParseNumber(text);
    }
}

void GpxReader::StartTrack() {
    // Tracks are numbered from 1 in document order, timeless or not, for the damage notes.
    ++m_tracks;
    m_activity = ImportedActivity();
    m_builder = TrackBuilder();
}

void GpxReader::EndTrack() {
    // Finish must run before the builder is asked for times, distance or samples.
    m_builder.Finish();
    if (!m_builder.HasTime()) {
        m_timeless.push_back(m_tracks);
        return;
    }
    if (m_builder.OnlyGlitches()) {
        m_result.NoteDamage(
            FS_TR("Import", "track %1 moves only in jumps no one can make (GPS glitches)")
                .Arg(m_tracks));
        return;
    }
    // The start is floored to whole seconds, so 12.7 becomes 12.
    m_activity.startUtcSeconds = static_cast<std::int64_t>(std::floor(m_builder.FirstTime()));
    m_activity.distanceMetres = m_builder.DistanceMetres();
    m_activity.durationSeconds = m_builder.DurationSeconds();
    m_activity.averageHeartRate = m_builder.AverageHeartRate();
    m_activity.track = m_builder.TakeSamples();
    m_result.activities.push_back(std::move(m_activity));
}

ActivityReadResult GpxReader::Finish() {
    if (!m_timeless.empty()) {
        m_result.NoteDamage(TimelessTracks(m_timeless));
    }
    if (m_result.activities.empty()) {
        // With tracks but no activity, the damage collected for them becomes the reason.
        return ActivityReadResult::Failed(m_tracks == 0
                                              ? FS_TR("Import", "no track in the GPX file")
                                              : std::move(m_result.damage));
    }
    return std::move(m_result);
}

} // namespace fellstride::import
