// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "object/NearestName.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

// A name is near when it is at most two edits away, and at most one edit for every three
// letters of the name: 'Tpo' may mean 'Top', but 'Nope' does not mean 'Name'.
//
// Names in descriptions are identifiers, so letter case is ASCII. Distances are counted with
// case folded (a slip of the Shift key is not an edit), as insertions, deletions,
// substitutions and swaps of two neighbouring letters, each one edit. A name far longer or
// shorter than every candidate is answered at once, without counting: the lengths alone
// already differ by more than two. Between candidates as near, the first one as long as the
// name wins, then the first one listed.

namespace kit {

namespace {
constexpr std::size_t kMaxEdits = 2;

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

// Edits between `a` and `b`, case folded, with neighbouring swaps (optimal string alignment).
std::size_t Edits(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = Fold(a[i - 1]) == Fold(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && Fold(a[i - 1]) == Fold(b[j - 2]) && Fold(a[i - 2]) == Fold(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}
}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates)
    if (candidate != name && SameIgnoringCase(candidate, name)) return candidate;
  const std::string* best = nullptr;
  std::size_t bestEdits = kMaxEdits + 1;
  for (const std::string& candidate : candidates) {
    const std::size_t gap =
        candidate.size() > name.size() ? candidate.size() - name.size() : name.size() - candidate.size();
    if (gap > kMaxEdits || candidate == name) continue;
    const std::size_t edits = Edits(name, candidate);
    if (edits > std::min(kMaxEdits, name.size() / 3)) continue;
    // Between two as near, the one as long as the name: a slip is likelier than a letter lost.
    const bool nearer = edits < bestEdits || (edits == bestEdits && candidate.size() == name.size() &&
                                              best->size() != name.size());
    if (nearer) {
      best = &candidate;
      bestEdits = edits;
    }
  }
  return best != nullptr ? *best : std::string();
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string nearest = NearestName(name, candidates);
  return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

}  // namespace kit
