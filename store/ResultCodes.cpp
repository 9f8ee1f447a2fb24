#include "store/ResultCodes.h"

#include <algorithm>
#include <iterator>

namespace fellstride {
namespace {

struct CodeText {
    int code;
    std::u16string_view text;
};

constexpr CodeText kTexts[] = {
    {kOk, u"no error"},
    {kErrBufferTooSmall, u"a buffer was too small"},
    {kErrOutOfMemory, u"out of memory"},
    {kErrNoBuffer, u"no buffer was given"},
    {kErrTooLong, u"a name or block is too long"},
    {kErrBadPosition, u"no category at that position"},
    {kErrEmptyName, u"the name is empty"},
    {kErrNoSuchCategory, u"no category has that id or name"},
    {kErrNoBytes, u"data is missing"},
    {kErrNoAppInfoData, u"the log has no category table"},
    {kErrNoSuchRecord, u"there is no such entry"},
    {kErrRecordNotFound, u"the entry was not found in the log"},
    {kErrEndOfFile, u"the file ends too early"},
    {kErrReadFailed, u"the file could not be read"},
    {kErrShortRead, u"the file ends inside an entry"},
    {kErrNoFilePath, u"no file name was given"},
    {kErrHeaderRead, u"the file's header could not be read"},
    {kErrAppInfoRead, u"the file's lists could not be read"},
    {kErrAuxInfoRead, u"the file's second info block could not be read"},
    {kErrRecordHeaderRead, u"an entry's header could not be read"},
    {kErrWriteFailed, u"the file could not be written"},
    {kErrNoAppInfo, u"the log has no info block"},
    {kErrNoAuxInfo, u"the log has no second info block"},
    {kErrNewDatabase, u"there is no readable data file"},
    {kErrSizeOutOfRange, u"a size in the file is out of range"},
    {kErrNameTooLong, u"the file path or the log's name is too long"},
    {kErrNoHeader, u"the log has no header to write"},
    {kErrLogFull, u"the log holds 32768 entries, the most it can hold"},
    {kErrCategoryTableFull, u"the category table is full"},
    {kErrCategoryTableShort, u"the category table is too short"},
    {kErrCategoryIdTaken, u"a category with that id exists already"},
    {kErrCategoryFree, u"that category position is free"},
    {kErrCategoryOutOfRange, u"there is no such category number"},
};

} // namespace

std::u16string_view ResultCodeText(int code) {
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [code](const CodeText& entry) { return entry.code == code; });
    return found != std::end(kTexts) ? found->text : u"an unknown store result";
}

} // namespace fellstride
