#pragma once
// Settings values as a person may have typed them into the file, under any
// name: what tests store to check how the program reads a damaged value.

#include "settings/settings_store.h"

inline void writeStored(SettingsStore& settings, const QString& section, const QString& key,
                        const QString& value) {
    settings.update([&](SettingsEdit& edit) { edit.setStoredText(section, key, value); });
}

inline void writeStored(SettingsStore& settings, const SettingKey& key, const QString& value) {
    writeStored(settings, QString(key.section), QString(key.key), value);
}
