// SPDX-FileCopyrightText: 2026 The sheets developers
// SPDX-License-Identifier: MIT

#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <sstream>

// A rewrite goes to a new file beside the original (same folder, so the same file system),
// which is written whole, flushed to the disk, given the original's permissions, and only then
// renamed over the original: rename replaces a name in one step, so a reader, a crash or a full
// disk finds either the old text or the new one, never a mixture or a stump. A failure at any
// step removes the new file and leaves the original alone.
//
// A new file is written the same way (WriteBeside serves both) and then given its name with
// link(), which fails rather than replace a file of that name.
//
// FORMTOOL_TEST_WRITE_LIMIT=N makes writes fail with "No space left on device" once N bytes are
// written, for the tests on machines where they cannot mount a small file system.

namespace formtool {

namespace {
std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Bytes the test hook still lets through, or -1 when it is off.
long long WriteAllowance() {
  const char* limit = std::getenv("FORMTOOL_TEST_WRITE_LIMIT");
  return limit == nullptr ? -1 : std::atoll(limit);
}

bool WriteAll(int fd, const std::string& text, int& error) {
  long long allowance = WriteAllowance();
  std::size_t done = 0;
  while (done < text.size()) {
    std::size_t chunk = text.size() - done;
    if (allowance >= 0) {
      if (allowance == 0) {
        error = ENOSPC;
        return false;
      }
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(allowance));
    }
    const ssize_t n = ::write(fd, text.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
    if (allowance >= 0) allowance -= n;
  }
  return true;
}

// How a temporary file, written whole, takes the target's name.
enum class Finish {
  kReplace,  // rename() over the target, which must exist
  kCreate,   // link() to the target's name, which must not exist
};

// Writes `text` to a new file beside `target`, gives it the permissions (and, when it can, the
// owner) of `original` or, when that is null, 0644, flushes it to the disk, and gives it the
// target's name as `finish` says. 0, or the error that stopped it: the temporary is then gone
// and the target as it was.
int WriteBeside(const std::string& target, const std::string& text, const struct stat* original,
                Finish finish) {
  std::string temp = FolderOf(target) + "/." + BaseOf(target) + ".formtool-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  const mode_t mode = original != nullptr ? original->st_mode & 07777 : 0644;
  if (WriteAll(fd, text, error) && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && original != nullptr) {
    // Keeping the owner needs privileges a user seldom has; the permissions are what matter.
    [[maybe_unused]] const int kept = ::fchown(fd, original->st_uid, original->st_gid);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    const int placed = finish == Finish::kReplace ? ::rename(temp.c_str(), target.c_str())
                                                  : ::link(temp.c_str(), target.c_str());
    if (placed != 0) error = errno;
  }
  // After a link the temporary is a second name of the new file; after a failure, all there is.
  if (error != 0 || finish == Finish::kCreate) ::unlink(temp.c_str());
  if (error != 0) return error;
  // The new name itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return 0;
}
}  // namespace

std::optional<std::string> ReadText(const std::string& path, std::string& why) {
  if (path == "-") {
    std::ostringstream buffer;
    buffer << std::cin.rdbuf();
    std::string text = std::move(buffer).str();
    if (std::cin.bad()) {
      why = "cannot read standard input";
      return std::nullopt;
    }
    return text;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = "cannot read: " + Reason(errno);
    return std::nullopt;
  }
  struct stat st = {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    why = "cannot read: " + Reason(EISDIR);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      why = "cannot read: " + Reason(errno);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool ReplaceFile(const std::string& path, const std::string& text, std::string& why) {
  // The file the name leads to: a link is written through, not replaced by a file.
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) {
    why = "cannot write: " + Reason(errno);
    return false;
  }
  const std::string target = resolved;
  struct stat st = {};
  if (::stat(target.c_str(), &st) != 0) {
    why = "cannot write: " + Reason(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "cannot write: not a regular file";
    return false;
  }
  const int error = WriteBeside(target, text, &st, Finish::kReplace);
  if (error != 0) why = "cannot write: " + Reason(error);
  return error == 0;
}

bool CreateNewFile(const std::string& path, const std::string& text, std::string& why) {
  const int error = WriteBeside(path, text, nullptr, Finish::kCreate);
  if (error != 0)
    why = error == EEXIST ? "exists already; not overwritten" : "cannot write: " + Reason(error);
  return error == 0;
}

}  // namespace formtool
