#pragma once
// The system configuration store and the start of another program, behind
// the About window's "Sistema" button.
//
// On Windows the store is the registry, read through the wide-character API.
// Elsewhere a stand-in holds the one entry the button looks for (the path of
// an installed system-information tool) and no entry when none is installed.
// Tests put a fake store and a fake launcher in their place.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace tavrel::ui {
class MessageSink;
}

namespace tavrel::startup {

/// Root keys of the store; the button reads only the local machine's.
enum class RootKey { LocalMachine };

/// How a value is stored: a string, or any other kind (number, binary, list).
enum class ValueKind { String, Other };

/// A value as the store hands it back.
struct StoredValue {
    ValueKind kind = ValueKind::String;
    /// The characters returned; a string usually ends with its terminating zero.
    QString characters;
};

/// An open key of the store; destroying it closes the key.
class ConfigurationKey {
  public:
    virtual ~ConfigurationKey() = default;
    /// Reads the value `valueName` into a buffer of `bufferCharacters`
    /// characters; nothing when the value does not exist or does not fit.
    virtual std::optional<StoredValue> read(const QString& valueName,
                                            int bufferCharacters) const = 0;
};

class ConfigurationStore {
  public:
    virtual ~ConfigurationStore() = default;
    /// Opens the key named `keyName` (parts separated by "\") under `root`
    /// for reading; nullptr when it cannot be opened.
    virtual std::unique_ptr<ConfigurationKey> open(RootKey root, const QString& keyName) const = 0;
};

/// The file-existence test and the start of another program.
class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    /// True when `path` names an existing file (a folder is not a file).
    virtual bool fileExists(const QString& path) const = 0;
    /// Starts the program at `path`, with no arguments and without a shell,
    /// detached from this process; true when it started.
    virtual bool start(const QString& path) = 0;
};

/// The system's: QFileInfo and QProcess::startDetached.
class ProcessLauncher final : public ProgramLauncher {
  public:
    bool fileExists(const QString& path) const override;
    bool start(const QString& path) override;
};

/// The stand-in store of a system without a configuration store. Its only
/// key is the system-information key (kSysInfoKey) with the value "PATH",
/// a string naming the first system-information tool found, and it exists
/// only while such a tool is installed. The tools looked for, in order:
/// "hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor" (on
/// macOS, the "System Information" application's program).
class StandInStore final : public ConfigurationStore {
  public:
    /// `searchFolders`: where to look for the tools; empty: the folders of
    /// the PATH environment variable.
    explicit StandInStore(QStringList searchFolders = {});

    std::unique_ptr<ConfigurationKey> open(RootKey root, const QString& keyName) const override;

    /// The full path of the tool the entry names, or "" when none is installed.
    QString systemInformationProgram() const;

  private:
    QStringList searchFolders_;
};

#ifdef _WIN32
/// The Windows registry.
class RegistryStore final : public ConfigurationStore {
  public:
    std::unique_ptr<ConfigurationKey> open(RootKey root, const QString& keyName) const override;
};
#endif

/// The store of this system: the registry on Windows, the stand-in elsewhere.
std::unique_ptr<ConfigurationStore> systemConfigurationStore();

/// The key and value of the system-information program's path, and the key
/// and value of the shared tools' folder, under the local-machine root.
inline constexpr char16_t kSysInfoKey[] = u"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char16_t kSysInfoValue[] = u"PATH";
inline constexpr char16_t kSysInfoLocationKey[] = u"SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char16_t kSysInfoLocationValue[] = u"MSINFO";
/// Appended to the shared tools' folder.
inline constexpr char16_t kSysInfoProgramName[] = u"\\MSINFO32.EXE";
/// Characters of the buffer a value is read into.
inline constexpr int kValueBufferCharacters = 1024;

/// Reads the value `valueName` of the key `keyName` under `root` into
/// `value`. Steps: open the key (else `value` = "" and false); read the value
/// into a buffer of kValueBufferCharacters characters (else "" and false);
/// drop the last character when it is a terminating zero; a string gives its
/// text, any other kind of value "" (a text that names no program); true.
/// The key is closed on every path.
bool GetKeyValue(const ConfigurationStore& store, RootKey root, const QString& keyName,
                 const QString& valueName, QString& value);

/// The message shown when no system-information tool can be started.
QString sysInfoUnavailableMessage();

/// Starts the system's information tool:
///  1. the program named by kSysInfoValue of kSysInfoKey, when that is read;
///  2. otherwise, when kSysInfoLocationValue of kSysInfoLocationKey is read
///     and that folder followed by kSysInfoProgramName is a file, that file;
///  3./4. every other outcome, a failure to start included, shows
///     sysInfoUnavailableMessage() with one OK button, titled with the
///     application's title, through `messages` over `parent`.
void StartSysInfo(const ConfigurationStore& store, ProgramLauncher& launcher,
                  ui::MessageSink& messages, QWidget* parent);

}  // namespace tavrel::startup
