/*
 * Keeps the settings file as ordered sections of entries, parsed on first access and held by
 * SettingsStore. Every change works on a copy of the held contents: update lets a SettingsEdit
 * alter it, commit replays a draft's recorded changes on it, and save writes the whole copy before
 * it becomes the held contents. The typed readers share one virtual read, answered by the store
 * from its contents and by a draft from its own copy.
 */
#include "settings/settings_store.h"

#include "base/program_folder.h"
#include "base/text_encoding.h"
#include "language/ini_text.h"
#include "language/messages.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void createEmptyIfMissing(const QString& path) {
    // Best effort: a folder that cannot take the file still lets every
    // setting be read with its default; only writing reports the failure.
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Each CR or LF becomes a blank, so "a\r\nb" turns into "a  b" and the value stays on its key's
// line.
QString singleLine(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

QString f_nombreIni(const ProgramFolder& folder) {
    const QString name = QFileInfo(folder.executablePath()).fileName();
    // "app.exe" gives "app.ini"; "app" (dot -1) and ".app" (dot 0) keep the whole name, giving
    // "app.ini" and ".app.ini".
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot starts a hidden name, not an extension.
    return folder.configFolder() + (dot <= 0 ? name : name.first(dot)) + QLatin1StringView(".ini");
}

// Headers go through section() so that an empty section survives a rewrite; entries go through
// store, so duplicates merge.
SettingsContents SettingsContents::fromText(QStringView text) {
    SettingsContents contents;
    IniText::forEachEntry(
        text, [&](QStringView name) { contents.section(name.toString()); },
        [&](QStringView section, QStringView key, QStringView value) {
            contents.store(section.toString(), key.toString(), value.toString());
        });
    return contents;
}

// Lines end in CR LF and each section is followed by a blank line; values are written as held,
// unescaped.
QString SettingsContents::toText() const {
    QString text;
    for (const Section& section : m_sections) {
        text += u'[' + section.name + QLatin1StringView("]\r\n");
        for (const Entry& entry : section.entries)
            text += entry.key + u'=' + entry.value + QLatin1StringView("\r\n");
        text += QLatin1StringView("\r\n");
    }
    return text;
}

std::optional<QString> SettingsContents::find(QStringView sectionName, QStringView key) const {
    for (const Section& section : m_sections) {
        if (!sameName(section.name, sectionName))
            continue;
        for (const Entry& entry : section.entries)
            if (sameName(entry.key, key))
                return entry.value;
        // Only the first matching section is searched; loading merges duplicates into it.
        return std::nullopt;
    }
    return std::nullopt;
}

// A key met twice keeps one entry holding the later value.
void SettingsContents::store(const QString& sectionName, const QString& key, const QString& value) {
    Section& found = section(sectionName);
    for (Entry& entry : found.entries) {
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    found.entries.append({key, value});
}

// The named section, created at the end when missing; a section met twice is
// merged into the first, so the rewrite loses none of its entries.
SettingsContents::Section& SettingsContents::section(const QString& name) {
    for (Section& section : m_sections)
        if (sameName(section.name, name))
            return section;
    m_sections.append({name, {}});
    return m_sections.last();
}

namespace {

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void SettingsEdit::setStoredText(const QString& section, const QString& key, const QString& value) {
    const QString line = singleLine(value);
    m_contents.store(section, key, line);
    // A draft also records the change for commit to replay; a store's edit passes null and records
    // nothing.
    if (m_changes)
        m_changes->append({section, key, line, false});
}

void SettingsEdit::setText(const TextSetting& setting, const QString& value) {
    setStoredText(setting.section, setting.key, value);
}

void SettingsEdit::setNumber(const NumberSetting& setting, int value) {
    setStoredText(setting.section, setting.key, QString::number(value));
}

void SettingsEdit::setFlag(const FlagSetting& setting, bool on) {
    setStoredText(setting.section, setting.key, flagText(on));
}

void SettingsEdit::setFecha(const FechaSetting& setting, qint32 packed) {
    setStoredText(setting.section, setting.key, QString::number(packed));
}

void SettingsEdit::setRecentFiles(const QStringList& paths) {
    const auto& places = Settings::archivos::recientes;
    // value(i) is empty past the list's end, so three paths clear "ultimo4" to "ultimo9"; paths
    // past nine are dropped.
    for (size_t i = 0; i < places.size(); ++i)
        setText(places[i], paths.value(qsizetype(i)));
}

QString SettingsReader::storedText(const QString& section, const QString& key,
                                   const QString& missing) {
    return read(section, key, missing);
}

QString SettingsReader::text(const TextSetting& setting) {
    return read(setting.section, setting.key, setting.defaultValue);
}

int SettingsReader::number(const NumberSetting& setting) {
    bool isNumber = false;
    const int value =
        read(setting.section, setting.key, QString::number(setting.defaultValue)).toInt(&isNumber);
    // toInt fails on text such as "abc", an empty value or a number beyond int's range, and the
    // default is returned instead.
    return isNumber ? value : setting.defaultValue;
}

bool SettingsReader::flag(const FlagSetting& setting) {
    const QString value = read(setting.section, setting.key, flagText(setting.defaultValue));
    // A missing key reads as the default's "1" or "0", which both rules return as the default. A
    // stored "yes" is false under SetWhenOne and true under SetUnlessZero.
    return setting.rule == FlagRule::SetWhenOne ? value == u"1" : value != u"0";
}

QString SettingsReader::fecha(const FechaSetting& setting, qint32 missing) {
    return read(setting.section, setting.key, QString::number(missing));
}

QStringList SettingsReader::recentFiles() {
    QStringList paths;
    for (const TextSetting& place : Settings::archivos::recientes) {
        const QString path = text(place);
        // A gap such as an empty "ultimo2" hides "ultimo3" onward.
        if (path.isEmpty())
            break;
        paths << path;
    }
    return paths;
}

SettingsStore::SettingsStore(QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path)) {}

const SettingsContents& SettingsStore::loaded() {
    if (!m_contents) {
        createEmptyIfMissing(m_path);
        QByteArray bytes;
        // If readFile throws, m_contents stays empty and the next access tries again; a file that
        // still does not exist is parsed from no bytes.
        if (QFileInfo::exists(m_path))
            bytes = IniText::readFile(m_path, Messages::archivoConfiguracion);
        m_contents = SettingsContents::fromText(TextEncoding::decode(bytes));
    }
    return *m_contents;
}

void SettingsStore::save(const SettingsContents& contents) {
    // Private: it names the user's documents and folders.
    IniText::writeFile(m_path, TextEncoding::encode(contents.toText()),
                       Messages::archivoConfiguracion, FileAccess::Private);
    // Replaced only after writeFile returns, so a throwing write leaves the held contents as they
    // were.
    m_contents = contents;
    emit fileWritten();
}

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultValue) {
    return loaded().find(section, key).value_or(defaultValue);
}

void SettingsStore::write(const TextSetting& setting, const QString& value) {
    update([&](SettingsEdit& edit) { edit.setText(setting, value); });
}

void SettingsStore::update(const std::function<void(SettingsEdit&)>& change) {
    // A throw from change or save discards the copy and every change in it.
    SettingsContents changed = loaded();
    SettingsEdit edit(changed, nullptr);
    change(edit);
    save(changed);
}

void SettingsStore::commit(const SettingsDraft& draft) {
    SettingsContents changed = loaded();
    // A default stored by a draft's read is written only if the key is still missing, so a value
    // the store wrote meanwhile wins; explicit edits always overwrite.
    for (const SettingsChange& one : draft.m_changes)
        if (!one.onlyIfMissing || !changed.find(one.section, one.key))
            changed.store(one.section, one.key, one.value);
    save(changed);
}

// A copy taken now, so later writes to the store are not seen by the draft's reads.
SettingsDraft::SettingsDraft(SettingsStore& store) : m_contents(store.loaded()) {}

QString SettingsDraft::read(const QString& section, const QString& key,
                            const QString& defaultValue) {
    if (const std::optional<QString> value = m_contents.find(section, key))
        return *value;
    // Stored so that a second read finds the same value, and recorded with onlyIfMissing for
    // commit.
    m_contents.store(section, key, defaultValue);
    m_changes.append({section, key, defaultValue, true});
    return defaultValue;
}
