#pragma once

// The program's numbered errors. Each number is shown in the "Error %d" box and
// is also the string id of the box's message in the string table.

namespace fellstride::res {

inline constexpr int kErrorSelectionOutOfRange = 1001;
inline constexpr int kErrorDatabaseRead = 1002;
inline constexpr int kErrorNoCategoryManager = 1004;
inline constexpr int kErrorNoHelp = 1006;
inline constexpr int kErrorListOutOfStep = 1007;
inline constexpr int kErrorNewRecord = 1009;
inline constexpr int kErrorInvalidDataFile = 1010;
inline constexpr int kErrorNoMainFrame = 1011;
inline constexpr int kErrorNothingSelected = 1015;
inline constexpr int kErrorListFull = 1016;
inline constexpr int kErrorCannotRemove = 1017;
inline constexpr int kErrorUnexpected = 1018;

} // namespace fellstride::res
