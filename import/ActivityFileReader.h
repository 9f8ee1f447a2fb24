#pragma once

// Chooses the reader of an activity file by its contents: FIT by its file
// header, GPX and TCX by the XML root element.

#include "import/ImportedActivity.h"

#include <vector>

namespace fellstride::import {

// True for bytes that start like a FIT file or an XML document.
bool IsActivityFile(const std::vector<char>& bytes);

ActivityReadResult ReadActivityFile(const std::vector<char>& bytes);

} // namespace fellstride::import
