#pragma once
#include "update/UpdateFeed.h"
#include "update/UpdateTexts.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The update checker: one object per check, shared (shared_ptr) by the running
// request, the progress window and the update dialog, and deleted when the
// last of them lets go. Its signals are notices for an owner; every operation
// does its own work whether or not anything listens.
class ZivozAviv : public QObject, public std::enable_shared_from_this<ZivozAviv>
{
    Q_OBJECT
public:
    ZivozAviv();
    ~ZivozAviv() override;

    // Scheme and host of the maker's web server.
    static QString updateServer();
    // Pages the missing-ffmpeg window links to (settings beside the server).
    static QString helpPage();            // getting-started help on the product's site
    static QString ffmpegDownloadPage();  // an outside page with ready ffmpeg builds
    static QString ffmpegProjectSite();   // the ffmpeg project's home
    static QString ffmpegExpertsSite();   // a second outside site; its ffmpeg page is below
    static QString ffmpegExpertsPage();
    // Time-out of every transfer (feed, notes, archive); tests lower it.
    static inline int transferTimeoutMs = 30000;
    // Largest feed or release-notes page read.
    static constexpr qint64 kMaxPageBytes = 1 << 20;

    QString AppCastURL;
    std::optional<UpdateFeed::Entry> ApplicationInfo;
    bool SilentMode = false;
    QPixmap ApplicationIcon;
    bool AllowVersionSkip = true;
    bool AllowUpdateInstall = true;
    bool CheckForNotificationsInSilentMode = true;
    UpdateFeed::Preferences ZivozAvivPreferences;
    bool RequireUpdateInstall = false;

    MORVANE_ZIVOZAVIV_TEXTS(MORVANE_DECLARE_UPDATE_TEXT)

    // Requests AppCastURL and returns at once.
    void CheckForUpdates();

    void CheckCancelledMethod();
    void DownloadCancelledMethod();
    void SkipVersionButtonClickedMethod();
    void RemindMeLaterButtonClickedMethod();
    void InstallUpdateButtonClickedMethod();
    void MoreInformationButtonClickedMethod();
    void DownloadStartedMethod();
    void DownloadFailedMethod(const QString &detail);
    void DownloadCompleteMethod();
    void InstallationFailedMethod(const QString &detail);
    void InstallationStartedMethod();
    void InstallationCompleteMethod(const QString &path);
    void ExtractStartedMethod();
    void ExtractCompleteMethod();
    void ExtractFailedMethod(const QString &detail);
    void InvalidSignatureMethod(const QString &calculated, const QString &expected);
    void InstallationCancelledMethod();
    void LoadZivozAvivPreferences();
    void SaveZivozAvivPreferences();
    void QuitButtonClickedMethod();

    // The reply handling, public so tests can feed a reply without a server.
    void Event_PageReceived(const QByteArray &content);
    void Event_Error(int code);

    // The file the updater keeps its decisions in.
    static QString preferencesFile();
    QString newestVersion() const;
    // Whether this program may replace its own executable: the running file
    // (its real path) and its folder are writable by the user.
    static bool installAllowed();

signals:
    void CheckFailed(const QString &detail);
    void CheckCompleted(bool updateAvailable, const QString &currentVersion, const QString &newestVersion,
                        bool heldBackAsSkipped);
    void CheckCancelled();
    void DownloadCancelled();
    void DownloadComplete();
    void DownloadFailed(const QString &detail);
    void DownloadStarted();
    void CheckStarted();
    void InstallationStarted();
    void InstallationFailed(const QString &detail);
    void InstallationComplete(const QString &newestVersion);
    void SkipVersionButtonClicked(const QString &newestVersion);
    void RemindMeLaterButtonClicked(const QString &newestVersion);
    void MoreInformationButtonClicked(const QString &newestVersion);
    void InstallUpdateButtonClicked(const QString &newestVersion);
    void ExtractComplete();
    void ExtractStarted();
    void ExtractFailed(const QString &detail);
    void InvalidSignature(const QString &calculated, const QString &expected);
    void InstallationCancelled();
    void QuitButtonClicked(const QString &newestVersion);

private:
    void ContinueCheck();
    bool UpdateIsAvailable();
    void CompareVersionsAndDisplayResult();
    void DisplayNotification(const QString &title, const QString &message, const QString &url);
    void CheckFailedMethod(const QString &detail);
    // Shows the stage's failure box after closing the progress window.
    void failureBox(const QString &text);
    void endRequest();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};

