/*
 * Builds GPX and TCX texts from the plain structs of TrackFixtures.h, pasting each string field in
 * as given without escaping, so tests control every value, even one no reader accepts. GPX gets a
 * metadata name ahead of its tracks, one segment per track and a fixed elevation on each point.
 * Each TCX lap gets a fixed calorie count and one track point per heart rate.
 */
#include "tests/import/TrackFixtures.h"

namespace fellstride::import::test {

// A track's name and type are left out when empty, as are a point's time and heart rate when
// unset.
std::string GpxText(const std::vector<GpxTrack>& tracks) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<gpx version=\"1.1\" creator=\"test\" "
                       "xmlns=\"http://www.topografix.com/GPX/1/1\" "
                       "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
                       "<metadata><name>not the track</name></metadata>\n";
    for (const GpxTrack& track : tracks) {
        text += "<trk>";
        if (!track.name.empty()) {
            text += "<name>" + track.name + "</name>";
        }
        if (!track.type.empty()) {
            text += "<type>" + track.type + "</type>";
        }
        text += "<trkseg>\n";
        for (const GpxPoint& point : track.points) {
            text += "<trkpt lat=\"" + point.lat + "\" lon=\"" + point.lon + "\"><ele>400</ele>";
            if (!point.time.empty()) {
                text += "<time>" + point.time + "</time>";
            }
            if (point.heartRate != 0) {
                text += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>" +
                        std::to_string(point.heartRate) +
                        "</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions>";
            }
            text += "</trkpt>\n";
        }
        text += "</trkseg></trk>\n";
    }
    return text + "</gpx>\n";
}

std::string TcxText(const std::vector<TcxActivity>& activities) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TrainingCenterDatabase "
        "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">\n<Activities>\n";
    for (const TcxActivity& activity : activities) {
        text += "<Activity Sport=\"" + activity.sport + "\"><Id>" + activity.id + "</Id>\n";
        // Lap values are text, so a test can leave one empty, as ImportsEachKindOfFile does with
        // the start time.
        for (const TcxLap& lap : activity.laps) {
            text += "<Lap StartTime=\"" + lap.startTime + "\"><TotalTimeSeconds>" + lap.seconds +
                    "</TotalTimeSeconds><DistanceMeters>" + lap.metres +
                    "</DistanceMeters><Calories>100</Calories><Track>";
            // Each rate becomes a track point holding only a heart rate, with no time or position.
            for (int rate : lap.heartRates) {
                text += "<Trackpoint><HeartRateBpm><Value>" + std::to_string(rate) +
                        "</Value></HeartRateBpm></Trackpoint>";
            }
            text += "</Track></Lap>\n";
        }
        text += "</Activity>\n";
    }
    return text + "</Activities>\n</TrainingCenterDatabase>\n";
}

// Copies the characters of the text, with no terminator added.
std::vector<char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace fellstride::import::test
