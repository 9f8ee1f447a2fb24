#pragma once

// The store's open, new-log and save sequences as the program drives them, in
// one place for the window, the command line and the benchmark.

#include <memory>
#include <string_view>

namespace fellstride {

class CPcMgr;
struct AppInfoBlock;

// A store for the data file at path, set up as the program uses it ("Slow" sync,
// application info and categories supported), not yet read.
std::unique_ptr<CPcMgr> MakeLogStore(std::u16string_view path);

// Reads the file into the store: 0, 4387 when there is no readable file, or the
// store's code for a file that could not be read completely.
int LoadLog(CPcMgr& store);

// Gives a store without a readable file the content of a new log: its header,
// the default program block and the category "Untitled". Returns the block in
// the store, or nullptr when no category manager could be built.
AppInfoBlock* CreateNewLogContent(CPcMgr& store);

// Writes the whole file: the block goes to file byte order around the write.
int SaveLog(CPcMgr& store, AppInfoBlock* appInfo);

} // namespace fellstride
