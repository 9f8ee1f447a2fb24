/*
 * Keeps up to 16 categories, each owned by the slot of its position, and converts them to and from
 * the 276-byte table layout: a big-endian 16-bit changed mask, sixteen 16-byte name fields, then
 * one id byte per position. FromTable and Add both go through AddCategory, which keeps ids unique
 * and never overwrites a taken slot. m_count tracks the filled slots, and m_dirty tracks whether
 * the table must be written back.
 */
#include "CategoryTable.h"

#include "store/ByteOrder.h"
#include "store/ResultCodes.h"

#include <cstring>
#include <new>

namespace fellstride {
namespace {

constexpr std::size_t kNamesOffset = 2;
// Names start at byte 2 and ids at 2 + 16 × 16 = 258, so position 5's name lies at bytes 82-97 and
// its id at byte 263.
constexpr std::size_t kIdsOffset = kNamesOffset + kCategoryPositions * Category::kNameField;

bool IsPosition(int position) {
    return position >= 0 && position < kCategoryPositions;
}

} // namespace

CategoryTable::CategoryTable(const std::uint8_t* bytes, std::uint32_t length) {
    // A table that cannot be parsed leaves the manager empty; the store's
    // records stay usable without categories.
    (void)FromTable(bytes, length);
}

int CategoryTable::FromTable(const std::uint8_t* bytes, std::uint32_t length) {
    if (bytes == nullptr) {
        return kErrNoBytes;
    }
    if (length < kTableSize) {
        return kErrCategoryTableShort;
    }
    const std::uint16_t changedMask = LoadBE16(bytes);
    // Reset here so that the table counts as dirty only when some parsed position carries its
    // changed bit; for example, a mask of 0x0005 marks positions 0 and 2.
    m_dirty = false;
    for (int i = 0; i < kCategoryPositions; ++i) {
        const auto* field =
            reinterpret_cast<const char*>(bytes + kNamesOffset + i * Category::kNameField);
        // A field starting with NUL is a free position and adds nothing.
        if (field[0] == '\0') {
            continue;
        }
        Category category;
        category.SetIndex(i);
        category.SetNameBytes(std::string_view(field, Category::kNameField));
        category.SetId(bytes[kIdsOffset + i]);
        const bool changed = (changedMask & (1u << i)) != 0;
        category.SetChanged(changed);
        if (changed) {
            m_dirty = true;
        }
        const int result = AddCategory(category);
        // Parsing stops at the first refused category, and the categories added before it stay.
        if (result != kOk) {
            return result;
        }
    }
    return kOk;
}

int CategoryTable::ToTable(std::uint8_t* buffer, std::uint32_t& size) const {
    if (buffer == nullptr) {
        return kErrNoBytes;
    }
    if (size < kTableSize) {
        size = kTableSize;
        return kErrBufferTooSmall;
    }
    // The two mask bytes stay zero, and copying only 15 name bytes leaves each field's 16th byte
    // zero as its terminator.
    std::memset(buffer, 0, kTableSize);
    int result = kOk;
    // The loop ends on the first failed GetName, and that code is what gets returned.
    for (int i = 0; i < kCategoryPositions && result == kOk; ++i) {
        if (!m_table[i]) {
            continue;
        }
        char name[Category::kNameField] = {};
        int nameSize = static_cast<int>(sizeof name);
        result = m_table[i]->GetName(name, nameSize);
        std::memcpy(buffer + kNamesOffset + i * Category::kNameField, name,
                    Category::kMaxNameLength);
        buffer[kIdsOffset + i] = static_cast<std::uint8_t>(m_table[i]->GetId());
    }
    size = kTableSize;
    return result;
}

Category* CategoryTable::FindById(int id) {
    for (auto& slot : m_table) {
        if (slot && slot->GetId() == id) {
            return slot.get();
        }
    }
    return nullptr;
}

const Category* CategoryTable::FindById(int id) const {
    return const_cast<CategoryTable*>(this)->FindById(id);
}

Category* CategoryTable::GetCategory(int position) {
    // The cast turns a negative position into a large number, for example -1 into 65535, so one
    // comparison refuses both ends.
    const auto index = static_cast<std::uint16_t>(position);
    return index < kCategoryPositions ? m_table[index].get() : nullptr;
}

const Category* CategoryTable::GetCategory(int position) const {
    return const_cast<CategoryTable*>(this)->GetCategory(position);
}

int CategoryTable::FindFreeIndex() const {
    for (int i = 1; i < kCategoryPositions; ++i) {
        if (!m_table[i]) {
            return i;
        }
    }
    return -1;
}

int CategoryTable::Add(const Category& category) {
    const int result = AddCategory(category);
    if (result == kOk) {
        m_dirty = true;
    }
    return result;
}

int CategoryTable::RenameAt(int position, std::u16string_view text) {
    if (!IsPosition(position)) {
        return kErrBadPosition;
    }
    if (!m_table[position]) {
        return kErrCategoryFree;
    }
    // A name cut to 15 characters is not reported, as for every rename.
    (void)m_table[position]->SetName(text);
    return kOk;
}

int CategoryTable::RemoveById(int id) {
    for (auto& slot : m_table) {
        if (slot && slot->GetId() == id) {
            slot.reset();
            --m_count;
            m_dirty = true;
            return kOk;
        }
    }
    return kErrNoSuchCategory;
}

void CategoryTable::RemoveAll() {
    for (auto& slot : m_table) {
        slot.reset();
    }
    // The dirty mark is left as it was.
    m_count = 0;
}

int CategoryTable::AddCategory(const Category& category) {
    if (m_count >= kCategoryPositions) {
        return kErrCategoryTableFull;
    }
    Category placed = category;
    // An index of -1 means the category goes to the lowest free position from 1 up, and it is
    // marked changed.
    if (placed.GetIndex() == -1) {
        placed.SetIndex(FindFreeIndex());
        if (placed.GetIndex() == -1) {
            return kErrCategoryTableFull;
        }
        placed.SetChanged(true);
    }
    // The table hands out no ids of its own: a category without one finds no room.
    if (placed.GetId() == -1) {
        return kErrCategoryTableFull;
    }
    if (FindById(placed.GetId()) != nullptr) {
        return kErrCategoryIdTaken;
    }
    // Never overwrite a placed category: an index out of the table or already
    // taken finds no room.
    if (!IsPosition(placed.GetIndex()) || m_table[placed.GetIndex()]) {
        return kErrCategoryTableFull;
    }
    // The nothrow form answers nullptr instead of throwing, which the next check turns into the
    // out-of-memory code.
    m_table[placed.GetIndex()].reset(new (std::nothrow) Category(placed));
    if (!m_table[placed.GetIndex()]) {
        return kErrOutOfMemory;
    }
    ++m_count;
    return kOk;
}

} // namespace fellstride
