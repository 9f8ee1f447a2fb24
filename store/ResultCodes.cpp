/*
 * Turns a store result code into a phrase for a message, using a constant table of code and phrase
 * pairs that is searched from the front. The table holds the codes declared in ResultCodes.h, both
 * the store's own positive codes and the category table's negative ones, each paired with a phrase
 * under the context "ResultCode". A code missing from the table still gets a phrase, a generic
 * one, so callers always have some text to show. Adding a code means adding a row here, or it
 * falls to the generic phrase.
 */
#include "store/ResultCodes.h"

#include <algorithm>
#include <iterator>

namespace fellstride {
namespace {

// One row of the table: a result code and its phrase.
struct CodeText {
    int code;
    UserText text;
};

// The order of rows decides nothing except that the first row with a matching code wins. Each code
// appears once, so a lookup finds at most one row.
const CodeText kTexts[] = {
    {kOk, FS_TR("ResultCode", "no error")},
    {kErrBufferTooSmall, FS_TR("ResultCode", "a buffer was too small")},
    {kErrOutOfMemory, FS_TR("ResultCode", "out of memory")},
    {kErrNoBuffer, FS_TR("ResultCode", "no buffer was given")},
    {kErrTooLong, FS_TR("ResultCode", "a name or block is too long")},
    {kErrBadPosition, FS_TR("ResultCode", "no category at that position")},
    {kErrEmptyName, FS_TR("ResultCode", "the name is empty")},
    {kErrNoSuchCategory, FS_TR("ResultCode", "no category has that id or name")},
    {kErrNoBytes, FS_TR("ResultCode", "data is missing")},
    {kErrNoAppInfoData, FS_TR("ResultCode", "the log has no category table")},
    {kErrNoSuchRecord, FS_TR("ResultCode", "there is no such entry")},
    {kErrRecordNotFound, FS_TR("ResultCode", "the entry was not found in the log")},
    {kErrEndOfFile, FS_TR("ResultCode", "the file ends too early")},
    {kErrReadFailed, FS_TR("ResultCode", "the file could not be read")},
    {kErrShortRead, FS_TR("ResultCode", "the file ends inside an entry")},
    {kErrNoFilePath, FS_TR("ResultCode", "no file name was given")},
    {kErrHeaderRead, FS_TR("ResultCode", "the file's header could not be read")},
    {kErrAppInfoRead, FS_TR("ResultCode", "the file's lists could not be read")},
    {kErrAuxInfoRead, FS_TR("ResultCode", "the file's second info block could not be read")},
    {kErrRecordHeaderRead, FS_TR("ResultCode", "an entry's header could not be read")},
    {kErrWriteFailed, FS_TR("ResultCode", "the file could not be written")},
    {kErrNoAppInfo, FS_TR("ResultCode", "the log has no info block")},
    {kErrNoAuxInfo, FS_TR("ResultCode", "the log has no second info block")},
    {kErrNewDatabase, FS_TR("ResultCode", "there is no readable data file")},
    {kErrSizeOutOfRange, FS_TR("ResultCode", "a size in the file is out of range")},
    {kErrNameTooLong, FS_TR("ResultCode", "the file path or the log's name is too long")},
    {kErrNoHeader, FS_TR("ResultCode", "the log has no header to write")},
    {kErrLogFull, FS_TR("ResultCode", "the log holds 32768 entries, the most it can hold")},
    {kErrCategoryTableFull, FS_TR("ResultCode", "the category table is full")},
    {kErrCategoryTableShort, FS_TR("ResultCode", "the category table is too short")},
    {kErrCategoryIdTaken, FS_TR("ResultCode", "a category with that id exists already")},
    {kErrCategoryFree, FS_TR("ResultCode", "that category position is free")},
    {kErrCategoryOutOfRange, FS_TR("ResultCode", "there is no such category number")},
};

} // namespace

UserText ResultCodeText(int code) {
    // A linear scan over a few dozen rows. For example, 4367 (kErrNoSuchRecord) stops at its row
    // and yields "there is no such entry".
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [code](const CodeText& entry) { return entry.code == code; });
    // A code with no row, such as 1, gets the generic phrase instead of an empty text.
    return found != std::end(kTexts) ? found->text : FS_TR("ResultCode", "an unknown store result");
}

} // namespace fellstride
