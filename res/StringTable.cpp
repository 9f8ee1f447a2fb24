#include "res/StringTable.h"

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
    StringEntry{102, u"Edit"},
    StringEntry{1001, u"Selection is out of range."},
    StringEntry{1002, u"Could not read from database."},
    StringEntry{1004, u"Couldn't create category manager!"},
    StringEntry{1006, u"Help for this item could not be located."},
    StringEntry{1007, u"There was a synchronization problem encountered while editing the list.  "
                      u"You should exit and restart the program."},
    StringEntry{1009, u"Could not create new record."},
    StringEntry{1010, u"Invalid data filename."},
    StringEntry{1011, u"Unable to create main program frame."},
    StringEntry{1012, u"Could not create listbox"},
    StringEntry{1013, u"Could not create window!"},
    StringEntry{1014, u"This program is designed to operate on PocketPC 2002, which is not the "
                      u"version of OS detected.  The program may not operate correctly or some "
                      u"features may be disabled."},
    StringEntry{1015, u"No entry is selected."},
    StringEntry{1016, u"Can't add any more items to the list"},
    StringEntry{1017, u"Can't remove that item from the list."},
    StringEntry{1018, u"An unexpected error occured."},
    StringEntry{32782, u"Display"},
};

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
