#pragma once

// GPX 1.1 and 1.0 tracks (with or without the namespace): each track with
// times is one activity. Its distance adds up the legs between its points in
// order, its duration runs from the first to the last point's time, and
// heart rate, cadence and power come from the point's extensions (Garmin's
// TrackPointExtension, gpxdata, or a plain <power>). A track without any
// time is left out on its own, so that the others still count.

#include "import/ImportedActivity.h"
#include "import/TrackBuilder.h"
#include "import/XmlParser.h"

#include <string>
#include <vector>

namespace fellstride::import {

class GpxReader : public ActivityXmlReader {
public:
    // True for the root element of a GPX file.
    static bool IsRoot(const XmlName& name);

    void StartElement(const XmlName& name, const XmlAttributes& attributes) override;
    void EndElement(const XmlName& name, std::string_view text) override;
    ActivityReadResult Finish() override;

private:
    enum class Tag { Track, Point, Other };

    void StartTrack();
    void EndTrack();
    void EndInsidePoint(std::string_view local, std::string_view text);
    bool InTrack() const;

    std::vector<Tag> m_open;
    int m_tracks = 0;
    // The numbers of the tracks left out for want of times.
    std::vector<int> m_timeless;
    ImportedActivity m_activity;
    TrackBuilder m_builder;
    TrackSample m_point;
    bool m_pointBadTime = false;
    ActivityReadResult m_result;
};

} // namespace fellstride::import
