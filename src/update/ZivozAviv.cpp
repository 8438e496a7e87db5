#include "update/ZivozAviv.h"

#include "platform/ProgramEnd.h"
#include "platform/SpecialFolders.h"
#include "text/Translations.h"
#include "update/UpdateArchive.h"
#include "update/UpdateUi.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#define MORVANE_ZIVOZAVIV_TEXT(name, english) MORVANE_DEFINE_UPDATE_TEXT(ZivozAviv, name, english)
MORVANE_ZIVOZAVIV_TEXTS(MORVANE_ZIVOZAVIV_TEXT)
#undef MORVANE_ZIVOZAVIV_TEXT

namespace {

const QString kInvalidData = QStringLiteral("Invalid AppCast data returned by the server.");
const QString kNoData = QStringLiteral("No AppCast data returned by the server.");

// Checks whose request is under way; the list keeps each alive until its
// request has ended.
QList<std::shared_ptr<ZivozAviv>> &runningChecks()
{
    static QList<std::shared_ptr<ZivozAviv>> list;
    // A check still under way at the program's end is dropped with its request
    // while the application object is there.
    static const bool dropped = (ProgramEnd::add("update checks", [] { runningChecks().clear(); }), true);
    Q_UNUSED(dropped);
    return list;
}

QString lineEnd() { return QStringLiteral("\n"); }

} // namespace

ZivozAviv::ZivozAviv() : m_network(new QNetworkAccessManager(this))
{
    LoadZivozAvivPreferences();
    ApplicationIcon = QApplication::windowIcon().pixmap(64, 64);
}

ZivozAviv::~ZivozAviv() = default;

QString ZivozAviv::updateServer() { return QStringLiteral("https://www.morvane.app"); }
QString ZivozAviv::helpPage() { return updateServer() + QStringLiteral("/MorvaneHelp/gettingstarted.html"); }
QString ZivozAviv::ffmpegDownloadPage() { return QStringLiteral("https://ffmpeg.org/download.html"); }
QString ZivozAviv::ffmpegProjectSite() { return QStringLiteral("https://ffmpeg.org"); }
QString ZivozAviv::ffmpegExpertsSite() { return updateServer(); }
QString ZivozAviv::ffmpegExpertsPage() { return ffmpegExpertsSite() + QStringLiteral("/ffmpeg/ffmpegexperts.html"); }

QString ZivozAviv::preferencesFile()
{
    return SpecialFolders::preferences() + QLatin1Char('/') + UpdateFeed::applicationName()
           + QStringLiteral("_ZivozAviv");
}

QString ZivozAviv::newestVersion() const
{
    return ApplicationInfo ? ApplicationInfo->value(QStringLiteral("NewestVersion")) : QString();
}

bool ZivozAviv::installAllowed()
{
    const QFileInfo exe(UpdateArchive::runningProgram());
    return exe.exists() && exe.isWritable() && QFileInfo(exe.absolutePath()).isWritable();
}

// ---------------------------------------------------------------- the check

void ZivozAviv::CheckForUpdates()
{
    if (!SilentMode)
        UpdateUi::current().showProgress(0, shared_from_this());
    const QUrl url(AppCastURL);
    if (!updateAddress(url)) {
        emit CheckStarted();
        CheckFailedMethod(QStringLiteral("Invalid update address."));
        return;
    }
    m_reply = m_network->get(updateRequest(url));
    runningChecks().append(shared_from_this());
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > kMaxPageBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        m_reply.clear();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError && reply->error() != QNetworkReply::OperationCanceledError)
            Event_Error(int(reply->error()));
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            CheckFailedMethod(QStringLiteral("The update feed is larger than allowed."));
        else if (status != 200)
            CheckFailedMethod(QStringLiteral("HTTP status %1.").arg(status));
        else
            Event_PageReceived(reply->readAll());
        endRequest();
    });
    emit CheckStarted();
}

void ZivozAviv::endRequest()
{
    // Let go of the request's hold once the current event has been handled:
    // this object may be in the middle of its own code.
    auto &list = runningChecks();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            QTimer::singleShot(0, qApp, [held = list.takeAt(i)] {});
            return;
        }
    }
}

