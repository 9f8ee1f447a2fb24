#pragma once

// The Log Screen's Qt list model on the offscreen platform: reset, sort, and the
// texts of the first screenful. Built only with the GUI.

#include "bench/BenchLog.h"

namespace fellstride::bench {

// Creates the offscreen application the model needs; call once before running.
void StartQtApplication(int& argc, char** argv);
void RegisterQtListModelActions(BenchLog& log);

} // namespace fellstride::bench
