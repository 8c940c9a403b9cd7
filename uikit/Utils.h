#pragma once
// Small services of the toolkit: the document folder (the data folder's sibling "Documents",
// which also holds the arena save), whole-file text inside it, built-in text resources, photo
// keys and screen photos. Nothing throws; failures are logged and the call returns.
//
// Every name handed in is taken relative to the document folder and must stay strictly inside
// it: an empty name, an absolute path, or one whose ".." steps or symlinks lead out of the
// folder (or onto the folder itself) is refused with an error in the log.
#include <cstddef>
#include <string>

class Utils {
 public:
  // The document folder, created when missing.
  static std::string SavePath();

  // SavePath()/dirname: false when it exists already (or the name is refused), else creates it.
  static bool CreateDocumentSubDir(const std::string& dirname);
  // Deletes SavePath()/dirname with everything in it, when it exists.
  static void DeleteDocumentDir(const std::string& dirname);

  // The text of the built-in text resource, or "" when there is none.
  static std::string GetTextAsset(const std::string& txt_name);

  // The most FileGetString reads: the document folder's files are small texts.
  static constexpr size_t kTextFileLimit = size_t{4} << 20;
  // The whole file SavePath()/name into `content`. A missing file leaves `content` as it was and
  // logs nothing; a read failure (or a file over kTextFileLimit) leaves it too and logs
  // "Load<path> error".
  static void FileGetString(const std::string& name, std::string& content);
  // Creates or replaces SavePath()/name with `content`; its folder must exist. A failure logs
  // "Save<path> error".
  static void FileSaveString(const std::string& name, const std::string& content);

  // True when some character lies outside ASCII; false for "".
  static bool IsChineseLetter(const std::string& input);

  // The local date and time as yyyyMMddHHmmssfff followed by a random 1..9999.
  static std::string PhotoKey();
  // Has the engine save the screen as "TempPhoto.png" in its screenshot place (the data folder).
  static void AvataTakeTempPhoto();
  static void AvataTakePhoto(const std::string& photo_key);
  // Reads the screen as 24-bit RGB and writes it as PNG to SavePath()/Avatar/<key>_photo.png.
  // The "Avatar" folder must exist (CreateDocumentSubDir("Avatar")); any failure logs
  // "AvataTakePhotoWin32 error".
  static void AvataTakePhotoWin32(const std::string& photo_key);

  // Mail and message boxes are not offered on this platform.
  static void ToSendMail(const std::string& address, const std::string& subject,
                         const std::string& content);
  static int ShowMessageBox1(const std::string& title, const std::string& message,
                             const std::string& button);
  static int ShowMessageBox2(const std::string& title, const std::string& message,
                             const std::string& button1, const std::string& button2);
};
