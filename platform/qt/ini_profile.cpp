/*
 * Keeps string and integer settings in an INI file through one QSettings object, which each read
 * and write addresses by a joined section and key. Reads return the caller's fallback when nothing
 * usable is stored, and writes and removals end with a sync.
 */
#include "platform/qt/ini_profile.h"

#include <QStandardPaths>
#include <QString>

namespace {

// Section "View" and key "Zoom" give "View/Zoom", which QSettings stores as Zoom under [View].
QString SettingsKey(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

QString ToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

}  // namespace

IniProfile::IniProfile() : IniProfile(DefaultFile()) {}

IniProfile::IniProfile(const std::filesystem::path& file) : settings_(ToQString(file), QSettings::IniFormat)
{
}

std::filesystem::path IniProfile::DefaultFile()
{
    // The generic location carries no organisation or application name, so the path does not
    // depend on what QCoreApplication was told.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "PELLAR KOVA" / "Quendol2.ini";
}

std::string IniProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& fallback) const
{
    const QVariant value = settings_.value(SettingsKey(section, key));
    // A key stored with an empty value is still valid and yields "", not the fallback.
    return value.isValid() ? value.toString().toStdString() : fallback;
}

int IniProfile::GetInt(const std::string& section, const std::string& key, int fallback) const
{
    bool ok = false;
    // INI values come back as text: "12" gives 12, while a missing key, "abc" or a number beyond
    // int leaves ok false.
    const int value = settings_.value(SettingsKey(section, key)).toInt(&ok);
    return ok ? value : fallback;
}

// Every write goes to the file at once: the profile changes seldom, and a
// crash must not lose the recent-file list.
void IniProfile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    settings_.setValue(SettingsKey(section, key), QString::fromStdString(value));
    settings_.sync();
}

void IniProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    settings_.setValue(SettingsKey(section, key), value);
    settings_.sync();
}

void IniProfile::RemoveKey(const std::string& section, const std::string& key)
{
    // QSettings also removes any keys nested below this one; an absent key is no error.
    settings_.remove(SettingsKey(section, key));
    settings_.sync();
}