void ZivozAviv::Event_PageReceived(const QByteArray &content)
{
    if (!UpdateFeed::accepted(content)) {
        CheckFailedMethod(kInvalidData);
        return;
    }
    const QString name = UpdateFeed::applicationName();
    ApplicationInfo.reset();
    for (const QString &entry : UpdateFeed::entries(QString::fromUtf8(content))) {
        ApplicationInfo = UpdateFeed::applicationInfo(entry);
        if (ApplicationInfo->value(QStringLiteral("Name")).compare(name, Qt::CaseInsensitive) == 0)
            break;
        ApplicationInfo.reset();
    }
    if (ApplicationInfo)
        ContinueCheck();
    else
        CheckFailedMethod(kNoData);
}

void ZivozAviv::Event_Error(int code)
{
    CheckFailedMethod(QStringLiteral("Socket error code %1.").arg(code));
}

void ZivozAviv::ContinueCheck()
{
    UpdateFeed::Entry platform;
    if (!UpdateFeed::platformEntry(*ApplicationInfo, UpdateFeed::versionText(UpdateFeed::ownVersion()), platform)) {
        CheckFailedMethod(QStringLiteral("No AppCast data returned by the server for the current platform."));
        return;
    }
    ApplicationInfo = platform;
    CompareVersionsAndDisplayResult();
}

bool ZivozAviv::UpdateIsAvailable()
{
    const bool result = UpdateFeed::newer(UpdateFeed::parseVersion(newestVersion()), UpdateFeed::ownVersion());
    if (!SilentMode)
        UpdateUi::current().closeProgress();
    return result;
}

void ZivozAviv::CompareVersionsAndDisplayResult()
{
    const UpdateFeed::Entry &info = *ApplicationInfo;
    const QString ignoredKey = QStringLiteral("ignored_notification_signature");
    const QString skippedKey = QStringLiteral("skipped_version");
    if (SilentMode && CheckForNotificationsInSilentMode) {
        const QString title = info.value(QStringLiteral("NotificationTitle"));
        const QString message = info.value(QStringLiteral("NotificationMessage"));
        const QString url = info.value(QStringLiteral("NotificationURL"));
        if (!title.isEmpty() && !message.isEmpty()) {
            bool show = true;
            if (ZivozAvivPreferences.contains(ignoredKey)) {
                if (ZivozAvivPreferences.value(ignoredKey).compare(UpdateFeed::notificationSignature(title, message),
                                                                   Qt::CaseInsensitive) == 0) {
                    show = false;
                } else {
                    ZivozAvivPreferences.remove(ignoredKey);
                    SaveZivozAvivPreferences();
                }
            }
            if (show)
                DisplayNotification(title, message, url);
        }
    }

    const QString current = ApplicationInfo->value(QStringLiteral("CurrentVersion"));
    const QString newest = newestVersion();
    const QString skipped = ZivozAvivPreferences.value(skippedKey);
    if (!UpdateIsAvailable()) {
        if (!SilentMode)
            UpdateUi::current().alert(kNoUpdateAvailableDialogTitle() + lineEnd() + lineEnd()
                                      + ApplicationInfo->value(QStringLiteral("Name")) + QLatin1Char(' ') + current
                                      + QLatin1Char(' ') + kNoUpdateAvailableDialogMessage());
        emit CheckCompleted(false, current, newest, false);
        return;
    }
    const bool isSkipped = newest.compare(skipped, Qt::CaseInsensitive) == 0 && ZivozAvivPreferences.contains(skippedKey);
    if (isSkipped && AllowVersionSkip) {
        if (SilentMode) {
            emit CheckCompleted(true, current, newest, true);
            return;
        }
    } else if (ZivozAvivPreferences.contains(skippedKey)) {
        ZivozAvivPreferences.remove(skippedKey);
        SaveZivozAvivPreferences();
    }
    UpdateUi::current().showDialog(shared_from_this());
    emit CheckCompleted(true, current, newest, false);
}

void ZivozAviv::DisplayNotification(const QString &title, const QString &message, const QString &url)
{
    switch (UpdateUi::current().notice(title, message, !url.isEmpty())) {
    case UpdateUi::NoticeAnswer::DontShowAgain:
        ZivozAvivPreferences.insert(QStringLiteral("ignored_notification_signature"),
                                    UpdateFeed::notificationSignature(title, message));
        SaveZivozAvivPreferences();
        break;
    case UpdateUi::NoticeAnswer::MoreInformation:
        UpdateUi::current().openInBrowser(url);
        break;
    case UpdateUi::NoticeAnswer::OK:
        break;
    }
}

// ---------------------------------------------------------------- endings and choices

