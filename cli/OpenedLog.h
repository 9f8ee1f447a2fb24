#pragma once

// A data file opened for reading only: the log is loaded as the program loads
// it, and nothing is ever written back.

#include "model/LogDocument.h"

#include <string>

namespace fellstride::cli {

// Loads the file at path into log. Returns an empty text on success, else one
// sentence naming the store's result code in words. A file without a program
// block, an empty one too, is given the default block and the category
// "Untitled" in memory, as the program gives it; programBlockMissing then
// says so.
std::string OpenLogReadOnly(const std::string& path, LogDocument& log, bool& programBlockMissing);

} // namespace fellstride::cli
