/*
 * Checks the three-way merge of record sets. MergeRecords takes the common base, our set and their
 * set, and returns the merged records with two counts: the records taken from theirs and the
 * conflicts. Each case builds records whose content is a single letter, so the merged set can be
 * compared as one short string. When both sides changed the same record differently, our version
 * stays and a conflict is counted. A record they added under an id we also used is kept under a
 * new id.
 */
#include "model/RecordMerge.h"

#include <gtest/gtest.h>

#include <string>

namespace fellstride {
namespace {

// A record whose content is one letter; enough to tell versions apart.
RecordVersion R(std::uint32_t id, char content) {
    // Only the id and the single data byte vary. The second and third fields stay at 0 and false,
    // except in the last case, which builds its record directly.
    return RecordVersion{id, 0, false, {static_cast<std::uint8_t>(content)}};
}

std::string Describe(const RecordSet& records) {
    std::string text;
    for (const RecordVersion& record : records) {
        // Each record becomes its id followed by its letter and a space, so {R(1,'a'), R(2,'n')}
        // reads "1a 2n ". The call at() requires at least one data byte, which R always supplies.
        text += std::to_string(record.id) + static_cast<char>(record.data.at(0)) + " ";
    }
    return text;
}

TEST(RecordMergeTest, EachSideKeepsWhatOnlyItChanged) {
    struct Case {
        const char* name;
        RecordSet base, ours, theirs;
        const char* merged;
        int takenFromTheirs;
        int conflicts;
    };
    // The deletion cases show that a deletion wins only over an unchanged record. A side that
    // deleted what the other changed yields our state: in one case our changed record is kept, and
    // in the other our deletion stands. Both cases count one conflict. Records that both sides
    // added with the same content merge into one. Their copy of id 2 with different content
    // becomes 3 here. A duplicate id inside their set is renumbered, but one inside our set is
    // left as it is.
    const Case cases[] = {
        {"nothing changed", {R(1, 'a')}, {R(1, 'a')}, {R(1, 'a')}, "1a ", 0, 0},
        {"only we changed", {R(1, 'a')}, {R(1, 'b')}, {R(1, 'a')}, "1b ", 0, 0},
        {"only they changed", {R(1, 'a')}, {R(1, 'a')}, {R(1, 'c')}, "1c ", 1, 0},
        {"both changed alike", {R(1, 'a')}, {R(1, 'b')}, {R(1, 'b')}, "1b ", 0, 0},
        {"both changed apart: ours stays", {R(1, 'a')}, {R(1, 'b')}, {R(1, 'c')}, "1b ", 0, 1},
        {"only we added", {R(1, 'a')}, {R(1, 'a'), R(2, 'n')}, {R(1, 'a')}, "1a 2n ", 0, 0},
        {"only they added", {R(1, 'a')}, {R(1, 'a')}, {R(1, 'a'), R(5, 't')}, "1a 5t ", 1, 0},
        {"both added under one id: both stay",
         {R(1, 'a')},
         {R(1, 'a'), R(2, 'n')},
         {R(1, 'a'), R(2, 't')},
         "1a 2n 3t ",
         1,
         0},
        {"both added the same record", {}, {R(2, 'n')}, {R(2, 'n')}, "2n ", 0, 0},
        {"they deleted what we kept",
         {R(1, 'a'), R(2, 'b')},
         {R(1, 'a'), R(2, 'b')},
         {R(1, 'a')},
         "1a ",
         1,
         0},
        {"we deleted what they kept",
         {R(1, 'a'), R(2, 'b')},
         {R(1, 'a')},
         {R(1, 'a'), R(2, 'b')},
         "1a ",
         0,
         0},
        {"they deleted what we changed", {R(1, 'a')}, {R(1, 'b')}, {}, "1b ", 0, 1},
        {"we deleted what they changed", {R(1, 'a')}, {}, {R(1, 'c')}, "", 0, 1},
        {"their second record under one id stays, under a new id",
         {R(1, 'a')},
         {R(1, 'a')},
         {R(1, 'c'), R(1, 't')},
         "1c 2t ",
         2,
         0},
        {"our second record under one id stays",
         {R(1, 'a')},
         {R(1, 'a'), R(1, 'n')},
         {R(1, 'a')},
         "1a 1n ",
         0,
         0},
        {"a category change is a change",
         {R(1, 'a')},
         {R(1, 'a')},
         {RecordVersion{1, 3, false, {'a'}}},
         "1a ",
         1,
         0},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the case name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        const RecordMergeResult result = MergeRecords(c.base, c.ours, c.theirs);
        EXPECT_EQ(Describe(result.records), c.merged);
        EXPECT_EQ(result.takenFromTheirs, c.takenFromTheirs);
        EXPECT_EQ(result.conflicts, c.conflicts);
    }
}

} // namespace
} // namespace fellstride
