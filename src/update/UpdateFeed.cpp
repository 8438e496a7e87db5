#include "update/UpdateFeed.h"

#include "platform/Framework.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace UpdateFeed {

namespace {
const QString kRoot = QStringLiteral("<zivozaviv>");
const QString kApplication = QStringLiteral("<application>");
} // namespace

const QList<Tag> &tags()
{
    static const QList<Tag> rows = {
        {"name", "Name"},
        {"ub_version", "UBVersion"},
        {"intel_version", "IntelVersion"},
        {"ub_webpage", "UBWebpageURL"},
        {"intel_webpage", "IntelWebpageURL"},
        {"ub_releasenote", "UBReleasenotesURL"},
        {"intel_releasenote", "IntelReleasenotesURL"},
        {"ub_download", "UBDownloadURL"},
        {"intel_download", "IntelDownloadURL"},
        {"ub_signature", "UBSignature"},
        {"intel_signature", "IntelSignature"},
        {"ub_notification_title", "UBNotificationTitle"},
        {"ub_notification_message", "UBNotificationMessage"},
        {"ub_notification_url", "UBNotificationURL"},
        {"intel_notification_title", "IntelNotificationTitle"},
        {"intel_notification_message", "IntelNotificationMessage"},
        {"intel_notification_url", "IntelNotificationURL"},
    };
    return rows;
}

bool accepted(const QByteArray &reply)
{
    return QString::fromUtf8(reply.left(kRoot.size())).compare(kRoot, Qt::CaseInsensitive) == 0;
}

QStringList entries(const QString &feed)
{
    QStringList out;
    const int count = CountFields(feed, kApplication);
    for (int k = 2; k <= count; ++k)
        out << NthField(feed, kApplication, k);
    return out;
}

Entry applicationInfo(const QString &entryText)
{
    Entry entry;
    for (const Tag &t : tags()) {
        const QString open = QLatin1Char('<') + QLatin1String(t.element) + QLatin1Char('>');
        const QString close = QLatin1String("</") + QLatin1String(t.element) + QLatin1Char('>');
        entry.insert(QLatin1String(t.key), NthField(NthField(entryText, open, 2), close, 1));
    }
    return entry;
}

bool platformEntry(const Entry &feedEntry, const QString &currentVersion, Entry &platform)
{
    QString prefix;
    if (!feedEntry.value(QStringLiteral("IntelVersion")).isEmpty())
        prefix = QStringLiteral("Intel");
    else if (!feedEntry.value(QStringLiteral("UBVersion")).isEmpty())
        prefix = QStringLiteral("UB");
    else
        return false;
    platform.clear();
    platform.insert(QStringLiteral("Name"), feedEntry.value(QStringLiteral("Name")));
    platform.insert(QStringLiteral("NewestVersion"), feedEntry.value(prefix + QStringLiteral("Version")));
    platform.insert(QStringLiteral("CurrentVersion"), currentVersion);
    for (const char *key : {"WebpageURL", "ReleasenotesURL", "DownloadURL", "Signature", "NotificationTitle",
                            "NotificationMessage", "NotificationURL"})
        platform.insert(QLatin1String(key), feedEntry.value(prefix + QLatin1String(key)));
    return true;
}

Version parseVersion(const QString &text)
{
    auto field = [&](int n) {
        const double v = Val(NthField(text, QStringLiteral("."), n));
        // Out-of-range numbers saturate rather than wrap.
        if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
        if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
        return qint64(v);
    };
    return {field(1), field(2), field(3)};
}

QString versionText(const Version &v)
{
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.bug);
}

bool newer(const Version &offered, const Version &running)
{
    if (running.major != offered.major)
        return running.major < offered.major;
    if (running.minor != offered.minor)
        return running.minor < offered.minor;
    return running.bug < offered.bug;
}

Version ownVersion() { return parseVersion(QStringLiteral(MORVANE_VERSION)); }

QString notificationSignature(const QString &title, const QString &message)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((title + message).toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString megabytes(qint64 received, qint64 total, const QString &separator)
{
    auto mb = [](qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 1); };
    return mb(received) + QStringLiteral(" MB ") + separator + QLatin1Char(' ') + mb(total) + QStringLiteral(" MB");
}

Preferences parsePreferences(const QString &text)
{
    Preferences prefs;
    for (const QString &line : SplitLines(text)) {
        if (line.isEmpty())
            continue;
        QString key, value;
        const int lt = line.indexOf(QLatin1Char('<'));
        if (lt >= 0) {
            int end = line.size();
            for (QChar stop : {QLatin1Char('<'), QLatin1Char('>')}) {
                const int at = line.indexOf(stop, lt + 1);
                if (at >= 0 && at < end)
                    end = at;
            }
            key = line.mid(lt + 1, end - lt - 1);
        }
        const int gt = line.indexOf(QLatin1Char('>'));
        if (gt >= 0) {
            int end = line.size();
            for (const QString &stop : {QStringLiteral(">"), QStringLiteral("</")}) {
                const int at = line.indexOf(stop, gt + 1);
                if (at >= 0 && at < end)
                    end = at;
            }
            value = line.mid(gt + 1, end - gt - 1);
        }
        prefs.insert(key, value);
    }
    return prefs;
}

QString preferencesText(const Preferences &prefs)
{
    QString text;
    for (auto it = prefs.cbegin(); it != prefs.cend(); ++it)
        text += QLatin1Char('<') + it.key() + QLatin1Char('>') + it.value() + QLatin1String("</") + it.key()
                + QLatin1String(">\n");
    return text;
}

QString applicationName()
{
    QString name = QCoreApplication::applicationName();
    name.remove(QStringLiteral(".debug"), Qt::CaseInsensitive);
    return name;
}

} // namespace UpdateFeed
