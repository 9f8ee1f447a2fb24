#include "res/StringTable.h"

#include "res/ProgramErrors.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace fellstride::res {

namespace {

struct StringEntry {
    int id;
    std::u16string_view text;
};

// Sorted by id for the binary search below.
constexpr std::array kStrings{
    StringEntry{kErrorSelectionOutOfRange, u"Selection is out of range."},
    StringEntry{kErrorDatabaseRead, u"Could not read from database."},
    StringEntry{kErrorNoCategoryManager, u"Couldn't create category manager!"},
    StringEntry{kErrorNoHelp, u"Help for this item could not be located."},
    StringEntry{kErrorListOutOfStep,
                u"There was a synchronization problem encountered while editing the list.  "
                u"You should exit and restart the program."},
    StringEntry{kErrorNewRecord, u"Could not create new record."},
    StringEntry{kErrorInvalidDataFile, u"Invalid data filename."},
    StringEntry{kErrorNoMainFrame, u"Unable to create main program frame."},
    StringEntry{kErrorNothingSelected, u"No entry is selected."},
    StringEntry{kErrorListFull, u"Can't add any more items to the list"},
    StringEntry{kErrorCannotRemove, u"Can't remove that item from the list."},
    StringEntry{kErrorUnexpected, u"An unexpected error occurred."},
};
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) {
                                 return a.id < b.id;
                             }));

} // namespace

std::u16string_view LoadString(int id) {
    const auto found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                        [](const StringEntry& e, int key) { return e.id < key; });
    if (found == std::end(kStrings) || found->id != id) {
        return {};
    }
    return found->text;
}

} // namespace fellstride::res
