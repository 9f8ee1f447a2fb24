/*
 * Builds a list editor for activities, events or equipment from the app info block, and writes its
 * items back after OK. Events and equipment keep parallel arrays of ids and names: ReadIdList
 * compacts them into items, and WriteIdList lays the items out again from slot 0, so gaps close on
 * store. Activities are fixed positions: every slot gets an item whose id follows from its index,
 * blank ones show a placeholder, and storing maps each position back by that id. The next-id
 * counters travel from the block into the editor and back again.
 */
#include "dialogs/ListEditors.h"

#include "dialogs/ListEditDialog.h"
#include "dialogs/ProgramError.h"
#include "model/AppInfoBlock.h"
#include "res/ProgramErrors.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace fellstride {

namespace {

// The id of item 0, the default activity, which the editor lets no one rename or remove.
constexpr std::uint16_t kRunId = 1;

// Activity k (1-7) is item k with id k + 2; "Run" is item 0 with id 1.
std::uint16_t ActivityItemId(int activity) {
    return static_cast<std::uint16_t>(activity + 2);
}

// Every slot with an id, in slot order (a list from another writer may have gaps).
template <typename NameOf>
std::vector<ListItem> ReadIdList(const std::uint16_t* ids, int slotCount, NameOf nameOf) {
    std::vector<ListItem> items;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (ids[slot] != 0) {
            items.push_back(ListItem{nameOf(slot), ids[slot]});
        }
    }
    return items;
}

template <typename SetName>
void WriteIdList(const std::vector<ListItem>& items, std::uint16_t* ids, int slotCount,
                 SetName setName) {
    // Every id is cleared and every slot's name set, empty past the items, so names of removed
    // items do not linger. Items beyond slotCount are dropped.
    std::fill(ids, ids + slotCount, std::uint16_t{0});
    const int count = std::min(static_cast<int>(items.size()), slotCount);
    for (int slot = 0; slot < slotCount; ++slot) {
        setName(slot, slot < count ? std::u16string_view(items[slot].text) : std::u16string_view());
        if (slot < count) {
            ids[slot] = items[slot].id;
        }
    }
}

} // namespace

std::unique_ptr<ListEditDialog> MakeActivityEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                   const EntryUse& use) {
    auto editor = std::make_unique<ListEditDialog>(ActivityListTexts(), kActivityCount,
                                                   kActivityNameChars, owner);
    editor->SetFirstRemovable(1);
    editor->SetFirstRenamable(1);
    std::map<std::uint16_t, int> counts;
    for (const auto& [activity, count] : use.activities) {
        counts[ActivityItemId(activity)] = count;
    }
    // Entries refer to an activity by its place in the list, not by its name.
    editor->SetEntryCounts(std::move(counts),
                           QCoreApplication::translate("ListTexts",
                                                       "They keep its place: an activity named "
                                                       "there later takes them over."));
    editor->SetPlaceholders(true);
    // Slot 0 is always the default activity under kRunId, and the rest follow activity order, so
    // position equals activity index.
    std::vector<ListItem> items{ListItem{appInfo.ActivityName(kDefaultActivity), kRunId}};
    for (int activity = kDefaultActivity + 1; activity < kActivityCount; ++activity) {
        std::u16string name = appInfo.ActivityName(activity);
        if (name.empty()) {
            // A blank activity shows the same placeholder PlaceholderText gives for its position,
            // so Delete recognises it and every slot has a row.
            name = ActivityPlaceholder(activity + 1);
        }
        items.push_back(ListItem{std::move(name), ActivityItemId(activity)});
    }
    editor->SetItems(items);
    // The counter is set past the last activity id. With every slot filled and capacity
    // kActivityCount, Add New is refused anyway.
    editor->SetNextId(ActivityItemId(kActivityCount));
    return editor;
}

void StoreActivityItems(const ListEditDialog& editor, AppInfoBlock& appInfo) {
    const std::vector<ListItem> items = editor.Items();
    // Activity 0 is never written back, since its row cannot be renamed.
    for (int activity = kDefaultActivity + 1; activity < kActivityCount; ++activity) {
        const auto index = static_cast<std::size_t>(activity);
        // A row whose id does not match its index means the list no longer lines up with the
        // activities. That activity keeps its old name, and an error is shown for each such row.
        if (index >= items.size() || items[index].id != ActivityItemId(activity)) {
            ShowProgramError(res::kErrorListOutOfStep);
            continue;
        }
        const std::u16string& text = items[index].text;
        // A placeholder is stored as an empty name, so the slot reads as unused again.
        appInfo.SetActivityName(activity, IsActivityPlaceholder(text, activity + 1)
                                              ? std::u16string_view()
                                              : std::u16string_view(text));
    }
}

std::unique_ptr<ListEditDialog> MakeEventEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                const EntryUse& use) {
    auto editor =
        std::make_unique<ListEditDialog>(EventListTexts(), kEventSlots, kEventNameChars, owner);
    editor->SetEntryCounts(use.events,
                           QCoreApplication::translate("ListTexts", "They will show no event."));
    editor->SetItems(ReadIdList(appInfo.eventIds, kEventSlots,
                                [&appInfo](int slot) { return appInfo.EventName(slot); }));
    editor->SetNextId(appInfo.nextEventId);
    return editor;
}

void StoreEventItems(const ListEditDialog& editor, AppInfoBlock& appInfo) {
    WriteIdList(
        editor.Items(), appInfo.eventIds, kEventSlots,
        [&appInfo](int slot, std::u16string_view name) { appInfo.SetEventName(slot, name); });
    // The counter is stored even when no items were added, so ids handed out and removed during
    // this run are not the next ones offered.
    appInfo.nextEventId = editor.NextId();
}

std::unique_ptr<ListEditDialog> MakeEquipmentEditor(QWidget* owner, const AppInfoBlock& appInfo,
                                                    const EntryUse& use) {
    auto editor = std::make_unique<ListEditDialog>(EquipmentListTexts(), kEquipmentSlots,
                                                   kEquipmentNameChars, owner);
    editor->SetEntryCounts(
        use.equipment, QCoreApplication::translate("ListTexts", "They will show no equipment."));
    editor->SetItems(ReadIdList(appInfo.equipmentIds, kEquipmentSlots,
                                [&appInfo](int slot) { return appInfo.EquipmentName(slot); }));
    editor->SetNextId(appInfo.nextEquipmentId);
    return editor;
}

void StoreEquipmentItems(const ListEditDialog& editor, AppInfoBlock& appInfo) {
    WriteIdList(
        editor.Items(), appInfo.equipmentIds, kEquipmentSlots,
        [&appInfo](int slot, std::u16string_view name) { appInfo.SetEquipmentName(slot, name); });
    appInfo.nextEquipmentId = editor.NextId();
}

} // namespace fellstride
