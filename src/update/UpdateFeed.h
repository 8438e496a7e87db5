#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The update feed and the updater's small preference file, as pure text rules.
namespace UpdateFeed {

using Entry = QMap<QString, QString>;

// The 17 elements of one application entry: opening tag and dictionary key.
struct Tag {
    const char *element;  // "intel_version" for <intel_version>…</intel_version>
    const char *key;      // "IntelVersion"
};
const QList<Tag> &tags();

// True when the reply starts with "<zivozaviv>" and nothing before it.
bool accepted(const QByteArray &reply);
// The texts after each "<application>", in feed order (none without one).
QStringList entries(const QString &feed);
// The feed entry of one application entry: always all 17 keys, "" when absent.
// A value runs to its closing tag, the next copy of its own opening tag or the
// end of the entry, whichever is first; nothing is trimmed or unescaped.
Entry applicationInfo(const QString &entryText);

// The ten keys of the platform entry, filled from the Intel values when the
// Intel version is not empty, else from the UB values when that one is not;
// false when neither platform offers a version.
bool platformEntry(const Entry &feedEntry, const QString &currentVersion, Entry &platform);

struct Version {
    qint64 major = 0, minor = 0, bug = 0;
};
// "6.9.3" -> 6, 9, 3; missing or non-numeric fields read 0; a fourth is ignored.
Version parseVersion(const QString &text);
QString versionText(const Version &v);  // "6.10.0"
bool newer(const Version &offered, const Version &running);
// This build's own version (CMake's project version).
Version ownVersion();

// MD5 of title immediately followed by message, as 32 hex digits.
QString notificationSignature(const QString &title, const QString &message);

// "3.5 MB of 12.5 MB": one decimal, a fixed point, amounts in units of 2^20 bytes.
QString megabytes(qint64 received, qint64 total, const QString &separator);

// The updater preference file: one "<key>value</key>" line per entry, in key
// order; reading keeps the last line of a key, skips empty lines and reads a
// value up to the next ">" or "</".
using Preferences = QMap<QString, QString>;
Preferences parsePreferences(const QString &text);
QString preferencesText(const Preferences &prefs);

// The running program's name for the feed and the preference file: the
// application name with every ".debug" removed.
QString applicationName();

} // namespace UpdateFeed
