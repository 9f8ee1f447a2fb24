#include "import/TcxReader.h"

#include "import/IsoTime.h"
#include "import/XmlText.h"

#include <cmath>
#include <optional>

namespace fellstride::import {

namespace {

constexpr QStringView kTcxNamespace = u"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2";

struct HeartRates {
    double pointSum = 0.0;
    int pointCount = 0;
    double lapWeightedSum = 0.0;
    double lapWeight = 0.0;

    int Average() const {
        if (pointCount > 0) {
            return static_cast<int>(std::lround(pointSum / pointCount));
        }
        return lapWeight > 0.0 ? static_cast<int>(std::lround(lapWeightedSum / lapWeight)) : 0;
    }
};

bool ValidHeartRate(double value) {
    return std::isfinite(value) && value >= 1.0 && value <= 255.0;
}

// The <Value> inside a heart rate element.
double ReadBpm(QXmlStreamReader& xml) {
    double value = std::nan("");
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Value") {
            value = ElementNumber(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return value;
}

// Every <HeartRateBpm> of the track points below the current element.
void ReadTrackHeartRates(QXmlStreamReader& xml, HeartRates& rates) {
    while (xml.readNextStartElement()) {
        if (xml.name() == u"HeartRateBpm") {
            const double value = ReadBpm(xml);
            if (ValidHeartRate(value)) {
                rates.pointSum += value;
                ++rates.pointCount;
            }
        } else if (xml.name() == u"Trackpoint") {
            ReadTrackHeartRates(xml, rates);
        } else {
            xml.skipCurrentElement();
        }
    }
}

struct Lap {
    std::optional<double> start;
    double seconds = std::nan("");
    double metres = std::nan("");
    double averageHeartRate = std::nan("");
};

Lap ReadLap(QXmlStreamReader& xml, HeartRates& rates) {
    Lap lap;
    lap.start = ParseIsoTime(View(xml.attributes().value(QLatin1String("StartTime")).trimmed()));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"TotalTimeSeconds") {
            lap.seconds = ElementNumber(xml);
        } else if (xml.name() == u"DistanceMeters") {
            lap.metres = ElementNumber(xml);
        } else if (xml.name() == u"AverageHeartRateBpm") {
            lap.averageHeartRate = ReadBpm(xml);
        } else if (xml.name() == u"Track") {
            ReadTrackHeartRates(xml, rates);
        } else {
            xml.skipCurrentElement();
        }
    }
    return lap;
}

bool ValidAmount(double value) {
    return std::isfinite(value) && value >= 0.0;
}

// The activity, or the reason it cannot be one.
std::u16string ReadActivity(QXmlStreamReader& xml, ImportedActivity& activity) {
    activity.sport = ToWide(xml.attributes().value(QLatin1String("Sport")).trimmed());
    std::optional<double> start;
    std::optional<double> firstLapStart;
    HeartRates rates;
    int laps = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Id") {
            start = ParseIsoTime(View(ElementText(xml)));
        } else if (xml.name() == u"Lap") {
            const Lap lap = ReadLap(xml, rates);
            if (!ValidAmount(lap.seconds) || !ValidAmount(lap.metres)) {
                return u"a lap has no valid DistanceMeters or TotalTimeSeconds";
            }
            if (laps++ == 0) {
                firstLapStart = lap.start;
            }
            activity.distanceMetres += lap.metres;
            activity.durationSeconds += lap.seconds;
            if (ValidHeartRate(lap.averageHeartRate)) {
                rates.lapWeightedSum += lap.averageHeartRate * lap.seconds;
                rates.lapWeight += lap.seconds;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!start) {
        start = firstLapStart;
    }
    if (xml.hasError()) {
        return {};
    }
    if (laps == 0) {
        return u"an activity has no laps";
    }
    if (!start) {
        return u"an activity has no valid start time";
    }
    activity.startUtcSeconds = static_cast<std::int64_t>(std::floor(*start));
    activity.averageHeartRate = rates.Average();
    return {};
}

void ReadActivities(QXmlStreamReader& xml, ActivityReadResult& result) {
    while (xml.readNextStartElement()) {
        if (xml.name() != u"Activity") {
            xml.skipCurrentElement();
            continue;
        }
        ImportedActivity activity;
        std::u16string failure = ReadActivity(xml, activity);
        if (!failure.empty()) {
            result = ActivityReadResult::Failed(std::move(failure));
            return;
        }
        result.activities.push_back(std::move(activity));
    }
}

} // namespace

bool IsTcxRoot(const QXmlStreamReader& xml) {
    return xml.name() == u"TrainingCenterDatabase" && xml.namespaceUri() == kTcxNamespace;
}

ActivityReadResult ReadTcx(QXmlStreamReader& xml) {
    ActivityReadResult result;
    while (result.Ok() && xml.readNextStartElement()) {
        if (xml.name() == u"Activities") {
            ReadActivities(xml, result);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        return ActivityReadResult::Failed(XmlFailure(xml));
    }
    if (result.Ok() && result.activities.empty()) {
        return ActivityReadResult::Failed(u"no activity in the TCX file");
    }
    return result;
}

} // namespace fellstride::import
