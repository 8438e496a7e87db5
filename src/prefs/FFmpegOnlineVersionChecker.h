#pragma once
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Looks up the newest ffmpeg release on the ffmpeg project's download page
// and tells the user, beside the active executable's version. Each check is
// one object that lives until its request answered.
class FFmpegOnlineVersionChecker : public QObject
{
    Q_OBJECT
public:
    // The page asked for: https://<host>/download.html.
    static inline QString host = QStringLiteral("ffmpeg.org");
    static constexpr int kTimeoutMs = 30000;
    static constexpr qint64 kMaxPageBytes = 1 << 20;

    // Starts one check; `tell` receives the message for the user.
    static FFmpegOnlineVersionChecker *start(QObject *parent, std::function<void(const QString &)> tell);

    // The first "<small>" element's text before ".tar."; "unknown" without one.
    static QString latestVersion(const QString &page);
    // The alert after a page arrived, given the active executable's "-version" output.
    static QString answerText(const QString &page, const QString &versionOutput);
    static QString errorText();

private:
    FFmpegOnlineVersionChecker(QObject *parent, std::function<void(const QString &)> tell);
    void finished(QNetworkReply *reply);

    QNetworkAccessManager *m_network = nullptr;
    std::function<void(const QString &)> m_tell;
    QByteArray m_page;   // the first kMaxPageBytes of a longer page
    bool m_cut = false;
};
