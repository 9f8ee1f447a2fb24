#pragma once

// One stored record: id, category, attribute flags, private flag and a run of
// bytes. A record read from a file refers to its bytes in the store's copy of
// the file; it gets bytes of its own when they are set. Copies always own
// their bytes, never share them.

#include <cstdint>

namespace fellstride {

class RawRecord {
public:
    static constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    static constexpr std::uint32_t AttrDelete = 1;
    static constexpr std::uint32_t AttrArchive = 2;
    static constexpr std::uint32_t AttrModified = 4;
    static constexpr std::uint32_t AttrNew = 8;

    RawRecord() = default;
    RawRecord(const RawRecord& other);
    RawRecord& operator=(const RawRecord& other);
    ~RawRecord() { FreeOwned(); }

    // Size 0 leaves the record without data; 4354 when the copy cannot be made.
    [[nodiscard]] int SetData(std::uint32_t size, const std::uint8_t* bytes);
    // Refers to bytes the record does not own, which must outlive it and belong
    // to no other record. Size 0 leaves the record without data.
    void SetDataView(std::uint32_t size, std::uint8_t* bytes);
    // True while the bytes are a view set by SetDataView.
    bool IsDataView() const { return m_bytes != nullptr && !m_owned; }
    const std::uint8_t* GetDataPtr() const { return m_bytes; }
    std::uint8_t* GetDataPtr() { return m_bytes; }
    // Stores the data size into size; 4353 when the given size was smaller.
    // Without data: one zero byte and size 0.
    [[nodiscard]] int GetData(std::uint8_t* out, std::uint32_t& size) const;
    std::uint32_t GetDataSize() const { return m_size; }

    std::uint32_t GetId() const { return m_id; }
    void SetId(std::uint32_t id) { m_id = id; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    int GetCategory() const { return m_category; }
    void SetCategory(int category) { m_category = category; }
    std::uint32_t GetAttributes() const { return m_attributes; }
    void SetAttributes(std::uint32_t attributes) { m_attributes = attributes; }

    bool IsDeleted() const { return Has(AttrDelete); }
    bool IsArchived() const { return Has(AttrArchive); }
    bool IsModified() const { return Has(AttrModified); }
    bool IsNew() const { return Has(AttrNew); }
    bool IsPrivate() const { return m_private; }

    void SetPrivate(bool on) { m_private = on; }
    void SetNew(bool on) { Set(AttrNew, on); }
    void SetDeleted(bool on) { Set(AttrDelete, on); }
    void SetArchived(bool on) { Set(AttrArchive, on); }
    void SetModified(bool on) { Set(AttrModified, on); }
    void ClearAllFlags();
    // Frees the data and restores the initial values.
    void Reset();

    // Copies every field of other, data duplicated. A failed duplicate leaves
    // this record without data; the result is 0 either way.
    [[nodiscard]] int Assign(const RawRecord& other);

private:
    bool Has(std::uint32_t flag) const { return (m_attributes & flag) != 0; }
    void Set(std::uint32_t flag, bool on);

    std::uint32_t m_id = kNoId;
    int m_index = -1;
    int m_category = 0;
    std::uint32_t m_attributes = 0;
    void FreeOwned();

    // Bytes of its own (m_owned) or a view; none without data. One pointer and
    // a flag rather than two pointers keep a file's worth of records small.
    std::uint8_t* m_bytes = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_syncFlags = 0;
    bool m_owned = false;
    bool m_private = false;
};

} // namespace fellstride
