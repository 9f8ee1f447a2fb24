#pragma once

// TCX (Training Center XML) activities: each <Activity>, alone or as a leg of
// a multisport session, is one activity. Its distance and duration are the
// sums of its laps' DistanceMeters and TotalTimeSeconds; its heart rate is the
// average of the track points' rates, or, without any, of the laps' averages
// weighted by lap time. An activity that cannot be read is left out on its
// own.

#include "import/ImportedActivity.h"
#include "import/TrackBuilder.h"
#include "import/XmlParser.h"

#include <optional>
#include <string>
#include <vector>

namespace fellstride::import {

class TcxReader : public ActivityXmlReader {
public:
    static bool IsRoot(const XmlName& name);

    void StartElement(const XmlName& name, const XmlAttributes& attributes) override;
    void EndElement(const XmlName& name, std::string_view text) override;
    ActivityReadResult Finish() override;

private:
    enum class Tag {
        Activity,
        Lap,
        Trackpoint,
        AverageHeartRate,
        HeartRate,
        Position,
        Other,
    };

    Tag TagOf(std::string_view local) const;
    Tag Parent() const;
    void StartActivity(const XmlAttributes& attributes);
    void EndActivity();
    void EndLap();
    void EndValue(Tag parent, std::string_view local, std::string_view text);
    // Why the activity cannot be one ("activity 2 has no laps"); empty when it can.
    UserText CheckActivity() const;

    std::vector<Tag> m_open;
    int m_activities = 0;
    ImportedActivity m_activity;
    std::optional<double> m_idTime;
    TrackBuilder m_builder;
    TrackSample m_point;
    ActivityLap m_lap;
    bool m_badLap = false;
    double m_lapHeartRateSum = 0.0;
    double m_lapHeartRateWeight = 0.0;
    ActivityReadResult m_result;
};

} // namespace fellstride::import
