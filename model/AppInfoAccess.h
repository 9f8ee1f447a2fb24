#pragma once

// Where the program's block comes from: the program part of the store's
// application info, edited in place for as long as the store lives.

namespace fellstride {

struct AppInfoBlock;
class CPcMgr;

// Turns the store's program part (big-endian as read from the file) into the
// native block and returns it; nullptr when the store has none or cannot hold
// a full block. A part shorter than a block, from a damaged file, is first
// stored again zero-padded to full size. Call once per file read.
AppInfoBlock* AttachAppInfo(CPcMgr& store);

} // namespace fellstride