void ZivozAviv::CheckFailedMethod(const QString &detail)
{
    if (!SilentMode) {
        UpdateUi::current().closeProgress();
        UpdateUi::current().alert(kErrorTitle() + lineEnd() + lineEnd() + kCheckErrorMessage());
    }
    emit CheckFailed(detail);
}

void ZivozAviv::CheckCancelledMethod()
{
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        endRequest();
    }
    emit CheckCancelled();
}

void ZivozAviv::DownloadCancelledMethod() { emit DownloadCancelled(); }

void ZivozAviv::SkipVersionButtonClickedMethod()
{
    ZivozAvivPreferences.insert(QStringLiteral("skipped_version"), newestVersion());
    SaveZivozAvivPreferences();
    emit SkipVersionButtonClicked(newestVersion());
}

void ZivozAviv::RemindMeLaterButtonClickedMethod() { emit RemindMeLaterButtonClicked(newestVersion()); }
void ZivozAviv::InstallUpdateButtonClickedMethod() { emit InstallUpdateButtonClicked(newestVersion()); }
void ZivozAviv::MoreInformationButtonClickedMethod() { emit MoreInformationButtonClicked(newestVersion()); }

void ZivozAviv::QuitButtonClickedMethod()
{
    emit QuitButtonClicked(newestVersion());
    UpdateUi::current().quitApplication();
}

// ---------------------------------------------------------------- stage outcomes

void ZivozAviv::DownloadStartedMethod() { emit DownloadStarted(); }
void ZivozAviv::DownloadCompleteMethod() { emit DownloadComplete(); }
void ZivozAviv::ExtractStartedMethod() { emit ExtractStarted(); }
void ZivozAviv::ExtractCompleteMethod() { emit ExtractComplete(); }
void ZivozAviv::InstallationStartedMethod() { emit InstallationStarted(); }

void ZivozAviv::failureBox(const QString &text)
{
    UpdateUi::current().closeProgress();
    UpdateUi::current().alert(text);
}

void ZivozAviv::DownloadFailedMethod(const QString &detail)
{
    failureBox(kErrorTitle() + lineEnd() + lineEnd() + kDownloadErrorMessage());
    emit DownloadFailed(detail);
}

void ZivozAviv::ExtractFailedMethod(const QString &detail)
{
    failureBox(kErrorTitle() + lineEnd() + lineEnd() + kExtractErrorMessage());
    emit ExtractFailed(detail);
}

void ZivozAviv::InstallationFailedMethod(const QString &detail)
{
    failureBox(kErrorTitle() + lineEnd() + lineEnd() + kInstallErrorMessage());
    emit InstallationFailed(detail);
}

void ZivozAviv::InvalidSignatureMethod(const QString &calculated, const QString &expected)
{
    failureBox(kErrorTitle() + lineEnd() + lineEnd() + kInvalidSignatureErrorMessage());
    emit InvalidSignature(calculated, expected);
}

void ZivozAviv::InstallationCancelledMethod()
{
    failureBox(kInstallCancelledTitle() + QLatin1Char('\r') + lineEnd() + kInstallCancelledMessage());
    emit InstallationCancelled();
}

void ZivozAviv::InstallationCompleteMethod(const QString &)
{
    UpdateUi::current().closeProgress();
    emit InstallationComplete(newestVersion());
    UpdateUi::current().alert(QStringLiteral("Morvane has succesfully been updated to the latest version.")
                              + lineEnd() + lineEnd() + QStringLiteral("You can now relaunch Morvane."));
    // The normal way out, so running jobs and other instances are never killed.
    UpdateUi::current().quitApplication();
}

// ---------------------------------------------------------------- preference file

void ZivozAviv::LoadZivozAvivPreferences()
{
    ZivozAvivPreferences.clear();
    QFile file(preferencesFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    ZivozAvivPreferences = UpdateFeed::parsePreferences(QString::fromUtf8(file.readAll()));
}

void ZivozAviv::SaveZivozAvivPreferences()
{
    // Failures leave the decision in memory only, as for an unwritable folder.
    QSaveFile file(preferencesFile());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Updater preferences not written: %s", qPrintable(file.errorString()));
        return;
    }
    file.write(UpdateFeed::preferencesText(ZivozAvivPreferences).toUtf8());
    if (!file.commit())
        qWarning("Updater preferences not written: %s", qPrintable(file.errorString()));
}
