#pragma once

// Small GPX and TCX texts for the tests, written point by point.

#include <string>
#include <vector>

namespace fellstride::import::test {

struct GpxPoint {
    std::string lat;
    std::string lon;
    std::string time;  // empty: no <time>
    int heartRate = 0; // 0: no extension
};

struct GpxTrack {
    std::string name;
    std::string type;
    std::vector<GpxPoint> points;
};

std::string GpxText(const std::vector<GpxTrack>& tracks);

struct TcxLap {
    std::string startTime;
    std::string seconds;
    std::string metres;
    std::vector<int> heartRates; // one track point each
};

struct TcxActivity {
    std::string sport;
    std::string id;
    std::vector<TcxLap> laps;
};

std::string TcxText(const std::vector<TcxActivity>& activities);

std::vector<char> Bytes(const std::string& text);

// 2024-05-01 12:00:00 UTC: midday, so that every zone but the farthest ones
// sees the same date.
inline constexpr long long kMay1Noon = 1714564800;

} // namespace fellstride::import::test
