#pragma once
#include <QObject>
#include <QString>

class QNetworkAccessManager;

// The update checker. This is the part the rest of the program starts: it asks
// for the feed and lives until the reply is in. Reading the feed, the dialogs
// and the installation are the updater's own.
class ZivozAviv : public QObject
{
    Q_OBJECT
public:
    ZivozAviv();
    ~ZivozAviv() override;

    // Scheme and host of the maker's web server.
    static QString updateServer();

    QString AppCastURL;
    bool SilentMode = false;
    bool AllowVersionSkip = true;
    bool AllowUpdateInstall = true;
    bool CheckForNotificationsInSilentMode = true;
    bool AutomaticallySetApplicationIcon = false;
    bool RequireUpdateInstall = false;

    // Requests AppCastURL and returns at once; the checker deletes itself once
    // the request has ended.
    void CheckForUpdates();

signals:
    void feedReceived(const QByteArray &content);
    void checkFailed(const QString &detail);

private:
    QNetworkAccessManager *m_network = nullptr;
};
