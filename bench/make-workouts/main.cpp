// Writes three made-up workouts into a folder, for screenshots and trying the
// detail screen out: run.fit (10 km), ride.tcx (40 km) and hike.gpx (12 km).
// Usage: fellstride-make-workouts FOLDER

#include "bench/WorkoutFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    using namespace fellstride::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fellstride-make-workouts FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    constexpr std::int64_t kMay4Morning = 1714806000; // 2024-05-04 07:00 UTC
    const std::vector<std::uint8_t> fit =
        FitFile(MakeWorkout(kMay4Morning, 2900, 1, 3.45, 3, "running"));
    std::ofstream(folder / "run.fit", std::ios::binary)
        .write(reinterpret_cast<const char*>(fit.data()), static_cast<std::streamsize>(fit.size()));
    std::ofstream(folder / "ride.tcx", std::ios::binary)
        << TcxFile(MakeWorkout(kMay4Morning + 86400, 5400, 2, 7.4, 11, "cycling"));
    std::ofstream(folder / "hike.gpx", std::ios::binary)
        << GpxFile(MakeWorkout(kMay4Morning + 2 * 86400, 10800, 5, 1.15, 23, "hiking"));
    return 0;
}
