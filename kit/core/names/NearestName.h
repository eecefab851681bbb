// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// NearestName: the known name a misspelt one most likely meant, for "did you mean" hints.

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// The candidate nearest to `name`: one that differs only in letter case first, then the one
// fewest edits away (at most 2, and at most one for every three letters of `name`). Empty
// when none is near. Names of any length cost no memory beyond the answer, and time linear
// in their lengths; a search that has taken about a million steps over its candidates
// measures no more of them and answers with the nearest found by then.
[[nodiscard]] std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);

// "; did you mean 'Nearest'?" for a message about `name`, or empty when no name is near; a
// long name cut as Quote cuts it.
[[nodiscard]] std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace kit
