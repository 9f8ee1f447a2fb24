/*
 * Maps each program error number to its translated message. The table is kept in ascending id
 * order, which a compile-time check enforces, and LoadString looks ids up by binary search. An id
 * with no row yields an empty view.
 */
#include "res/StringTable.h"

#include "platform/core/UserText.h"
#include "res/ProgramErrors.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace fellstride::res {

namespace {

// One row of the table: an error number and its message.
struct StringEntry {
    int id;
    std::u16string_view text;
};

// Sorted by id for the binary search below.
constexpr std::array kStrings{
    StringEntry{kErrorSelectionOutOfRange, FS_TR_U16("StringTable", "Selection is out of range.")},
    StringEntry{kErrorDatabaseRead, FS_TR_U16("StringTable", "Could not read from database.")},
    StringEntry{kErrorNoCategoryManager,
                FS_TR_U16("StringTable", "Couldn't create category manager!")},
    StringEntry{kErrorNoHelp, FS_TR_U16("StringTable", "Help for this item could not be located.")},
    StringEntry{
        kErrorListOutOfStep,
        FS_TR_U16("StringTable",
                  "There was a synchronization problem encountered while editing the list.  "
                  "You should exit and restart the program.")},
    StringEntry{kErrorNewRecord, FS_TR_U16("StringTable", "Could not create new record.")},
    StringEntry{kErrorInvalidDataFile, FS_TR_U16("StringTable", "Invalid data filename.")},
    StringEntry{kErrorNoMainFrame,
                FS_TR_U16("StringTable", "Unable to create main program frame.")},
    StringEntry{kErrorNothingSelected, FS_TR_U16("StringTable", "No entry is selected.")},
    StringEntry{kErrorListFull, FS_TR_U16("StringTable", "Can't add any more items to the list")},
    StringEntry{kErrorCannotRemove,
                FS_TR_U16("StringTable", "Can't remove that item from the list.")},
    StringEntry{kErrorUnexpected, FS_TR_U16("StringTable", "An unexpected error occurred.")},
};
// The build fails if a row is added out of order. lower_bound on an unsorted table could miss an
// id that is present.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) {
                                 return a.id < b.id;
                             }));

} // namespace

std::u16string_view LoadString(int id) {
    // Finds the first row whose id is not less than id. For 1005, the search stops on the 1006
    // row.
    const auto found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                        [](const StringEntry& e, int key) { return e.id < key; });
    // The row is a match only if its id equals id. If the search ran past the end or stopped on a
    // larger id, there is no string: 1005 lands on 1006 and returns empty.
    if (found == std::end(kStrings) || found->id != id) {
        return {};
    }
    // The view refers to the table's static text, so it stays valid after the function returns.
    return found->text;
}

} // namespace fellstride::res
