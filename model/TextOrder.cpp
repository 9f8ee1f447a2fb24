#include "model/TextOrder.h"

#include "model/RadixOrder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace fellstride {

namespace {

constexpr std::size_t kChunkChars = 8;
// The chunks read for every text in one pass in store order, and sorted by
// linear passes; only texts that tie over all of them are read further.
constexpr std::size_t kLeadChunks = 3;
// The chunks whose keys are made in that same pass: ties over the lead chunks
// are then sorted on keys kept in a few compact arrays instead of texts spread
// over the whole file, which a large log's caches cannot hold.
constexpr std::size_t kKeptChunks = 8;
using RankTable = std::array<std::uint8_t, 256>;

struct Run {
    std::size_t begin;
    std::size_t end;
    std::size_t chunk; // the chunk that tied
};

// Each byte's place among the characters of all bytes: equal characters get
// equal ranks, and only byte 0 (character 0) gets rank 0.
RankTable RanksOf(const std::array<char16_t, 256>& wide) {
    std::array<char16_t, 256> sorted = wide;
    std::sort(sorted.begin(), sorted.end());
    const auto end = std::unique(sorted.begin(), sorted.end());
    RankTable ranks{};
    for (std::size_t byte = 0; byte < wide.size(); ++byte) {
        ranks[byte] = static_cast<std::uint8_t>(std::lower_bound(sorted.begin(), end, wide[byte]) -
                                                sorted.begin());
    }
    return ranks;
}

// The ranks of characters chunk * 8 to chunk * 8 + 7 of the text, the first in
// the top bits; 0 past its end, which sorts a shorter text first. The text
// ends at its first NUL, the only byte of rank 0: the ranks after it in the
// chunk are 0 too, so that a key ending in 0 marks a text that has ended, and
// the callers read no chunk of a text after one whose key ends in 0.
std::uint64_t ChunkKey(std::string_view text, std::size_t chunk, const RankTable& ranks) {
    std::uint64_t key = 0;
    std::uint8_t rank = 1;
    for (std::size_t i = chunk * kChunkChars; i < (chunk + 1) * kChunkChars; ++i) {
        rank = rank != 0 && i < text.size() ? ranks[static_cast<unsigned char>(text[i])] : 0;
        key = (key << 8) | rank;
    }
    return key;
}

class TextSorter {
public:
    TextSorter(const std::vector<std::string_view>& texts, const std::array<char16_t, 256>& wide,
               bool descending)
        : m_texts(texts), m_ranks(RanksOf(wide)), m_descending(descending) {}

    std::vector<std::size_t> Sort() {
        SortByLeadChunks();
        PushLeadTies();
        while (!m_runs.empty()) {
            const Run run = m_runs.back();
            m_runs.pop_back();
            SortRun(run.begin, run.end, run.chunk + 1);
        }
        return std::move(m_order);
    }

private:
    std::uint64_t Ordered(std::uint64_t key) const { return m_descending ? ~key : key; }

    // Least significant chunk first, each pass stable.
    void SortByLeadChunks() {
        const std::size_t count = m_texts.size();
        for (std::vector<std::uint64_t>& keys : m_kept) {
            keys.resize(count);
        }
        for (std::size_t row = 0; row < count; ++row) {
            std::uint64_t key = 1; // a text that has not ended
            for (std::size_t chunk = 0; chunk < kKeptChunks; ++chunk) {
                key = (key & 0xFF) != 0 ? ChunkKey(m_texts[row], chunk, m_ranks) : 0;
                m_kept[chunk][row] = Ordered(key);
            }
        }
        m_order.resize(count);
        for (std::size_t row = 0; row < count; ++row) {
            m_order[row] = row;
        }
        std::vector<std::uint64_t> keys(count);
        std::vector<std::size_t> sorted(count);
        for (std::size_t chunk = kLeadChunks; chunk-- > 0;) {
            for (std::size_t at = 0; at < count; ++at) {
                keys[at] = m_kept[chunk][m_order[at]];
            }
            const std::vector<std::size_t> moves = RadixOrder(keys);
            for (std::size_t at = 0; at < count; ++at) {
                sorted[at] = m_order[moves[at]];
            }
            m_order.swap(sorted);
        }
    }

    bool SameLead(std::size_t a, std::size_t b) const {
        for (std::size_t chunk = 0; chunk < kLeadChunks; ++chunk) {
            if (m_kept[chunk][a] != m_kept[chunk][b]) {
                return false;
            }
        }
        return true;
    }

    void PushLeadTies() {
        std::size_t first = 0;
        while (first < m_order.size()) {
            std::size_t last = first + 1;
            while (last < m_order.size() && SameLead(m_order[first], m_order[last])) {
                ++last;
            }
            const std::uint64_t key = Ordered(m_kept[kLeadChunks - 1][m_order[first]]);
            if (last - first > 1 && (key & 0xFF) != 0) {
                m_runs.push_back({first, last, kLeadChunks - 1});
            }
            first = last;
        }
    }

    std::uint64_t KeyOf(std::size_t row, std::size_t chunk) const {
        return chunk < kKeptChunks ? m_kept[chunk][row]
                                   : Ordered(ChunkKey(m_texts[row], chunk, m_ranks));
    }

    void SortRun(std::size_t begin, std::size_t end, std::size_t chunk) {
        m_pairs.clear();
        for (std::size_t at = begin; at < end; ++at) {
            m_pairs.emplace_back(KeyOf(m_order[at], chunk), m_order[at]);
        }
        std::stable_sort(m_pairs.begin(), m_pairs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t at = begin; at < end; ++at) {
            m_order[at] = m_pairs[at - begin].second;
        }
        PushTies(begin, end, chunk);
    }

    // Runs of rows whose texts agree up to the end of chunk and go on past it;
    // m_pairs holds the keys of the rows from begin in their new order.
    void PushTies(std::size_t begin, std::size_t end, std::size_t chunk) {
        std::size_t first = begin;
        while (first < end) {
            const std::uint64_t key = m_pairs[first - begin].first;
            std::size_t last = first + 1;
            while (last < end && m_pairs[last - begin].first == key) {
                ++last;
            }
            // A key ending in rank 0 belongs to texts that have ended.
            if (last - first > 1 && (Ordered(key) & 0xFF) != 0) {
                m_runs.push_back({first, last, chunk});
            }
            first = last;
        }
    }

    const std::vector<std::string_view>& m_texts;
    RankTable m_ranks;
    bool m_descending;
    std::array<std::vector<std::uint64_t>, kKeptChunks> m_kept;
    std::vector<std::size_t> m_order;
    std::vector<Run> m_runs;
    std::vector<std::pair<std::uint64_t, std::size_t>> m_pairs;
};

} // namespace

std::vector<std::size_t> TextOrder(const std::vector<std::string_view>& texts,
                                   const std::array<char16_t, 256>& wide, bool descending) {
    return TextSorter(texts, wide, descending).Sort();
}

} // namespace fellstride
