#include "prefs/FFmpegOnlineVersionChecker.h"

#include "intake/FFmpegCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

FFmpegOnlineVersionChecker::FFmpegOnlineVersionChecker(QObject *parent, std::function<void(const QString &)> tell)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_tell(std::move(tell))
{
}

FFmpegOnlineVersionChecker *FFmpegOnlineVersionChecker::start(QObject *parent, std::function<void(const QString &)> tell)
{
    auto *checker = new FFmpegOnlineVersionChecker(parent, std::move(tell));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/download.html"));
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = checker->m_network->get(request);
    // A page larger than we read is cut off, not kept in memory.
    connect(reply, &QNetworkReply::readyRead, checker, [checker, reply] {
        if (!checker->m_cut && reply->bytesAvailable() >= kMaxPageBytes) {
            checker->m_cut = true;
            checker->m_page = reply->read(kMaxPageBytes);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, checker, [checker, reply] { checker->finished(reply); });
    return checker;
}

QString FFmpegOnlineVersionChecker::latestVersion(const QString &page)
{
    const qsizetype open = page.indexOf(QStringLiteral("<small>"));
    if (open < 0)
        return QStringLiteral("unknown");
    QString text = page.mid(open + 7);
    const qsizetype close = text.indexOf(QStringLiteral("</small>"));
    if (close >= 0)
        text.truncate(close);
    const qsizetype tar = text.indexOf(QStringLiteral(".tar."));
    if (tar >= 0)
        text.truncate(tar);
    return text;
}

QString FFmpegOnlineVersionChecker::answerText(const QString &page, const QString &versionOutput)
{
    const QString firstLine = versionOutput.section(u'\n', 0, 0);
    return QStringLiteral("The latest version is ") + latestVersion(page)
           + QStringLiteral("\n\nThe current activated FFmpeg version is : ") + firstLine;
}

QString FFmpegOnlineVersionChecker::errorText()
{
    return QStringLiteral("Error retrieving online data.\n\nMake sure you have internet connection.");
}

void FFmpegOnlineVersionChecker::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    deleteLater();
    QString text;
    if (!m_cut && reply->error() != QNetworkReply::NoError)
        text = errorText();
    else
        text = answerText(QString::fromUtf8(m_cut ? m_page : reply->read(kMaxPageBytes)),
                          Functions::GetFFmpegInfo(false));
    if (m_tell)
        m_tell(text);
}
