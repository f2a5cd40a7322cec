#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace lume::platform {

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c >= 0x80) {
      if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
        extra = 1;
      } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
      } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
        extra = 3;
      } else {
        return false;
      }
    }
    if (i + extra >= text.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> SplitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

// The entry of `folder` that `component` names: exactly, else without regard to ASCII case.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& component) {
  std::string exact = folder + component;
  struct stat info;
  if (::stat(exact.c_str(), &info) == 0) return component;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(dir)) {
    if (EqualsIgnoringAsciiCase(entry->d_name, component)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Resolves the components one by one; nothing when one of them is not on disk. With
// `shiftJisOnDisk` (components decoded from Shift-JIS) an entry is also looked for under the
// component's Shift-JIS bytes, the name a file copied from the game's own disc has.
std::optional<std::string> ResolveComponents(const std::vector<std::string>& parts, bool shiftJisOnDisk) {
  std::string path;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    bool last = i + 1 == parts.size();
    if (part.empty()) {
      // A leading separator is the root; doubled separators are one. The empty name (one empty
      // component) names nothing and stays empty.
      if (i == 0 && !last) path = "/";
      continue;
    }
    if (part == "." || part == "..") {
      path += part;
      if (!last) path += '/';
      continue;
    }
    std::optional<std::string> entry = FindEntry(path, part);
    if (!entry && shiftJisOnDisk && !IsAscii(part)) {
      if (std::optional<std::string> bytes = EncodeShiftJis(part)) entry = FindEntry(path, *bytes);
    }
    if (!entry) return std::nullopt;
    path += *entry;
    if (!last) path += '/';
  }
  return path;
}

std::string PlainForm(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string Convert(const char* to, const char* from, std::string_view input, bool& ok) {
  ok = true;
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ok = false;
    return {};
  }
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      ok = false;
      if (std::strcmp(from, "CP932") != 0) break;
      // Undecodable byte (or a lead byte without its trail): one replacement character.
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
    }
  }
  ::iconv_close(cd);
  return out;
}

}  // namespace

std::string DecodeShiftJis(std::string_view bytes) {
  bool ok = true;
  return Convert("UTF-8", "CP932", bytes, ok);
}

std::optional<std::string> EncodeShiftJis(std::string_view utf8) {
  bool ok = true;
  std::string out = Convert("CP932", "UTF-8", utf8, ok);
  if (!ok) return std::nullopt;
  return out;
}

std::string ResolvePath(const std::string& name) {
  // A UTF-8 name (our own literals, the command line) is tried as it stands, then as Shift-JIS
  // in case its bytes only happen to be well-formed UTF-8. Any other name is Shift-JIS and is
  // decoded before it is split into components, because a Shift-JIS trail byte can be 0x5C, the
  // backslash.
  if (IsUtf8(name)) {
    if (auto found = ResolveComponents(SplitComponents(name), false)) return *found;
    if (IsAscii(name)) return PlainForm(name);
  }
  std::string decoded = DecodeShiftJis(name);
  if (auto found = ResolveComponents(SplitComponents(decoded), true)) return *found;
  return PlainForm(IsUtf8(name) ? name : decoded);
}

bool FileExists(const std::string& name) {
  // A folder opens for reading here but is no file.
  int fd = ::open(ResolvePath(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool file = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return file;
}

std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::string& name, size_t maxBytes) {
  std::string path = ResolvePath(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  size_t want = std::min(maxBytes, static_cast<size_t>(info.st_size));
  bytes.resize(want);
  size_t got = 0;
  while (got < want) {
    ssize_t n = ::read(fd, bytes.data() + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

std::optional<size_t> ReadFileInto(const std::string& name, std::span<uint8_t> into) {
  std::string path = ResolvePath(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return std::nullopt;
  }
  // One request; a regular file delivers all it has up to the size asked for. The loop only
  // covers an interrupted or partial read.
  size_t got = 0;
  while (got < into.size()) {
    ssize_t n = ::read(fd, into.data() + got, into.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return got;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& name) {
  return ReadFilePrefix(name, SIZE_MAX);
}

LimitedRead ReadFileWithin(const std::string& name, uint64_t limit) {
  LimitedRead result;
  int fd = ::open(ResolvePath(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return result;
  struct stat info{};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int reason = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = reason;
    return result;
  }
  if (static_cast<uint64_t>(info.st_size) > limit) {
    ::close(fd);
    result.outcome = LimitedRead::Outcome::TooLarge;
    return result;
  }
  result.bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  while (got < result.bytes.size()) {
    ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  result.bytes.resize(got);
  result.outcome = LimitedRead::Outcome::Read;
  return result;
}

std::string TooLargeText(uint64_t limit) { return "larger than the limit of " + std::to_string(limit) + " bytes"; }

namespace {

bool MakeFolders(const std::string& path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    std::string folder = path.substr(0, at);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

WriteResult Failed(int error) { return {false, std::strerror(error)}; }

// Writes all of `bytes` to `fd`; the errno of the failure, or 0. A write that stores nothing (a
// full disk can report that) counts as a failure with no space left.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

WriteResult WriteWholeFile(const std::string& name, std::span<const uint8_t> bytes, MissingFolders folders) {
  std::string path = ResolvePath(name);
  const std::string folder = FolderOf(path);
  if (folders == MissingFolders::Create) {
    if (!MakeFolders(path)) return Failed(errno);
  } else if (struct stat info{}; ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Failed(ENOENT);
  }
  // One temporary name per file: a write cut short by a crash leaves at most one, which the next
  // write of the file replaces. One process writes a game's files (one copy runs per game folder).
  std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(errno);
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failed(error);
  }
  // The rename itself reaches the disk only with the folder.
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {true, {}};
}

bool FolderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

bool FolderExists(const std::string& folder) {
  struct stat info{};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string UserBaseFolder(const char* variable, const char* underHome) {
  const char* base = std::getenv(variable);
  if (base && base[0] == '/') return std::string(base) + "/lume/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/" + underHome + "/lume/";
  return {};
}

std::string UserDataFolder() { return UserBaseFolder("XDG_DATA_HOME", ".local/share"); }

bool CreateFileIfMissing(const std::string& name, MissingFolders folders) {
  std::string path = ResolvePath(name);
  if (folders == MissingFolders::Create && !MakeFolders(path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool ChangeCurrentFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0; }

std::string AbsoluteFolder(const std::string& folder) {
  char buffer[PATH_MAX];
  std::string out = ::realpath(folder.c_str(), buffer) ? std::string(buffer) : folder;
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return path;
  return std::string(buffer) + "/" + path;
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "./";
  std::string path(buffer, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace lume::platform
