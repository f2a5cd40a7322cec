// Files of the game folder. Names are the system's own: backslash separators, any case, and
// components that may be Shift-JIS bytes. They are resolved against what is on disk: each
// component is matched exactly, then without regard to ASCII case, then (when the name is not
// UTF-8) after decoding it from code page 932.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lume::platform {

// The path on disk that `name` stands for. A name whose folders or file cannot be found
// resolves to its plain form (separators turned, nothing else), so that creating it works.
std::string ResolvePath(const std::string& name);

// True when `name`, a name relative to a folder, stays inside it: not rooted, no drive letter and
// no ".." that climbs above its start ("sys\..\bg.tim" stays, "..\bg.tim" does not). Every name
// that comes from game data is checked so before it is used.
bool StaysInsideFolder(std::string_view name);

// True when the file can be opened for binary reading.
bool FileExists(const std::string& name);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& name);

// A whole file read by a reader that sets a limit on what it accepts.
struct LimitedRead {
  enum class Outcome { Read, CannotOpen, TooLarge };
  Outcome outcome = Outcome::CannotOpen;
  std::vector<uint8_t> bytes;
  explicit operator bool() const { return outcome == Outcome::Read; }
};

// The whole file when it holds at most `limit` bytes; a larger file is refused from its size,
// before anything is allocated or read.
LimitedRead ReadFileWithin(const std::string& name, uint64_t limit);

// The reason given for a file past a reader's limit: "larger than the limit of N bytes".
std::string TooLargeText(uint64_t limit);

// Up to `maxBytes` from the start of the file (a shorter file gives fewer); nothing when the file
// cannot be opened.
std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::string& name, size_t maxBytes);

// Reads the start of the file into `into` with one read request (as many bytes as the file
// has, at most `into.size()`); returns the number of bytes read, nothing when the file cannot
// be opened. Nothing is allocated.
std::optional<size_t> ReadFileInto(const std::string& name, std::span<uint8_t> into);

// How a replacement of a file ended: written, or the reason it was not (the system's wording
// of the error, for the player and the log).
struct WriteResult {
  bool written = false;
  std::string reason;
  explicit operator bool() const { return written; }
};

// What a write does about a file's folders that do not exist.
enum class MissingFolders { Create, Fail };

// Replaces the file with `bytes`: written to a temporary file in the same folder (its name +
// ".tmp"), flushed, then renamed over the old one and the folder flushed, so a crash or a full
// disk leaves the old file or the new one, never half a file.
[[nodiscard]] WriteResult WriteWholeFile(const std::string& name, std::span<const uint8_t> bytes,
                                         MissingFolders folders = MissingFolders::Create);

// True when files can be made and replaced in `folder`.
bool FolderWritable(const std::string& folder);
bool FolderExists(const std::string& folder);

// The user's folder for lume under an XDG base folder: `$VARIABLE/lume/` when the variable holds
// an absolute path, else `$HOME/UNDER_HOME/lume/`; empty when neither is usable.
std::string UserBaseFolder(const char* variable, const char* underHome);
// The per-user folder of the files a game writes where its own folder cannot be written:
// "$XDG_DATA_HOME/lume/" (by default "~/.local/share/lume/"), with a trailing '/'; empty when the
// environment names no home.
std::string UserDataFolder();

// Creates an empty file when none exists (the open-or-create disposition); true when the file
// exists afterwards.
bool CreateFileIfMissing(const std::string& name, MissingFolders folders = MissingFolders::Fail);

// Makes `folder` the current folder; false when it cannot.
bool ChangeCurrentFolder(const std::string& folder);

// Absolute form of `folder`, with a trailing '/'.
std::string AbsoluteFolder(const std::string& folder);

// `path` made absolute against the current folder (unchanged when it is absolute already).
std::string AbsolutePath(const std::string& path);

// The folder of the running executable, with a trailing '/'.
std::string ExecutableFolder();

// True when `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Shift-JIS (code page 932) bytes to UTF-8 and back. Bytes that do not decode become U+FFFD;
// characters without a code page 932 form make `EncodeShiftJis` return nothing.
std::string DecodeShiftJis(std::string_view bytes);
std::optional<std::string> EncodeShiftJis(std::string_view utf8);

}  // namespace lume::platform
