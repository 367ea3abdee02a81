#pragma once
// Stand-ins for the configuration store and the program launcher, recording
// what the code under test asked of them; the message boxes' stand-in is the
// one of tests/support/doubles.h.

#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "startup/config_store.h"
#include "tests/support/doubles.h"

namespace tavrel::startup::testing {

/// A store of keys (by exact name) holding named values; counts the keys
/// opened and closed.
class FakeStore final : public ConfigurationStore {
  public:
    struct Counts {
        int opened = 0;
        int closed = 0;
    };

    void put(const QString& key, const QString& value, StoredValue stored) {
        keys_[key][value] = std::move(stored);
    }
    void putKey(const QString& key) { keys_[key]; }

    std::unique_ptr<ConfigurationKey> open(RootKey root, const QString& keyName) const override {
        if (root != RootKey::LocalMachine) return nullptr;
        const auto found = keys_.find(keyName);
        if (found == keys_.end()) return nullptr;
        ++counts_->opened;
        return std::make_unique<Key>(found->second, counts_);
    }

    const Counts& counts() const { return *counts_; }

  private:
    using Values = std::map<QString, StoredValue>;

    class Key final : public ConfigurationKey {
      public:
        Key(Values values, std::shared_ptr<Counts> counts)
            : values_(std::move(values)), counts_(std::move(counts)) {}
        ~Key() override { ++counts_->closed; }
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

        std::optional<StoredValue> read(const QString& valueName,
                                        int bufferCharacters) const override {
            const auto found = values_.find(valueName);
            if (found == values_.end()) return std::nullopt;
            if (found->second.characters.size() > bufferCharacters) return std::nullopt;
            return found->second;
        }

      private:
        Values values_;
        std::shared_ptr<Counts> counts_;
    };

    std::map<QString, Values> keys_;
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

/// Files that exist and programs that start are listed; every start is
/// recorded, whether it succeeds or not.
class FakeLauncher final : public ProgramLauncher {
  public:
    QSet<QString> files;
    QSet<QString> startable;
    QStringList attempts;

    bool fileExists(const QString& path) const override { return files.contains(path); }
    bool start(const QString& path) override {
        attempts << path;
        return startable.contains(path);
    }
};

/// The recording sink of every test.
using ::tavrel::test::RecordingSink;

}  // namespace tavrel::startup::testing
