/*
 * Picks the log's activity slot for a file's sport in up to three passes of FindActivity over
 * slots 0 to kActivityCount - 1, skipping slots with empty names. The first pass wants a slot
 * whose folded name equals the folded sport. The second wants the first slot of the sport's kind
 * by the fragment table. The last wants a slot that folds to "other". When all three fail, the
 * answer is slot 0.
 */
#include "import/SportActivity.h"

#include "model/AppInfoBlock.h"

#include <string>

namespace fellstride::import {

namespace {

enum class Kind { Unknown, Run, Bike, Walk, Swim, Ski, Row, Paddle, Skate, Strength };

// Fragments of the names files and logs give sports, lower case without
// blanks, '_' or '-'. The first fragment found decides, so a name that
// holds two ("swimrun") goes by the earlier one here.
constexpr struct {
    std::u16string_view fragment;
    Kind kind;
} kKinds[] = {
    {u"swim", Kind::Swim},    {u"run", Kind::Run},           {u"jog", Kind::Run},
    {u"cycl", Kind::Bike},    {u"bik", Kind::Bike},          {u"ride", Kind::Bike},
    {u"mtb", Kind::Bike},     {u"walk", Kind::Walk},         {u"hik", Kind::Walk},
    {u"trek", Kind::Walk},    {u"mountaineer", Kind::Walk},  {u"snowshoe", Kind::Walk},
    {u"ski", Kind::Ski},      {u"snowboard", Kind::Ski},     {u"row", Kind::Row},
    {u"paddl", Kind::Paddle}, {u"kayak", Kind::Paddle},      {u"canoe", Kind::Paddle},
    {u"skat", Kind::Skate},   {u"strength", Kind::Strength}, {u"weight", Kind::Strength},
};

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Lower case, without the blanks and marks that only separate words.
std::u16string Folded(std::u16string_view name) {
    std::u16string folded;
    for (const char16_t c : name) {
        if (c != u' ' && c != u'_' && c != u'-' && c != u'\t') {
            folded += Lower(c);
        }
    }
    return folded;
}

// The scan follows the table, not the name. "Mountain Biking" folds to "mountainbiking", which
// misses swim, run, jog and cycl and first holds "bik", so it is Bike.
Kind KindOf(std::u16string_view name) {
    const std::u16string folded = Folded(name);
    for (const auto& entry : kKinds) {
        if (folded.find(entry.fragment) != std::u16string::npos) {
            return entry.kind;
        }
    }
    return Kind::Unknown;
}

int FindActivity(const AppInfoBlock& appInfo, std::u16string_view sport, Kind kind) {
    const std::u16string folded = Folded(sport);
    for (int activity = 0; activity < kActivityCount; ++activity) {
        const std::u16string name = appInfo.ActivityName(activity);
        // Unknown asks for the same folded name, so "Road-Biking" matches a slot named "road
        // biking". Any other kind takes the first slot whose own name maps to that kind.
        const bool match = kind == Kind::Unknown ? Folded(name) == folded : KindOf(name) == kind;
        if (!name.empty() && match) {
            return activity;
        }
    }
    return -1;
}

} // namespace

int ChooseActivity(std::u16string_view sport, const AppInfoBlock& appInfo) {
    // A sport of only blanks folds to nothing and could equal a slot named only with blanks, so it
    // goes straight to "Other".
    if (!Folded(sport).empty()) {
        if (const int same = FindActivity(appInfo, sport, Kind::Unknown); same >= 0) {
            return same;
        }
        if (const Kind kind = KindOf(sport); kind != Kind::Unknown) {
            if (const int near = FindActivity(appInfo, sport, kind); near >= 0) {
                return near;
            }
        }
    }
    const int other = FindActivity(appInfo, u"Other", Kind::Unknown);
    // Without a slot folding to "other", slot 0 is chosen, so the result is never negative.
    return other >= 0 ? other : 0;
}

} // namespace fellstride::import
