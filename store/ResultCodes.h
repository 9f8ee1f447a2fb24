#pragma once

// Result codes of the data file store. 0 is success; 4353-4392 are the store's
// own codes and -2000..-2004 those of the category table.

#include "platform/core/UserText.h"

namespace fellstride {

inline constexpr int kOk = 0;

inline constexpr int kErrBufferTooSmall = 4353;
inline constexpr int kErrOutOfMemory = 4354;
inline constexpr int kErrNoBuffer = 4355;
// A name cut to 15 characters, or a program part too large for its block.
inline constexpr int kErrTooLong = 4356;
inline constexpr int kErrBadPosition = 4357;
inline constexpr int kErrEmptyName = 4359;
inline constexpr int kErrNoSuchCategory = 4360;
inline constexpr int kErrNoBytes = 4361;
inline constexpr int kErrNoAppInfoData = 4366;
inline constexpr int kErrNoSuchRecord = 4367;
inline constexpr int kErrRecordNotFound = 4374;
inline constexpr int kErrEndOfFile = 4375;
inline constexpr int kErrReadFailed = 4376;
inline constexpr int kErrShortRead = 4377;
inline constexpr int kErrNoFilePath = 4379;
inline constexpr int kErrHeaderRead = 4380;
// Also answered, without allocating, when the block is larger than the rest of
// the file.
inline constexpr int kErrAppInfoRead = 4381;
inline constexpr int kErrAuxInfoRead = 4382;
inline constexpr int kErrRecordHeaderRead = 4383;
inline constexpr int kErrWriteFailed = 4384;
inline constexpr int kErrNoAppInfo = 4385;
inline constexpr int kErrNoAuxInfo = 4386;
inline constexpr int kErrNewDatabase = 4387;
// A size or offset in the file points outside its block, the entry buffer or
// the file: an entry size below 40 or above 65520, a record data offset other
// than 40, an info block shorter than its header, whose own size differs from
// the header's, whose data offset is not 56, or whose capacity or data length
// run past its end. Everything read before the refusal stays in the store.
inline constexpr int kErrSizeOutOfRange = 4388;
// A file path longer than 4095 UTF-16 units or holding a NUL, or a database
// name longer than 31 characters.
inline constexpr int kErrNameTooLong = 4389;
// A save of a store that has no header: nothing was loaded or set to write.
inline constexpr int kErrNoHeader = 4390;
// A new record would take a slot past the 32768 that a log holds.
inline constexpr int kErrLogFull = 4391;

inline constexpr int kErrCategoryTableFull = -2000;
inline constexpr int kErrCategoryTableShort = -2001;
inline constexpr int kErrCategoryIdTaken = -2002;
inline constexpr int kErrCategoryFree = -2003;
inline constexpr int kErrCategoryOutOfRange = -2004;

// A result code in words, for a message or the command line: a lower-case
// phrase without a final stop ("the file could not be written").
UserText ResultCodeText(int code);

} // namespace fellstride
