#include "startup/config_store.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "runtime_surface/message_sink.h"
#include "runtime_surface/shown_text.h"
#include "startup/identity.h"
#include "texts/catalogue.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace tavrel::startup {

namespace {

QString text(const char16_t* characters) {
    return QString::fromUtf16(characters);
}

/// The stand-in's one key: its "PATH" value, with the terminating zero a
/// stored string carries.
class StandInKey final : public ConfigurationKey {
  public:
    explicit StandInKey(QString program) : program_(std::move(program)) {}

    std::optional<StoredValue> read(const QString& valueName, int bufferCharacters) const override {
        if (valueName.compare(text(kSysInfoValue), Qt::CaseInsensitive) != 0) return std::nullopt;
        StoredValue value{ValueKind::String, program_ + QChar(u'\0')};
        if (value.characters.size() > bufferCharacters) return std::nullopt;
        return value;
    }

  private:
    QString program_;
};

#ifdef _WIN32
/// An open registry key, closed when destroyed.
class RegistryKey final : public ConfigurationKey {
  public:
    explicit RegistryKey(HKEY key) : key_(key) {}
    ~RegistryKey() override { RegCloseKey(key_); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    std::optional<StoredValue> read(const QString& valueName, int bufferCharacters) const override {
        if (bufferCharacters <= 0) return std::nullopt;
        std::vector<wchar_t> buffer(static_cast<std::size_t>(bufferCharacters), L'\0');
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LONG status =
            RegQueryValueExW(key_, reinterpret_cast<LPCWSTR>(valueName.utf16()), nullptr, &type,
                             reinterpret_cast<LPBYTE>(buffer.data()), &bytes);
        if (status != ERROR_SUCCESS) return std::nullopt;  // missing, or more than the buffer
        const auto characters = static_cast<qsizetype>(bytes / sizeof(wchar_t));
        StoredValue value;
        value.kind = type == REG_SZ ? ValueKind::String : ValueKind::Other;
        value.characters = QString::fromWCharArray(buffer.data(), characters);
        return value;
    }

  private:
    HKEY key_;
};
#endif

}  // namespace

bool ProcessLauncher::fileExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool ProcessLauncher::start(const QString& path) {
    if (path.isEmpty()) return false;
    return QProcess::startDetached(path, {});
}

StandInStore::StandInStore(QStringList searchFolders) : searchFolders_(std::move(searchFolders)) {}

QString StandInStore::systemInformationProgram() const {
#ifdef Q_OS_MACOS
    const QStringList bundles = {
        QStringLiteral("/System/Applications/Utilities/System Information.app"),
        QStringLiteral("/Applications/Utilities/System Information.app"),
    };
    for (const QString& bundle : bundles) {
        const QFileInfo program(bundle + QStringLiteral("/Contents/MacOS/System Information"));
        if (program.isFile() && program.isExecutable()) return program.absoluteFilePath();
    }
    return {};
#else
    const QStringList tools = {
        QStringLiteral("hardinfo2"),
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
    };
    for (const QString& tool : tools) {
        QString program = QStandardPaths::findExecutable(tool, searchFolders_);
        if (!program.isEmpty()) return program;
    }
    return {};
#endif
}

std::unique_ptr<ConfigurationKey> StandInStore::open(RootKey root, const QString& keyName) const {
    if (root != RootKey::LocalMachine) return nullptr;
    if (keyName.compare(text(kSysInfoKey), Qt::CaseInsensitive) != 0) return nullptr;
    QString program = systemInformationProgram();
    if (program.isEmpty()) return nullptr;
    return std::make_unique<StandInKey>(std::move(program));
}

#ifdef _WIN32
std::unique_ptr<ConfigurationKey> RegistryStore::open(RootKey root, const QString& keyName) const {
    if (root != RootKey::LocalMachine) return nullptr;
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExW(
        HKEY_LOCAL_MACHINE, reinterpret_cast<LPCWSTR>(keyName.utf16()), 0, KEY_QUERY_VALUE, &key);
    if (status != ERROR_SUCCESS) return nullptr;
    return std::make_unique<RegistryKey>(key);
}
#endif

std::unique_ptr<ConfigurationStore> systemConfigurationStore() {
#ifdef _WIN32
    return std::make_unique<RegistryStore>();
#else
    return std::make_unique<StandInStore>();
#endif
}

bool GetKeyValue(const ConfigurationStore& store, RootKey root, const QString& keyName,
                 const QString& valueName, QString& value) {
    // Open the key; it is closed when `key` goes, on every path.
    const std::unique_ptr<ConfigurationKey> key = store.open(root, keyName);
    if (!key) {
        value.clear();
        return false;
    }
    // Read the value into a buffer of 1024 characters.
    const std::optional<StoredValue> stored = key->read(valueName, kValueBufferCharacters);
    if (!stored) {
        value.clear();
        return false;
    }
    // Drop the terminating zero.
    QString characters = stored->characters;
    if (!characters.isEmpty() && characters.back() == QChar(u'\0')) characters.chop(1);
    // A string gives its text; any other kind a text that names no program.
    if (stored->kind == ValueKind::String) {
        value = characters;
    } else {
        value.clear();
    }
    return true;
}

QString sysInfoUnavailableMessage() {
    return runtime_surface::shown(TAVREL_TEXT(
        "frmInformazioni", "Le informazioni sul sistema non sono disponibili in questa fase"));
}

void StartSysInfo(const ConfigurationStore& store, ProgramLauncher& launcher,
                  ui::MessageSink& messages, QWidget* parent) {
    QString program;
    if (GetKeyValue(store, RootKey::LocalMachine, text(kSysInfoKey), text(kSysInfoValue),
                    program)) {
        // The program the first entry names.
        if (!program.isEmpty() && launcher.start(program)) return;
    } else if (GetKeyValue(store, RootKey::LocalMachine, text(kSysInfoLocationKey),
                           text(kSysInfoLocationValue), program)) {
        // Else the program in the shared tools' folder, when it is there.
        const QString file = program + text(kSysInfoProgramName);
        if (launcher.fileExists(file) && launcher.start(file)) return;
    }
    // Nothing could be started.
    messages.warn(parent, applicationTitle(), sysInfoUnavailableMessage());
}

}  // namespace tavrel::startup
