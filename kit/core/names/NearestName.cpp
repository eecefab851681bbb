// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "names/NearestName.h"

#include "names/Quote.h"

#include <algorithm>
#include <array>
#include <cstddef>

// A name is near when it is at most two edits away, and at most one edit for every three
// letters of the name: 'Tpo' may mean 'Top', but 'Nope' does not mean 'Name'.
//
// Names in descriptions are identifiers, so letter case is ASCII. Distances are counted with
// case folded (a slip of the Shift key is not an edit), as insertions, deletions,
// substitutions and swaps of two neighbouring letters, each one edit. A candidate differing
// only in letter case wins at once; between candidates as near, the first one as long as the
// name wins, then the first one listed.
//
// A name and its candidates come from descriptions, so they may be of any length and any
// number: the search keeps a few numbers, and once it has taken kMaxWork steps (a letter
// stepped over, a cell of the distance table counted) it measures no more candidates. A
// candidate is measured only as far as it could still be chosen: not at all when the lengths
// alone differ by more edits than it could win with, and otherwise its common beginning and
// end with the name stepped over, then the rest counted only within the edits it could win
// with (EditsWithin). A search among so many long names that it reaches kMaxWork stops there
// with the nearest found so far; the candidate it was measuring is measured to its end, so
// that a single long candidate is always measured whole.

namespace kit {

namespace {
constexpr std::size_t kMaxEdits = 2;
constexpr std::size_t kMaxWork = std::size_t{1} << 20;

constexpr char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// How many letters `a` and `b` have in common from their beginnings, case folded.
std::size_t CommonStart(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < most && Fold(a[i]) == Fold(b[i])) ++i;
  return i;
}

// ... and from their ends.
std::size_t CommonEnd(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < most && Fold(a[a.size() - 1 - i]) == Fold(b[b.size() - 1 - i])) ++i;
  return i;
}

// Edits between `a` and `b`, case folded, with neighbouring swaps (optimal string alignment),
// when at most `limit` (at most kMaxEdits); else limit + 1. Adds the letters it compared to
// `work`.
//
// Their common beginning and end need no edit, so only what lies between is counted. An
// alignment of at most `limit` edits never strays more than `limit` letters off the diagonal,
// so of each row of the distance table only the band of 2 * limit + 1 cells around it is
// counted, from the rows above, and of those only the last three rows are kept; a cell
// outside the band counts as too far. Once every cell of a row is too far, so is the end, and
// the count stops there.
std::size_t EditsWithin(std::string_view a, std::string_view b, std::size_t limit, std::size_t& work) {
  const std::size_t over = limit + 1;
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return over;
  const std::size_t start = CommonStart(a, b);
  a.remove_prefix(start);
  b.remove_prefix(start);
  const std::size_t end = CommonEnd(a, b);
  a.remove_suffix(end);
  b.remove_suffix(end);
  work += start + end;
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // row[o] is the cell of column j = i + o - limit; out of the table or the band, `over`.
  using Band = std::array<std::size_t, 2 * kMaxEdits + 1>;
  const std::size_t width = 2 * limit + 1;
  Band before{};  // row i - 2
  Band last{};    // row i - 1
  Band row{};     // row i
  before.fill(over);
  last.fill(over);
  for (std::size_t o = limit; o < width && o - limit <= m; ++o) last[o] = o - limit;  // row 0: j inserts
  for (std::size_t i = 1; i <= n; ++i) {
    row.fill(over);
    std::size_t nearest = over;
    for (std::size_t o = 0; o < width; ++o) {
      if (i + o < limit || i + o - limit > m) continue;  // column j out of the table
      const std::size_t j = i + o - limit;
      std::size_t d = over;
      if (j == 0) {
        d = std::min(i, over);  // i deletions
      } else {
        if (o + 1 < width) d = std::min(d, last[o + 1] + 1);                    // from (i-1, j): a deletion
        if (o > 0) d = std::min(d, row[o - 1] + 1);                             // from (i, j-1): an insertion
        d = std::min(d, last[o] + (Fold(a[i - 1]) == Fold(b[j - 1]) ? 0 : 1));  // from (i-1, j-1)
        if (i > 1 && j > 1 && Fold(a[i - 1]) == Fold(b[j - 2]) && Fold(a[i - 2]) == Fold(b[j - 1]))
          d = std::min(d, before[o] + 1);  // from (i-2, j-2): a swap
        d = std::min(d, over);
      }
      row[o] = d;
      nearest = std::min(nearest, d);
    }
    work += width;
    if (nearest == over) return over;
    before = last;
    last = row;
  }
  return last[m + limit - n];
}
}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  const std::size_t allowed = std::min(kMaxEdits, name.size() / 3);
  const std::string* best = nullptr;
  std::size_t bestEdits = allowed + 1;
  std::size_t work = 0;
  for (const std::string& candidate : candidates) {
    if (work > kMaxWork) break;
    ++work;
    if (candidate == name) continue;
    // Between two as near, the one as long as the name: a slip is likelier than a letter lost.
    // So a candidate as near as the best wins only when it is as long and the best is not; one
    // differing only in letter case (no edit) wins whatever came before.
    const bool winsTie = best != nullptr && candidate.size() == name.size() && best->size() != name.size();
    const std::size_t limit = best == nullptr ? allowed : winsTie ? bestEdits : bestEdits - 1;
    const std::size_t edits = EditsWithin(name, candidate, limit, work);
    if (edits > limit) continue;
    if (edits == 0) return candidate;
    best = &candidate;
    bestEdits = edits;
  }
  return best != nullptr ? *best : std::string();
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string nearest = NearestName(name, candidates);
  return nearest.empty() ? std::string() : "; did you mean " + Quote(nearest) + "?";
}

}  // namespace kit
