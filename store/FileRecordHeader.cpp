/*
 * Converts between the 40-byte record header in the file and its fields; bytes 12-15, 20-23, 26-27
 * and 32-35 belong to no field.
 */
#include "FileRecordHeader.h"

#include "store/ByteOrder.h"

#include <cstring>

namespace fellstride {

FileRecordHeader FileRecordHeader::Decode(const std::uint8_t* bytes) {
    FileRecordHeader header;
    header.entrySize = LoadLE32(bytes);
    header.tag = LoadLE32(bytes + 4);
    header.dataOffset = LoadLE32(bytes + 8);
    header.recordId = LoadLE32(bytes + 16);
    header.attributes = LoadLE16(bytes + 24);
    header.category = LoadLE32(bytes + 28);
    header.dataLength = LoadLE32(bytes + 36);
    return header;
}

void FileRecordHeader::Encode(std::uint8_t* bytes) const {
    // Zeroing first makes those unnamed bytes zero, so equal fields always encode to equal bytes,
    // as WriteRecord's memcmp against the file bytes needs.
    std::memset(bytes, 0, kSize);
    StoreLE32(bytes, entrySize);
    StoreLE32(bytes + 4, tag);
    StoreLE32(bytes + 8, dataOffset);
    StoreLE32(bytes + 16, recordId);
    StoreLE16(bytes + 24, attributes);
    StoreLE32(bytes + 28, category);
    StoreLE32(bytes + 36, dataLength);
}

} // namespace fellstride
