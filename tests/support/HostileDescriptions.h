// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#pragma once
// HostileDescriptions: generated descriptions with very long names near one another, one for each place a
// name stands.

#include <cstddef>
#include <string>
#include <vector>

struct HostileDescription {
  std::string what;     // the case, the same at every length: "reference_near_objects"
  std::string text;     // the description, of the program's own classes
  bool strict = false;  // TForm1's own description (formtool check --resource TFORM1); else any form's
  bool faulty = true;   // holds a fault; else it builds, as the generic form, with notes
};

// Every case with its names `length` characters long (at least 8). Names near one another
// differ in their last letters only, so that nothing short of reading them whole tells them
// apart; the longest a message could quote is a name.
[[nodiscard]] std::vector<HostileDescription> HostileDescriptions(std::size_t length);
