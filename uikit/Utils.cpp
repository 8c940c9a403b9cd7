/*
 * Reads, writes and deletes files below the document folder, and offers text resources, photo keys
 * and screen photos beside that. Each function that takes a document name first passes it through
 * DocumentPath, which answers the full path or "" for a refused name; the callers stop on "".
 * Failures end in a log line or a plain return value.
 */
#include "uikit/Utils.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ScreenCapture.h"

namespace fs = std::filesystem;

namespace {

// Resolves symlinks in the part of the path that exists and keeps the rest as written, so a file
// yet to be created can be checked too. An error answers an empty path, which DocumentPath
// refuses.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec) return {};
  c = c.lexically_normal();
  // A trailing separator counts as an extra empty element. Left in place, "Documents/" would pass
  // StrictlyUnder as something inside "Documents".
  if (c.has_relative_path() && c.filename().empty()) c = c.parent_path();
  return c;
}

// Compares whole path elements, not characters: with root /d/Documents, /d/Documents/a passes,
// while /d/Documents2 and the root itself fail.
bool StrictlyUnder(const fs::path& p, const fs::path& root) {
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  return r == root.end() && q != p.end();
}

// SavePath()/name when that stays strictly inside the document folder, lexically and after
// following symlinks; otherwise "" with an error naming the refused name.
std::string DocumentPath(const std::string& name) {
  const std::string root = Utils::SavePath();
  fs::path rel(name);
  // Tested before joining, because appending an absolute path with operator/ discards the left
  // side: "/d" / "/x" is "/x".
  bool ok = !name.empty() && !rel.is_absolute() && !rel.has_root_name() &&
            !rel.has_root_directory();
  if (ok) {
    fs::path rootPath = fs::path(root).lexically_normal();
    ok = StrictlyUnder((rootPath / rel).lexically_normal(), rootPath);
  }
  // The lexical test can't see links, so the path is tested again as it resolves on disk.
  if (ok) {
    fs::path rootReal = Canonical(root);
    fs::path real = Canonical(fs::path(root) / rel);
    ok = !rootReal.empty() && !real.empty() && StrictlyUnder(real, rootReal);
  }
  if (!ok) {
    engine::Debug::LogError("Utils: refused \"" + name + "\": it leads out of the document folder");
    return {};
  }
  return root + "/" + name;
}

bool ParentExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path).parent_path(), ec);
}

}  // namespace

std::string Utils::SavePath() { return engine::Paths::DocumentFolder(); }

bool Utils::CreateDocumentSubDir(const std::string& dirname) {
  std::string path = DocumentPath(dirname);
  if (path.empty()) return false;
  if (engine::Files::DirectoryExists(path)) return false;
  return engine::Files::CreateDirectory(path);
}

void Utils::DeleteDocumentDir(const std::string& dirname) {
  std::string path = DocumentPath(dirname);
  if (path.empty()) return;
  if (engine::Files::DirectoryExists(path)) engine::Files::DeleteRecursive(path);
}

std::string Utils::GetTextAsset(const std::string& txt_name) {
  auto asset = engine::Resources::LoadText(txt_name);
  return asset ? asset->text : std::string();
}

void Utils::FileGetString(const std::string& name, std::string& content) {
  std::string path = DocumentPath(name);
  if (path.empty()) return;
  if (!engine::Files::Exists(path)) return;
  // Read into a local first, so that a failed read can't disturb the caller's content.
  std::string text;
  if (engine::Files::ReadText(path, text, kTextFileLimit)) {
    content = std::move(text);
  } else {
    engine::Debug::LogError("Load" + path + " error");
  }
}

void Utils::FileSaveString(const std::string& name, const std::string& content) {
  std::string path = DocumentPath(name);
  if (path.empty()) return;
  if (!ParentExists(path) || !engine::Files::WriteText(path, content))
    engine::Debug::LogError("Save" + path + " error");
}

// Broader than the name says: "é" answers true as well. The cast matters where char is signed,
// since byte 0xE4 would compare as -28.
bool Utils::IsChineseLetter(const std::string& input) {
  // Text is UTF-8: a character outside ASCII is exactly one whose bytes are all 128 or more.
  return std::any_of(input.begin(), input.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 128; });
}

// The random part isn't padded, so keys run from 18 to 21 characters: 17 for the time plus 1 to 4
// digits.
std::string Utils::PhotoKey() {
  return engine::Calendar::Now().Format("yyyyMMddHHmmssfff") +
         std::to_string(engine::Random::RangeI(1, 10000));
}

void Utils::AvataTakeTempPhoto() { engine::ScreenCapture::CaptureScreenshot("TempPhoto.png"); }

void Utils::AvataTakePhoto(const std::string& photo_key) { AvataTakePhotoWin32(photo_key); }

void Utils::AvataTakePhotoWin32(const std::string& photo_key) {
  std::string path = DocumentPath("Avatar/" + photo_key + "_photo.png");
  // The folder is checked before the screen is read and encoded, so a missing one costs no
  // capture. A refused key logs twice, here and in DocumentPath.
  bool ok = !path.empty() && ParentExists(path);
  if (ok) {
    engine::ScreenImage image = engine::ScreenCapture::ReadScreen(3);
    std::vector<uint8_t> png = engine::ScreenCapture::EncodeToPNG(image);
    ok = !png.empty() && engine::Files::WriteBytes(path, png);
  }
  if (!ok) engine::Debug::LogError("AvataTakePhotoWin32 error");
}

void Utils::ToSendMail(const std::string&, const std::string&, const std::string&) {}

int Utils::ShowMessageBox1(const std::string&, const std::string&, const std::string&) {
  return 0;
}

int Utils::ShowMessageBox2(const std::string&, const std::string&, const std::string&,
                           const std::string&) {
  return 0;
}
