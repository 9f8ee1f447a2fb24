/*
 * Makes synthetic workouts and writes them as FIT, GPX and TCX for the benchmarks. MakeWorkout
 * steps a point along a wandering loop, deriving position, distance, elevation and heart rate from
 * time and a seed, so the same arguments always give the same points. The writers read the
 * finished points. The FIT and TCX writers split them into laps at each whole kilometre through
 * LapStarts.
 */
#include "bench/WorkoutFiles.h"

#include "tests/import/FitEncoder.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

namespace fellstride::bench {

namespace {

constexpr double kMetresPerDegree = 111195.0;
constexpr double kLapMetres = 1000.0;

// The points where each km begins, and the last point.
std::vector<std::size_t> LapStarts(const MadeWorkout& workout) {
    // Index 0 always starts the first lap. Each later entry is the first point whose
    // whole-kilometre count rose: distances 998 then 1003 start a lap at the second point. A step
    // across two boundaries adds only one start.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < workout.points.size(); ++i) {
        if (std::floor(workout.points[i].distance / kLapMetres) >
            std::floor(workout.points[i - 1].distance / kLapMetres)) {
            starts.push_back(i);
        }
    }
    return starts;
}

double AverageHeartRate(const MadeWorkout& workout, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += workout.points[i].heartRate;
    }
    // Averages the points from `from` up to but not including `to`; an empty range gives 0.
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

// Little-endian, low byte first: 0x1234 with size 2 gives 0x34 then 0x12. Bytes above the size are
// dropped.
void AppendLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint32_t Semicircles(double degrees) {
    // Scales so that 180 degrees maps to 2^31; 47.37 gives 565146113. Going through int32 keeps
    // negative degrees as their two's-complement bits.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(degrees * 2147483648.0 / 180.0));
}

} // namespace

std::string IsoTimeText(double unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

MadeWorkout MakeWorkout(std::int64_t start, int seconds, int step, double metresPerSecond,
                        unsigned seed, std::string sport) {
    MadeWorkout workout;
    workout.start = start;
    workout.sport = std::move(sport);
    const double phase = seed * 0.7;
    double heading = seed * 0.3;
    double latitude = 47.37 + (seed % 50) * 0.001;
    double longitude = 8.54 + (seed % 37) * 0.001;
    double distance = 0.0;
    double heartRate = 100.0;
    // Points fall at t = 0, step, 2·step and so on up to seconds, so 3600 s at step 3 give 1201
    // points.
    for (int t = 0; t <= seconds; t += step) {
        const double share = static_cast<double>(t) / seconds;
        // A loop that wanders: the heading turns once round the course, with bends.
        heading += 2 * std::numbers::pi * step / seconds + 0.04 * std::sin(t / 97.0 + phase);
        const double speed = metresPerSecond *
                             (1.0 + 0.12 * std::sin(t / 410.0 + phase) + 0.05 * std::sin(t / 37.0));
        const double metres = speed * step;
        latitude += metres * std::cos(heading) / kMetresPerDegree;
        // Dividing by the cosine of the latitude keeps an east step the same length in metres as a
        // north step.
        longitude += metres * std::sin(heading) /
                     (kMetresPerDegree * std::cos(latitude * std::numbers::pi / 180.0));
        // Distance is 0 at the first point; each later point adds its step.
        distance += t == 0 ? 0.0 : metres;
        // Heart rate moves toward 105 + 60 × relative speed, with the 60 part ramping in over the
        // first eighth of the workout. Each point closes step/30 of the gap: a tenth at step 3,
        // all of it at step 30 or more.
        heartRate +=
            (105.0 + 60.0 * speed / metresPerSecond * std::min(1.0, share * 8) - heartRate) *
            std::min(1.0, step / 30.0);
        import::TrackSample point;
        point.time = static_cast<double>(start + t);
        point.latitude = latitude;
        point.longitude = longitude;
        point.distance = distance;
        point.elevation =
            420.0 + 35.0 * std::sin(distance / 1900.0 + phase) + 8.0 * std::sin(distance / 310.0);
        point.heartRate = std::round(heartRate);
        workout.points.push_back(point);
    }
    return workout;
}

std::vector<std::uint8_t> FitFile(const MadeWorkout& workout) {
    using namespace import::test;
    // Cycling and hiking get their own codes; any other sport gets 1.
    const std::uint8_t sport = workout.sport == "cycling" ? 2 : workout.sport == "hiking" ? 17 : 1;
    FitEncoder encoder;
    AddFileId(encoder, FitTime(workout.start));
    const std::vector<std::size_t> laps = LapStarts(workout);
    // The records share one definition, as a device writes them.
    encoder.Message(2, 20,
                    {{253, 4, 0x86, 0},
                     {0, 4, 0x85, 0},
                     {1, 4, 0x85, 0},
                     {2, 2, 0x84, 0},
                     {3, 1, 0x02, 0},
                     {5, 4, 0x86, 0}});
    std::vector<std::uint8_t> records;
    for (const import::TrackSample& point : workout.points) {
        // The byte before each record equals the first argument of the Message call above. The
        // field sizes that follow (4, 4, 4, 2, 1, 4) match that definition, so the two must change
        // together.
        records.push_back(0x02);
        AppendLittle(records, FitTime(static_cast<std::int64_t>(point.time)), 4);
        AppendLittle(records, Semicircles(point.latitude), 4);
        AppendLittle(records, Semicircles(point.longitude), 4);
        // Elevation is offset by 500 m and stored in fifths of a metre, so 420 m gives 4600. The
        // distance below is in hundredths of a metre, so 1234.56 m gives 123456.
        AppendLittle(records, static_cast<std::uint32_t>((point.elevation + 500.0) * 5.0), 2);
        AppendLittle(records, static_cast<std::uint32_t>(point.heartRate), 1);
        AppendLittle(records, static_cast<std::uint32_t>(point.distance * 100.0), 4);
    }
    encoder.Raw(records);
    for (std::size_t lap = 0; lap < laps.size(); ++lap) {
        const std::size_t from = laps[lap];
        // A lap runs up to the next lap's first point, which it shares; the last lap ends at the
        // final point. Time is written in milliseconds and distance in hundredths of a metre.
        const std::size_t to = lap + 1 < laps.size() ? laps[lap + 1] : workout.points.size() - 1;
        const import::TrackSample& first = workout.points[from];
        const import::TrackSample& last = workout.points[to];
        AddLap(encoder, {FitTime(static_cast<std::int64_t>(first.time)),
                         static_cast<std::uint32_t>((last.distance - first.distance) * 100.0),
                         static_cast<std::uint32_t>((last.time - first.time) * 1000.0), sport,
                         static_cast<std::uint8_t>(AverageHeartRate(workout, from, to + 1))});
    }
    const import::TrackSample& last = workout.points.back();
    AddSession(encoder,
               {FitTime(workout.start), static_cast<std::uint32_t>(last.distance * 100.0),
                static_cast<std::uint32_t>((last.time - workout.start) * 1000.0), sport,
                static_cast<std::uint8_t>(AverageHeartRate(workout, 0, workout.points.size()))});
    return encoder.File();
}

std::string GpxFile(const MadeWorkout& workout) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
        "<trk><name>Ridge walk</name><type>" +
        workout.sport + "</type><trkseg>\n";
    // One formatted trkpt per point, with seven decimals for the coordinates and the heart rate
    // written as a whole number.
    char point[400];
    for (const import::TrackSample& sample : workout.points) {
        std::snprintf(point, sizeof point,
                      "<trkpt lat=\"%.7f\" lon=\"%.7f\"><ele>%.1f</ele><time>%s</time>"
                      "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>%d</gpxtpx:hr>"
                      "</gpxtpx:TrackPointExtension></extensions></trkpt>\n",
                      sample.latitude, sample.longitude, sample.elevation,
                      IsoTimeText(sample.time).c_str(), static_cast<int>(sample.heartRate));
        text += point;
    }
    return text + "</trkseg></trk></gpx>\n";
}

std::string TcxFile(const MadeWorkout& workout) {
    const std::string sport = workout.sport == "cycling" ? "Biking" : "Running";
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/"
                       "TrainingCenterDatabase/v2\">\n<Activities><Activity Sport=\"" +
                       sport + "\"><Id>" + IsoTimeText(static_cast<double>(workout.start)) +
                       "</Id>\n";
    const std::vector<std::size_t> laps = LapStarts(workout);
    char line[512];
    for (std::size_t lap = 0; lap < laps.size(); ++lap) {
        const std::size_t from = laps[lap];
        const std::size_t to = lap + 1 < laps.size() ? laps[lap + 1] : workout.points.size() - 1;
        const import::TrackSample& first = workout.points[from];
        const import::TrackSample& last = workout.points[to];
        std::snprintf(line, sizeof line,
                      "<Lap StartTime=\"%s\"><TotalTimeSeconds>%.0f</TotalTimeSeconds>"
                      "<DistanceMeters>%.1f</DistanceMeters><AverageHeartRateBpm><Value>%.0f"
                      "</Value></AverageHeartRateBpm><Track>\n",
                      IsoTimeText(first.time).c_str(), last.time - first.time,
                      last.distance - first.distance, AverageHeartRate(workout, from, to + 1));
        text += line;
        // Each lap lists its points from `from` to the point before the next lap; only the last
        // lap includes its end point. So every point appears in exactly one Track, while the lap
        // header figures still reach the shared point.
        const std::size_t end = lap + 1 < laps.size() ? to : to + 1;
        for (std::size_t i = from; i < end; ++i) {
            const import::TrackSample& point = workout.points[i];
            std::snprintf(line, sizeof line,
                          "<Trackpoint><Time>%s</Time><Position><LatitudeDegrees>%.7f"
                          "</LatitudeDegrees><LongitudeDegrees>%.7f</LongitudeDegrees></Position>"
                          "<AltitudeMeters>%.1f</AltitudeMeters><DistanceMeters>%.1f"
                          "</DistanceMeters><HeartRateBpm><Value>%d</Value></HeartRateBpm>"
                          "</Trackpoint>\n",
                          IsoTimeText(point.time).c_str(), point.latitude, point.longitude,
                          point.elevation, point.distance, static_cast<int>(point.heartRate));
            text += line;
        }
        text += "</Track></Lap>\n";
    }
    return text + "</Activity></Activities></TrainingCenterDatabase>\n";
}

} // namespace fellstride::bench
